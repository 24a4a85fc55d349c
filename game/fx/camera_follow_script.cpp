/*
 * Works out a camera pose in lateUpdate from the target's position and yaw: first a damped yaw and
 * height, then a place behind the target, then a rotation towards it. start may replace the target
 * with the bike's transform. Without a target the camera stays where it is.
 */
#include "game/fx/camera_follow_script.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"

namespace cc {

namespace {

// Degrees, taking the short way round.
float lerpAngle(float a, float b, float t) {
  // From 350 to 10 the difference is -340, which becomes +20, so at t = 0.5 the result is 360 and
  // not 180.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return a + d * clamp01(t);
}

}  // namespace

void CameraFollowScript::start() {
  if (findBikeTarget) {
    if (Object* b = bikeObject.get()) target = &b->transform();
  }
}

void CameraFollowScript::lateUpdate() {
  Transform* t = target.get();
  if (!t) return;
  Transform& self = object().transform();
  const float step = engine().clock().fixedDeltaTime;
  const Vec3 tp = t->position();
  const float wantedYaw = t->eulerAngles().y;
  const float wantedHeight = tp.y + height;
  // With a damping of 0 the factor is 0 and the camera keeps its own yaw or height.
  const float yaw = lerpAngle(self.eulerAngles().y, wantedYaw, rotationDamping * step);
  const float y = lerp(self.position().y, wantedHeight, clamp01(heightDamping * step));
  Vec3 p = tp - (Quat::euler(0, yaw, 0) * Vec3::forward()) * distance;
  p.y = y;
  self.setPosition(p);
  const Vec3 look = tp + Vec3{0, changeAngle, 0};
  // Skipped when camera and look point coincide, since a zero vector gives no direction to face.
  if ((look - p).sqrLength() > 1e-10f) self.setRotation(Quat::lookRotation(look - p));
}

void CameraFollowScript::registerType(Registry& reg) {
  reg.add<CameraFollowScript>("CameraFollowScript")
      .field("target", &CameraFollowScript::target)
      .field("distance", &CameraFollowScript::distance)
      .field("height", &CameraFollowScript::height)
      .field("rotationDamping", &CameraFollowScript::rotationDamping)
      .field("heightDamping", &CameraFollowScript::heightDamping)
      .field("changeAngle", &CameraFollowScript::changeAngle)
      .field("findBikeTarget", &CameraFollowScript::findBikeTarget)
      .field("bikeObject", &CameraFollowScript::bikeObject);
}

}  // namespace cc
