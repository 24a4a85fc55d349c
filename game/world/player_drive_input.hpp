#pragma once
// The player's driving controls: the keyboard (arrows or WASD, space to brake, C for the near or
// far camera view) and the on-screen controls (DriveButton) of both schemes (left and right
// buttons or a steering wheel, gas and brake pedals), fed to the player's truck. Input is written only when it changes, so a truck driven by
// automation or the autopilot is not fought over.
#include <string>

#include "engine/core/behaviour.hpp"
#include "game/input/drive_button.hpp"

namespace cc {

class Registry;

class PlayerDriveInput : public Behaviour {
 public:
  // Keyboard steering builds up over about a tenth of a second and lets go faster still, so
  // a tap turns while it is held and the wheel is straight again just after.
  float steerRate = 10, returnRate = 25;

  void update() override;
  void fixedUpdate() override;

  static void registerTypes(Registry& reg);

 private:
  float steer_ = 0;
  float lastThrottle_ = 0, lastSteer_ = 0, lastBrake_ = 0;
  bool schemeShown_ = false;
  int shownScheme_ = -2;  // -1: none shown
};

}  // namespace cc
