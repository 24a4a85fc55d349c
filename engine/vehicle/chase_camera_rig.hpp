#pragma once
// Where a chase camera sits for a moving target: third person behind it (near, or a far view
// higher and farther back), a high top view, or a slow cinematic orbit. Behind the target the
// camera turns with the heading after a short lag and rides with the target's position without
// one, so a turn does not swing the picture; mode and view changes ease over from wherever the
// camera was. A clearance test, when given, keeps walls from coming between the target and
// the camera: it pulls in at once and lets out slowly.
#include <functional>

#include "engine/core/math.hpp"

namespace cc {

enum class CameraMode { thirdPerson, topView, cinematic };

struct CameraPose {
  Vec3 position{};
  Quat rotation{};
};

class ChaseCameraRig {
 public:
  float distance = 9, height = 3.5f, lookHeight = 1.2f;
  float farDistance = 16, farHeight = 7, farLookHeight = 1.5f;  // the far third-person view
  bool farView = false;
  float damping = 6;           // per second: how fast mode and view changes ease over
  float rotationDamping = 10;  // per second: how fast the camera turns after the heading
  float topDistance = 100;
  Vec3 topAngles{25, 180, 0};
  float orbitRadius = 12, orbitHeight = 4, orbitSpeedDeg = 20;
  // Free distance from `from` toward `to` (the whole length when nothing is in the way).
  std::function<float(Vec3 from, Vec3 to)> clearance;

  CameraMode mode() const { return mode_; }
  void setMode(CameraMode m) { mode_ = m; }
  void setThirdPerson() { mode_ = CameraMode::thirdPerson; }
  void setTopView(float dist, Vec3 angles) {
    topDistance = dist;
    topAngles = angles;
    mode_ = CameraMode::topView;
  }
  void setCinematic() { mode_ = CameraMode::cinematic; }
  void snap() { snap_ = true; }  // jump to the goal on the next update

  const CameraPose& pose() const { return pose_; }
  const CameraPose& update(float dt, Vec3 targetPos, Quat targetRot, Vec3 targetVel = {});

 private:
  CameraMode mode_ = CameraMode::thirdPerson;
  CameraMode shownMode_ = CameraMode::thirdPerson;
  bool shownFar_ = false;
  CameraPose pose_;
  // What is left of a mode or view change: added to the goal and eased away.
  Vec3 offset_{};
  Quat turn_{};
  float yaw_ = 0, orbit_ = 0;
  float reach_ = -1;  // the camera's distance from the look point the walls allow (-1: free)
  bool snap_ = true;
};

}  // namespace cc
