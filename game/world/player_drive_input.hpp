#pragma once
// The player's driving controls: the keyboard (arrows or WASD, space to brake) and the on-screen
// controls (DriveButton) of both schemes (left and right buttons or a steering wheel, gas and brake pedals),
// fed to the player's truck. Input is written only when it changes, so a truck driven by
// automation or the autopilot is not fought over.
#include <string>

#include "engine/core/behaviour.hpp"
#include "game/input/drive_button.hpp"

namespace cc {

class Registry;

class PlayerDriveInput : public Behaviour {
 public:
  float steerRate = 3;  // keyboard steering builds up over a third of a second

  void update() override;

  static void registerTypes(Registry& reg);

 private:
  float steer_ = 0;
  float lastThrottle_ = 0, lastSteer_ = 0, lastBrake_ = 0;
  bool schemeShown_ = false;
  int shownScheme_ = -2;  // -1: none shown
};

}  // namespace cc
