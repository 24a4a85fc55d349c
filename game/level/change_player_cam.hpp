#pragma once
// A camera volume: tagged "Top" it switches the chase camera to the top view in slow motion,
// tagged "Ground" back to the third-person view at normal speed.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace cc {

class changePlayerCam : public Behaviour {
 public:
  float CameraDistance = 100;
  Vec3 CameraAngle{25, 180, 0};

  void onTriggerEnter(const Contact& contact) override;
};

}  // namespace cc
