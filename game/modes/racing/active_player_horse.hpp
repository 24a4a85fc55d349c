#pragma once
// Start delay of the player's vehicle: a fixed half second, then waitTime.
#include "game/modes/racing/start_delay.hpp"

namespace cc {

class activePlayerHorse : public StartDelay {
 public:
  activePlayerHorse() : StartDelay(0.5f) {}
};

}  // namespace cc
