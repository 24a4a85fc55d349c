#pragma once
// The on-screen control scheme that the driving level's vehicle controls follow. The main menu
// and the level controller switch it; the stored "controllerType" brings it back next start
// (1 buttons, 3 tilt, any other value the wheel).
#include "engine/core/service.hpp"

namespace cc {

class Engine;

class MobileControls : public Service {
 public:
  // Tilt steers by the accelerometer (on the desktop a controller's motion sensor or the keypad)
  // and keeps the pedals on screen.
  enum class Scheme { TouchButtons, SteeringWheel, Tilt };
  Scheme scheme = Scheme::TouchButtons;
  static constexpr int kTiltType = 3;
  static Scheme schemeOf(int controllerType) {
    if (controllerType == 1) return Scheme::TouchButtons;
    return controllerType == kTiltType ? Scheme::Tilt : Scheme::SteeringWheel;
  }
  // The desktop build shows the on-screen wheel, buttons and pedals only once a finger has
  // touched the screen; keys, mouse and controllers need none of them.
  bool desktop = true;

  // Adds the service; the game does it at start-up, before any frame runs.
  static MobileControls& install(Engine& engine);
  // The engine's instance, added on first use when it was not installed. Adding it while the
  // services run their frame hooks (a tap, an ad event) is a misuse and is reported.
  static MobileControls& of(Engine& engine);
};

}  // namespace cc
