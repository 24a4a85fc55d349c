/*
 * Rocks the object about z, tilting it by 5 degrees and then swinging to -5 and back without end.
 */
#include "game/fx/button_effect.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "game/fx/fx_tweens.hpp"

namespace cc {

void ButtonEffect::start() {
  auto* tweens = effectTweens(*this, "ButtonEffect");
  // Returning before the tilt leaves the object at its own angle when no tween can run.
  if (!tweens) return;
  transform().rotate({0, 0, 5});
  tweens->rotateTo(object(), {0, 0, -5}).local().axes(TweenAxis::Z).speed(45).ease(Ease::Linear).loop(LoopType::PingPong);
}

void ButtonEffect::registerType(Registry& reg) { reg.add<ButtonEffect>("ButtonEffect"); }

}  // namespace cc
