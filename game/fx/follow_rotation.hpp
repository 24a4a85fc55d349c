#pragma once
// Copies a wheel's local height and rotation onto another part each frame (a mudguard or hub
// cap that rides with the wheel), keeping its own x and z.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;
class Transform;

class FollowRotation : public Behaviour {
 public:
  Ref<Transform> tireTransform;

  void start() override;
  void update() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
