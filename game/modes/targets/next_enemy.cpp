/*
 * Switches the linked object on when this one is disabled; an empty link does nothing.
 */
#include "game/modes/targets/next_enemy.hpp"

#include "engine/core/object.hpp"

namespace cc {

void nextEnemy::onDisable() {
  if (Object* next = nextObject.get()) next->setActive(true);
}

}  // namespace cc
