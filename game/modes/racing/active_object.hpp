#pragma once
// Switches Target on waitTime seconds after the first frame.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class activeObject : public Behaviour {
 public:
  float waitTime = 0;
  Ref<Object> Target;

  void start() override { startRoutine(active()); }
  Routine active();
};

}  // namespace cc
