#pragma once
// A minutes, seconds and hundredths countdown that runs while the shared game state's timer gate
// is open and closes the gate at zero.
#include "engine/core/behaviour.hpp"

namespace cc {

class TimeHandler : public Behaviour {
 public:
  float f_Seconds = 50;
  float f_Munites = 0;
  float f_Miliseconds = 0;

  void update() override;
};

}  // namespace cc
