/*
 * A routine started on each enabling waits, ends the power mode if the object is tagged
 * "particles", and then deactivates the object.
 */
#include "game/fx/hide_self.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void hideSelf::onEnable() { startRoutine(destroyBody()); }

Routine hideSelf::destroyBody() {
  co_await waitSeconds(waitingTimeToHide);
  if (object().tag() == "particles") {
    gameControler* gc = gameControler::Instance.get();
    // While the game is paused, won or over the time scale is left as it is, so this timer cannot
    // set a paused game running.
    if (gc && !gc->gameOver && !gc->gamePause && !gc->gameWin) {
      GameManager::Instance().IsPowerOn = false;
      engine().setTimeScale(1);
    }
  }
  object().setActive(false);
}

void hideSelf::registerType(Registry& reg) {
  reg.add<hideSelf>("hideSelf").field("waitingTimeToHide", &hideSelf::waitingTimeToHide).validate([](const hideSelf& h) -> std::string {
    if (!(h.waitingTimeToHide >= 0)) return "waitingTimeToHide must not be negative";
    return {};
  });
}

}  // namespace cc
