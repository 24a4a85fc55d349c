#pragma once
// The player's driving controls: the keyboard (arrows or WASD, space to brake, C for the near or
// far camera view), the on-screen controls (DriveButton) of the schemes (left and right buttons or
// a steering wheel, gas and brake pedals) and, in the tilt scheme, the calibrated tilt of the
// device, fed to the player's truck. Input is written only when it changes, so a truck driven by
// automation or the autopilot is not fought over.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "game/input/drive_button.hpp"

namespace cc {

class Registry;
class calibrationInput;

class PlayerDriveInput : public Behaviour {
 public:
  // Keyboard steering builds up over about a tenth of a second and lets go faster still, so
  // a tap turns while it is held and the wheel is straight again just after.
  float steerRate = 10, returnRate = 25;
  float tiltFullLock = 2.5f;  // tilt value for a full lock: 30 degrees of tilt

  void update() override;
  void fixedUpdate() override;

  static void registerTypes(Registry& reg);

 private:
  float steer_ = 0;
  float lastThrottle_ = 0, lastSteer_ = 0, lastBrake_ = 0;
  void showScheme();
  // The tilt steering of this frame, when the tilt scheme is on and calibrated.
  bool tiltSteer(float& steer);

  bool schemeShown_ = false;
  int shownScheme_ = -2;  // -1: none shown
  int shownTilt_ = -1;
  Ref<calibrationInput> tilt_;
  Ref<Object> tiltControls_;
  bool tiltLookedUp_ = false;
};

}  // namespace cc
