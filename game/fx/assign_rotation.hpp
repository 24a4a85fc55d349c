#pragma once
// Turns with a tyre's parent (the steering knuckle) rather than the spinning tyre: a second
// after start it finds the tyre's parent and copies that one's local rotation each frame.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Object;
class Registry;

class assignRotation : public Behaviour {
 public:
  Ref<Object> tire;
  Ref<Object> pivot;

  void start() override;
  void update() override;
  void getPivot();

  static void registerType(Registry& reg);
};

}  // namespace cc
