/*
 * Chooses axis and speed from the object's tag at start and leaves the turning to the tween
 * service.
 */
#include "game/fx/loop_rotate.hpp"

#include <string>

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "game/fx/fx_tweens.hpp"

namespace cc {

void LoopRotate::start() {
  auto* tweens = effectTweens(*this, "LoopRotate");
  if (!tweens) return;
  const std::string& tag = object().tag();
  if (tag == "bombPlant" || tag == "heliCam") {
    // 1080 degrees is three full turns, so the jump back to the start on Restart does not show.
    tweens->rotateTo(object(), {0, -1080, 0}).local().axes(TweenAxis::Y).speed(10).ease(Ease::Linear).loop(LoopType::Restart);
  } else {
    tweens->rotateTo(object(), {0, 0, -1080}).local().axes(TweenAxis::Z).speed(45).ease(Ease::Linear).loop(LoopType::Restart);
  }
}

void LoopRotate::registerType(Registry& reg) { reg.add<LoopRotate>("LoopRotate"); }

}  // namespace cc
