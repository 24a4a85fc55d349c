#pragma once
// The direction arrow: turns about the vertical axis toward the next checkpoint.
#include "engine/core/behaviour.hpp"

namespace cc {

class arrowLookAt : public Behaviour {
 public:
  void update() override;
};

}  // namespace cc
