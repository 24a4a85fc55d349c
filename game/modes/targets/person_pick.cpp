/*
 * Hands the pressed person to TargetDirector::shoot, and does nothing while no director is alive.
 */
#include "game/modes/targets/person_pick.hpp"

#include "engine/core/engine.hpp"
#include "game/modes/targets/target_director.hpp"

namespace cc {

void personPick::onPointerDown(const PointerEvent&) {
  if (TargetDirector* d = TargetDirector::Instance.get()) d->shoot(object());
}

}  // namespace cc
