#include "engine/vehicle/chase_camera_rig.hpp"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {
float wrapDeg(float a) {
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}
float ease(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }

constexpr float kWallMargin = 0.4f;  // kept between the camera and a wall in the way
constexpr float kNearest = 1.5f;     // never closer to the look point than this
constexpr float kLetOut = 2.5f;      // per second, back out once the way is clear
constexpr float kMaxTurnDegPerS = 240;
}  // namespace

const CameraPose& ChaseCameraRig::update(float dt, Vec3 target, Quat targetRot, Vec3 targetVel) {
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  Vec3 f = targetRot * Vec3::forward();
  float heading = std::atan2(f.x, f.z) * kRad2Deg;
  // Moving backwards fast, look along the motion rather than the nose.
  Vec3 flatVel{targetVel.x, 0, targetVel.z};
  if (flatVel.length() > 3 && dot(flatVel, f) < 0) heading = std::atan2(flatVel.x, flatVel.z) * kRad2Deg;
  // Followed in every mode, so coming back behind the target does not swing round. The turn
  // rate is capped: a big change (reversing turns the view round) is taken at a steady pace
  // rather than whipped through; steering's small ones never reach the cap.
  const float turn = wrapDeg(heading - yaw_);
  const float step = std::min(std::fabs(turn) * ease(rotationDamping, dt), kMaxTurnDegPerS * dt);
  yaw_ = snap_ ? heading : yaw_ + std::copysign(step, turn);

  const bool far = farView && mode_ == CameraMode::thirdPerson;
  Vec3 look = target + Vec3{0, far ? farLookHeight : lookHeight, 0};
  Vec3 goal;
  bool aimed = true;  // looks at the look point (the top view keeps its own angles)
  switch (mode_) {
    case CameraMode::thirdPerson: {
      const Vec3 back = Quat::euler(0, yaw_, 0) * Vec3{0, 0, -(far ? farDistance : distance)};
      goal = target + back + Vec3{0, far ? farHeight : height, 0};
      break;
    }
    case CameraMode::topView:
      goal = target - Quat::euler(topAngles) * Vec3::forward() * topDistance;
      aimed = false;
      break;
    case CameraMode::cinematic: {
      orbit_ += orbitSpeedDeg * dt;
      Vec3 off = Quat::euler(0, heading + 150 + orbit_, 0) * Vec3{0, 0, orbitRadius};
      goal = target + off + Vec3{0, orbitHeight, 0};
      break;
    }
  }

  // A wall between the look point and the camera: come in to its near side.
  if (clearance && aimed) {
    const Vec3 ray = goal - look;
    const float length = ray.length();
    if (length > kNearest) {
      const float free = clearance(look, goal);
      const float allowed = free < length ? std::max(kNearest, free - kWallMargin) : length;
      if (snap_ || reach_ < 0 || allowed < reach_) reach_ = allowed;
      else reach_ += (allowed - reach_) * ease(kLetOut, dt);
      if (reach_ < length - 1e-3f) goal = look + ray * (reach_ / length);
    }
  }

  auto aim = [&](Vec3 from) { return aimed ? Quat::lookRotation(look - from) : Quat::euler(topAngles); };
  if (snap_) {
    offset_ = {};
    turn_ = {};
    shownMode_ = mode_;
    shownFar_ = far;
    snap_ = false;
  } else if (mode_ != shownMode_ || far != shownFar_) {
    // Ease over from the present pose: keep it as an offset from the new goal.
    offset_ = pose_.position - goal;
    turn_ = aim(pose_.position).conjugate() * pose_.rotation;
    shownMode_ = mode_;
    shownFar_ = far;
  }
  const float k = ease(damping, dt);
  offset_ = offset_ * (1.0f - k);
  turn_ = slerp(turn_, Quat{}, k);
  pose_.position = goal + offset_;
  pose_.rotation = aim(pose_.position) * turn_;
  return pose_;
}

}  // namespace cc
