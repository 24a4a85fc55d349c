#pragma once
// The chase camera on a camera object: follows `target` in third person (near, or the far view
// higher and farther back), from high above (top view) or in a slow cinematic orbit, easing
// between them. Static colliders between the target and the camera pull it in. Runs after the
// frame's updates.
#include <span>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/vehicle/chase_camera_rig.hpp"

namespace cc {

std::span<const std::string_view> enumNames(CameraMode);

class ChaseCamera : public Behaviour {
 public:
  Ref<Object> target;
  CameraMode mode = CameraMode::thirdPerson;
  float distance = 9, height = 3.5f, lookHeight = 1.2f;
  float farDistance = 16, farHeight = 7, farLookHeight = 1.5f;
  bool farView = false;
  float damping = 6, rotationDamping = 10;
  bool avoidWalls = true;
  float topDistance = 100;
  Vec3 topAngles{25, 180, 0};
  float orbitRadius = 12, orbitHeight = 4, orbitSpeedDeg = 20;

  void setThirdPerson() { mode = CameraMode::thirdPerson; }
  void setTopView() { mode = CameraMode::topView; }
  void setTopView(float dist, Vec3 angles) {
    topDistance = dist;
    topAngles = angles;
    mode = CameraMode::topView;
  }
  void setCinematic() { mode = CameraMode::cinematic; }
  // Between the near and the far view behind the target.
  void toggleView() { farView = !farView; }
  // Jumps to the goal on the next update instead of easing there.
  void snap() { rig_.snap(); }
  const ChaseCameraRig& rig() const { return rig_; }

  void onEnable() override;
  void lateUpdate() override;

 private:
  ChaseCameraRig rig_;
};

}  // namespace cc
