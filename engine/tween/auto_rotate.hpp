#pragma once
// Turns its object continuously at a fixed rate while it is enabled: the turntable spin of a
// showcase. A script that takes the object over switches it off and back on.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace cc {

class AutoRotate : public Behaviour {
 public:
  Vec3 degreesPerSecond{0, 30, 0};  // Euler rates about the object's own axes (z, x, y order)
  bool worldSpace = false;          // about the world axes instead
  bool ignoreTimeScale = false;

  void update() override;
};

}  // namespace cc
