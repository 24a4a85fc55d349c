/*
 * Counts a split clock down each frame while the game manager's flag is set, and clears that flag
 * at the end.
 */
#include "game/frontend/time_handler.hpp"

#include "engine/core/engine.hpp"
#include "game/core/game_manager.hpp"

namespace cc {

void TimeHandler::update() {
  GameManager& gm = GameManager::Instance();
  if (!gm.b_IsTimeEnable) return;
  if (f_Miliseconds <= 0) {
    // Borrows from the next larger unit: 1:00 becomes 0:59 plus 100 hundredths.
    if (f_Seconds <= 0) {
      f_Munites -= 1;
      f_Seconds = 59;
    } else {
      f_Seconds -= 1;
    }
    f_Miliseconds = 100;
  }
  f_Miliseconds -= 100 * engine().clock().deltaTime;
  if (f_Munites < 1 && f_Miliseconds < 1 && f_Seconds < 1) gm.b_IsTimeEnable = false;
}

}  // namespace cc
