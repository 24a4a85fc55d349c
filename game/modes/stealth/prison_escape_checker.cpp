/*
 * Ends the level when a tagged runner enters the trigger. The loss is flagged at once, while
 * gameOverFunc follows through a delayed call.
 */
#include "game/modes/stealth/prison_escape_checker.hpp"

#include "engine/core/engine.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void prisonEscapeChecker::start() { GameControler = engine().findObjectOfType<gameControler>(); }

void prisonEscapeChecker::onTriggerEnter(const Contact& contact) {
  const Object* other = contact.other;
  if (!other || !(other->compareTag("run") || other->compareTag("companion"))) return;
  gameControler* gc = GameControler.get();
  if (!gc || gc->gameOver || gc->gameWin) return;
  if (Object* sign = object().child(0)) sign->setActive(true);
  // Set before the delay so that a second runner entering within the 6 s returns early above;
  // fleeRoute also stops its runners on this flag.
  gc->gameOver = true;
  gc->setLossReason(LossReason::PrisonerEscaped);
  gc->hideControls();
  invoke("gameOver", 6);
}

void prisonEscapeChecker::gameOver() {
  if (gameControler* gc = GameControler.get()) gc->gameOverFunc();
}

}  // namespace cc
