/*
 * Passes a character's event on to the level controller and drops it when there is none.
 */
#include "game/level/player_falling.hpp"

#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void PlayerFalling::playerFalling() {
  if (gameControler* gc = levelController()) gc->stopPlayerFalling();
}

}  // namespace cc
