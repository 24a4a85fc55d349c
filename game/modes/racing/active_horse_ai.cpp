#include "game/modes/racing/active_horse_ai.hpp"

#include "engine/core/object.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void activeHorseAI::start() {
  GameControler = gameControler::Instance;
  once = false;
  StartDelay::start();
}

void activeHorseAI::onTriggerEnter(const Contact& contact) {
  if (!contact.other || !contact.other->compareTag("Finish") || once) return;
  once = true;
  ++increaseHorseLap;
  const gameControler* gc = GameControler.get();
  // Once the level is decided the latch stays set: no later pass counts.
  if (gc && !gc->gameWin && !gc->gameOver) startRoutine(againFinsh());
}

Routine activeHorseAI::againFinsh() {
  co_await waitSeconds(40);
  once = false;
}

}  // namespace cc
