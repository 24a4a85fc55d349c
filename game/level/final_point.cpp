/*
 * Ends a trailer course in two steps: the trigger marks the level as won and stops the truck, then
 * a delayed call runs the win itself.
 */
#include "game/level/final_point.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void finalPoint::start() { GameControler = engine().findObjectOfType<gameControler>(); }

void finalPoint::onTriggerEnter(const Contact& contact) {
  gameControler* gc = GameControler.get();
  if (!isPlayer(contact.other) || !gc || gc->gameOver || gc->timeOver || once) return;
  // Leaving before once is set lets a later entry with the trailer still count.
  if (!GameManager::Instance().checkTrailerAttached) return;
  once = true;
  setCanControl(truckVehicle(*gc), false);
  // Set now, not after the delay, because countdownStep does not declare a loss while gameWin is
  // true.
  gc->gameWin = true;
  gc->hideControls();
  if (gameConstants::playBgSound) {
    if (AudioSource* s = gc->playerData.levelCompleteSound.get()) s->play();
  }
  invoke("levelComp", 3);
}

void finalPoint::levelComp() {
  if (gameControler* gc = GameControler.get()) gc->gameWinFunc();
}

}  // namespace cc
