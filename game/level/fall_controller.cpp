#include "game/level/fall_controller.hpp"

#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"
#include "game/level/police_and_fuel.hpp"

namespace cc {

void FallController::onTriggerEnter(const Contact& contact) {
  if (!isPlayer(contact.other)) return;
  gameControler* gc = levelController();
  if (!gc) return;
  // A fall always resets, even during a reset.
  gc->resetAgain = false;
  resetCarFromStart(*gc, 1);
}

}  // namespace cc
