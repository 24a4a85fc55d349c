#pragma once
// The climb's controls: the push (Up, W or Space, controller A, or the on-screen stick swiped
// up) and the hold (Down, S or Shift, controller B, or the on-screen hold button), fed to the
// level controller's hooks. Keys and buttons pass the push through the stick's own axis, so
// every push meets the same gate.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class DriveButton;
class Registry;
class VirtualJoystick;

class ClimbControls : public Behaviour {
 public:
  Ref<VirtualJoystick> joystick;
  Ref<DriveButton> holdButton;

  // For automation and the autopilot: held pushes and holds, as a player's finger would.
  bool pushHeld = false;
  bool holdHeld = false;

  bool holding() const { return holding_; }

  void update() override;

  static void registerType(Registry& reg);

 private:
  void push();
  bool holding_ = false;
};

}  // namespace cc
