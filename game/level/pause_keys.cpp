/*
 * Polls the back key and P on each update and toggles the pause through the level controller;
 * nothing happens while that controller is absent or its object is inactive in the hierarchy.
 */
#include "game/level/pause_keys.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input_service.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void PauseKeys::update(float) {
  auto* in = engine_.service<InputService>();
  gameControler* gc = gameControler::Instance.get();
  if (!in || !gc || !gc->object().activeInHierarchy()) return;
  const Input& input = in->input();
  if (!input.backKeyDown() && !input.getKeyDown("p")) return;
  if (gc->gamePause) gc->resumeGame();
  else if (gc->countdown.running()) gc->pauseGame1();  // only while the level runs: not over a panel
}

}  // namespace cc
