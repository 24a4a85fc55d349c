#include "game/level/fall_controller.hpp"

#include "engine/core/engine.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"
#include "game/level/police_and_fuel.hpp"
#include "game/level/truck_reset.hpp"

namespace cc {

void FallController::onTriggerStay(const Contact& contact) {
  if (isPlayer(contact.other)) truckSeenAt_ = engine().clock().fixedTime;
}

void FallController::onTriggerEnter(const Contact& contact) {
  if (!isPlayer(contact.other)) return;
  gameControler* gc = levelController();
  if (!gc) return;
  // Each of the truck's boxes enters on its own: one already inside at the last step means the
  // same fall going on, not a new one.
  const Clock& clock = engine().clock();
  const bool alreadyInside = truckSeenAt_ >= 0 && clock.fixedTime - truckSeenAt_ < clock.fixedDeltaTime * 1.5;
  truckSeenAt_ = clock.fixedTime;
  // Dropping back in after the lift while this volume's reset runs is the same fall too:
  // starting over would keep the truck lifted and its rotation frozen.
  TruckReset& reset = TruckReset::on(*gc);
  if (alreadyInside || (gc->resetAgain && reset.restarts() == ownReset_)) return;
  // A new fall always resets, even during another reset.
  gc->resetAgain = false;
  resetCarFromStart(*gc, 1);
  ownReset_ = reset.restarts();
}

}  // namespace cc
