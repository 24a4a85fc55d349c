#pragma once
// Copies the ball's position and heading each frame; carries the visible board and its rider,
// which keep upright while the ball's body tilts.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;

class followBallPos : public Behaviour {
 public:
  Ref<Object> Ball;

  void update() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
