#include "engine/vehicle/chase_camera_rig.hpp"

#include <cmath>

namespace cc {

namespace {
float wrapDeg(float a) {
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}
float ease(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }
}  // namespace

const CameraPose& ChaseCameraRig::update(float dt, Vec3 target, Quat targetRot, Vec3 targetVel) {
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  Vec3 f = targetRot * Vec3::forward();
  float heading = std::atan2(f.x, f.z) * kRad2Deg;
  // Moving backwards fast, look along the motion rather than the nose.
  Vec3 flatVel{targetVel.x, 0, targetVel.z};
  if (flatVel.length() > 3 && dot(flatVel, f) < 0) heading = std::atan2(flatVel.x, flatVel.z) * kRad2Deg;

  Vec3 goal;
  Quat goalRot;
  Vec3 look = target + Vec3{0, lookHeight, 0};
  switch (mode_) {
    case CameraMode::thirdPerson: {
      yaw_ = snap_ ? heading : yaw_ + wrapDeg(heading - yaw_) * ease(rotationDamping, dt);
      Vec3 back = Quat::euler(0, yaw_, 0) * Vec3{0, 0, -distance};
      goal = target + back + Vec3{0, height, 0};
      goalRot = Quat::lookRotation(look - goal);
      break;
    }
    case CameraMode::topView: {
      goalRot = Quat::euler(topAngles);
      goal = target - goalRot * Vec3::forward() * topDistance;
      break;
    }
    case CameraMode::cinematic: {
      orbit_ += orbitSpeedDeg * dt;
      Vec3 off = Quat::euler(0, heading + 150 + orbit_, 0) * Vec3{0, 0, orbitRadius};
      goal = target + off + Vec3{0, orbitHeight, 0};
      goalRot = Quat::lookRotation(look - goal);
      break;
    }
  }
  if (snap_) {
    pose_ = {goal, goalRot};
    snap_ = false;
  } else {
    pose_.position = lerp(pose_.position, goal, ease(damping, dt));
    Vec3 toLook = mode_ == CameraMode::topView ? goalRot * Vec3::forward() : look - pose_.position;
    pose_.rotation = slerp(pose_.rotation, Quat::lookRotation(toLook, goalRot * Vec3::up()), ease(damping * 1.5f, dt));
  }
  return pose_;
}

}  // namespace cc
