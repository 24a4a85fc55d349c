#pragma once
// Start delay of an AI car.
#include "game/modes/racing/start_delay.hpp"

namespace cc {

class startAICar : public StartDelay {
 public:
  startAICar() : StartDelay(0) {}
};

}  // namespace cc
