#pragma once
// Where a chase camera sits for a moving target: third person behind it, a high top view, or a
// slow cinematic orbit. Mode changes ease over from wherever the camera is.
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
  float damping = 6, rotationDamping = 3;  // per second; higher follows more tightly
  float topDistance = 100;
  Vec3 topAngles{25, 180, 0};
  float orbitRadius = 12, orbitHeight = 4, orbitSpeedDeg = 20;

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
  CameraPose pose_;
  float yaw_ = 0, orbit_ = 0;
  bool snap_ = true;
};

}  // namespace cc
