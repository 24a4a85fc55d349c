/*
 * Marks the level lost as soon as the player enters, which also makes further entries do nothing,
 * and calls the controller's gameOverFunc after the delay; a level already decided is left alone.
 */
#include "game/level/water_game_over.hpp"

#include "engine/core/engine.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void waterGameOver::start() { GameControler = engine().findObjectOfType<gameControler>(); }

void waterGameOver::onTriggerEnter(const Contact& contact) {
  gameControler* gc = GameControler.get();
  if (!isPlayer(contact.other) || !gc || gc->gameOver || gc->gameWin) return;
  gc->gameOver = true;
  gc->truckSunk = true;
  gc->setLossReason(LossReason::InTheWater);
  gc->hideControls();
  invoke("GameOver", 3);
}

void waterGameOver::GameOver() {
  if (gameControler* gc = GameControler.get()) gc->gameOverFunc();
}

}  // namespace cc
