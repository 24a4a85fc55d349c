/*
 * Starts one endless back-and-forth tween on the object's x scale, or does nothing when
 * effectTweens returns null.
 */
#include "game/fx/arrow_effect.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "game/fx/fx_tweens.hpp"

namespace cc {

void ArrowEffect::start() {
  auto* tweens = effectTweens(*this, "ArrowEffect");
  if (!tweens) return;
  // The current y and z go into the target, and the tween is limited to X.
  const Vec3 s = transform().localScale();
  tweens->scaleTo(object(), {0.98f, s.y, s.z}).axes(TweenAxis::X).speed(0.1f).ease(Ease::Linear).loop(LoopType::PingPong);
}

void ArrowEffect::registerType(Registry& reg) { reg.add<ArrowEffect>("ArrowEffect"); }

}  // namespace cc
