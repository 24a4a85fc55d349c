#pragma once
// A follow camera: trails its target at a set distance behind and height above it, turning and
// rising with damping (per physics step, so the smoothing does not depend on the frame rate),
// and looks at a point `changeAngle` above the target.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;
class Transform;

class CameraFollowScript : public Behaviour {
 public:
  Ref<Transform> target;
  float distance = 10;
  float height = 5;
  float rotationDamping = 0;
  float heightDamping = 0;
  float changeAngle = 0;
  bool findBikeTarget = false;
  Ref<Object> bikeObject;

  void start() override;
  void lateUpdate() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
