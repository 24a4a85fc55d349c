/*
 * Turns the touch of a knife into a lost level: the trigger handler starts the death animation,
 * then marks the level controller as over and gives it the reason before asking it to end the
 * game.
 */
#include "game/modes/targets/target_handler.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void targetHandler::start() { GameControler = engine().findObjectOfType<gameControler>(); }

void targetHandler::onTriggerEnter(const Contact& contact) {
  if (!contact.other || !contact.other->compareTag("knife")) return;
  if (auto* a = object().getComponent<Animator>()) {
    a->setTrigger("death");
  } else {
    engine().log().error("targetHandler on \"" + object().path() + "\": no animator for \"death\"", "game");
  }
  TargetKilledByKiller();
}

void targetHandler::TargetKilledByKiller() {
  gameControler* gc = GameControler.get();
  // With no level controller the death still plays, but no loss is reported.
  if (!gc) return;
  gc->gameOver = true;
  gc->setLossReason(LossReason::TargetKilled);
  gc->gameOverFunc();
}

}  // namespace cc
