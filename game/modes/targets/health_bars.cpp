/*
 * Looks up each bar's own Image, in awake for enemies and in start for the player.
 */
#include "game/modes/targets/health_bars.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"

namespace cc {

void enemyHealthBar::awake() { healthBar = object().getComponent<Image>(); }

void playerHealthBar::start() { healthBar = object().getComponent<Image>(); }

}  // namespace cc
