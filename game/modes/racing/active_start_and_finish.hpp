#pragma once
// The start and finish gate: after waitTime switches Target on and its own object off.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class activeStartAndFinish : public Behaviour {
 public:
  float waitTime = 0;
  Ref<Object> Target;

  void start() override { startRoutine(active()); }
  Routine active();
};

}  // namespace cc
