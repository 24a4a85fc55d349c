/*
 * Gives the tween service a target worked out once from the position at start, and leaves the
 * motion to it.
 */
#include "game/fx/left_arrow_effect.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "game/fx/fx_tweens.hpp"

namespace cc {

void LeftArrowEffect::start() {
  auto* tweens = effectTweens(*this, "LeftArrowEffect");
  if (!tweens) return;
  const Vec3 p = transform().position();
  // From x = 1 the object moves to 1.2.
  tweens->moveTo(object(), {p.x + 0.2f, p.y, 0}).time(0.5f).ease(Ease::OutSine).loop(LoopType::PingPong);
}

void LeftArrowEffect::registerType(Registry& reg) { reg.add<LeftArrowEffect>("LeftArrowEffect"); }

}  // namespace cc
