/*
 * Looks up the tween service once at start and gives it a half-second ping-pong move, so no
 * per-frame code is needed here.
 */
#include "game/fx/down_arrow_effect.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "game/fx/fx_tweens.hpp"

namespace cc {

void DownArrowEffect::start() {
  auto* tweens = effectTweens(*this, "DownArrowEffect");
  if (!tweens) return;
  const Vec3 p = transform().position();
  // From y = 3 the object moves to 2.8.
  tweens->moveTo(object(), {p.x, p.y - 0.2f, 0}).time(0.5f).ease(Ease::OutSine).loop(LoopType::PingPong);
}

void DownArrowEffect::registerType(Registry& reg) { reg.add<DownArrowEffect>("DownArrowEffect"); }

}  // namespace cc
