/*
 * Turns its object at a fixed rate, scaling degrees by the chosen clock's elapsed time.
 */
#include "engine/tween/auto_rotate.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"

namespace cc {

void AutoRotate::update() {
  const Clock& clock = engine().clock();
  const float dt = ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime;
  if (dt <= 0) return;
  Transform& t = transform();
  const Vec3 step = degreesPerSecond * dt;
  // Multiplying from the left turns about world axes; normalizing stops rounding drift.
  if (worldSpace) t.setRotation((Quat::euler(step) * t.rotation()).normalized());
  else t.rotate(step);
}

}  // namespace cc
