#pragma once
// The player's driving controls: the keyboard (arrows or WASD, space to brake), the on-screen
// controls of the schemes (left and right buttons or a steering wheel, gas and brake pedals) and,
// in the tilt scheme, the calibrated tilt of the device, fed to the player's truck. Input is written only when it changes, so a truck driven by
// automation or the autopilot is not fought over.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;
class calibrationInput;

// One on-screen control: "left", "right", "gas", "brake" are held while pressed; "wheel" turns
// with the drag across it.
class DriveButton : public Behaviour {
 public:
  std::string action = "gas";
  float wheelTravel = 120;  // pixels of drag for a full lock

  bool held() const { return held_; }
  float wheel() const { return wheel_; }
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;
  void onDisable() override;

 private:
  bool held_ = false;
  float wheel_ = 0;
  float startX_ = 0;
};

class PlayerDriveInput : public Behaviour {
 public:
  float steerRate = 3;  // keyboard steering builds up over a third of a second
  float tiltFullLock = 2.5f;  // tilt value for a full lock: 30 degrees of tilt

  void update() override;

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
