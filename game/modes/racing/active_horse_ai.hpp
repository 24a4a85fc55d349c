#pragma once
// An AI opponent: its start delay and the lap latch that counts its passes over the finish,
// at most one in any 40 seconds.
#include <cstdint>

#include "engine/core/ref.hpp"
#include "game/modes/racing/start_delay.hpp"

namespace cc {

class gameControler;

class activeHorseAI : public StartDelay {
 public:
  activeHorseAI() : StartDelay(0) {}

  std::int32_t increaseHorseLap = 0;
  Ref<gameControler> GameControler;
  bool once = false;

  void start() override;
  void onTriggerEnter(const Contact& contact) override;
  Routine againFinsh();
};

}  // namespace cc
