/*
 * The first instance to wake claims the static reference and outlives scene loads; while it lives,
 * a later one only queues its own object for destruction.
 */
#include "game/frontend/bg_sound_controller.hpp"

#include "engine/core/engine.hpp"

namespace cc {

void BgSoundController::awake() {
  if (BgSoundController* other = instance.get(); other && other != this) {
    engine().destroyLater(object());
    return;
  }
  instance = this;
  engine().dontDestroyOnLoad(object());
}

}  // namespace cc
