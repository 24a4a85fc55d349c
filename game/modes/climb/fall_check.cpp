/*
 * Turns the player's entry into a trigger volume into flags on the game manager, chosen by the
 * volume's tag; other code reads those flags to decide the run's outcome.
 */
#include "game/modes/climb/fall_check.hpp"

#include "engine/core/registry.hpp"
#include "game/core/game_manager.hpp"

namespace cc {

void fallCheck::start() { Instance = this; }

void fallCheck::onTriggerEnter(const Contact& c) {
  if (!c.other || c.other->tag() != "Player") return;
  GameManager& gm = GameManager::Instance();
  if (object().tag() == "fall") {
    gm.unStableState = true;
    gm.triggerPassed = true;
  } else if (object().tag() == "fall2") {
    gm.downTriggerPassed = true;
  }
}

void fallCheck::registerType(Registry& reg) { reg.add<fallCheck>("fallCheck"); }

}  // namespace cc
