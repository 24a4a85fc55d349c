#pragma once
// The player's driving controls: the keyboard (arrows or WASD, space to brake, C for the near or
// far camera view) and the on-screen controls of both schemes (left and right buttons or a
// steering wheel, gas and brake pedals), fed to the player's truck. Input is written only when it changes, so a truck driven by
// automation or the autopilot is not fought over.
#include <string>

#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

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
