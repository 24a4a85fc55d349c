/*
 * Runs a shake as a routine: ShakeCamera records the starting values and launches it, and the loop
 * draws a random tilt per frame while amplitude and remaining duration shrink together. Once the
 * duration is down to 0.1 the routine resets the shake values and brings the camera to rest, with
 * shakeAmount2 as the settle's own countdown. isRunning keeps a call during the shake from
 * launching another loop beside the first.
 */
#include "game/fx/camera_shake.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"

namespace cc {
namespace {

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float lerpClamped(float a, float b, float t) { return lerp(a, b, clamp01(t)); }

// Normalised component-wise blend along the shorter way, as a camera's rotation blend wants.
Quat blend(Quat a, Quat b, float t) {
  t = clamp01(t);
  // A quaternion and its negation are the same rotation, so b may be flipped to make the dot
  // product positive.
  if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.normalized();
}

Vec3 insideUnitSphere(Random& rng) {
  // Draws from the cube and rejects points outside the sphere, which keeps the spread uniform;
  // about half the draws pass.
  for (;;) {
    const Vec3 p{rng.range(-1, 1), rng.range(-1, 1), rng.range(-1, 1)};
    if (p.sqrLength() <= 1) return p;
  }
}

}  // namespace

void CameraShake::start() { shakeAmount2 = 10; }

void CameraShake::ShakeCamera() {
  startAmount = shakeAmount;
  startDuration = shakeDuration;
  if (!isRunning) startRoutine(Shake());
}

Routine CameraShake::Shake() {
  isRunning = true;
  Transform& t = transform();
  while (shakeDuration > 0.1f) {
    const float dt = engine().clock().deltaTime;
    const Vec3 r = insideUnitSphere(engine().random()) * shakeAmount;
    shakePercentage = startDuration != 0 ? shakeDuration / startDuration : 0;
    shakeAmount = startAmount * shakePercentage;
    // shakeDuration is no count of seconds: each frame takes off the fraction dt, so at dt = 0.02
    // it goes 10, 9.8, 9.604 and reaches 0.1 after about 4.6 s.
    shakeDuration = lerpClamped(shakeDuration, 0, dt);
    const Quat target = Quat::euler(r.x, r.y, 0);
    t.setLocalRotation(smooth ? blend(t.localRotation(), target, dt * smoothAmount) : target);
    co_await nextFrame();
  }
  shakeAmount = 1;
  shakeDuration = 10;
  isRunning = false;
  // With time stopped the settle would never converge; it waits for time to run again.
  while (engine().clock().deltaTime <= 0) co_await nextFrame();
  const float dt = engine().clock().deltaTime;
  const Quat rest = Quat::euler(9.7f, 0, 0);
  // The whole settle runs within one frame, as nothing in the loop waits; dt must be above 0 or it
  // would not end. At dt = 0.02 it takes about 228 passes.
  while (shakeAmount2 > 0.1f) {
    t.setLocalRotation(blend(t.localRotation(), rest, dt * smoothAmount));
    shakeAmount2 = lerpClamped(shakeAmount2, 0, dt);
  }
  shakeAmount2 = 10;
}

void CameraShake::registerType(Registry& reg) {
  reg.add<CameraShake>("CameraShake")
      .field("debugMode", &CameraShake::debugMode)
      .field("shakeAmount", &CameraShake::shakeAmount)
      .field("shakeDuration", &CameraShake::shakeDuration)
      .readOnly("shakePercentage", [](const CameraShake& c) { return c.shakePercentage; })
      .readOnly("startAmount", [](const CameraShake& c) { return c.startAmount; })
      .readOnly("startDuration", [](const CameraShake& c) { return c.startDuration; })
      .readOnly("isRunning", [](const CameraShake& c) { return c.isRunning; })
      .field("smooth", &CameraShake::smooth)
      .field("smoothAmount", &CameraShake::smoothAmount)
      .readOnly("shakeAmount2", [](const CameraShake& c) { return c.shakeAmount2; })
      .method("ShakeCamera", &CameraShake::ShakeCamera)
      .validate([](const CameraShake& c) -> std::string {
        // The negated test also rejects NaN.
        if (!(c.smoothAmount > 0)) return "smoothAmount must be above 0";
        return {};
      });
}

}  // namespace cc
