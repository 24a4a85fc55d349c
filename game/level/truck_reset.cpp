/*
 * Keeps one reset routine at a time: the old one is stopped first, so it cannot clear resetAgain
 * during the new reset.
 */
#include "game/level/truck_reset.hpp"

#include "engine/core/object.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

TruckReset& TruckReset::on(gameControler& gc) {
  if (auto* r = gc.object().getComponent<TruckReset>()) return *r;
  return gc.object().addComponent<TruckReset>();
}

void TruckReset::restart(Routine routine) {
  if (running_) stopRoutine(running_);
  running_ = startRoutine(std::move(routine));
  ++restarts_;
}

}  // namespace cc
