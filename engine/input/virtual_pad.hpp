#pragma once
// A game controller made in software through SDL's virtual joystick API. SDL treats it like a
// plugged-in pad (device-added event, mapping, button and axis events), so automation and
// tests drive the same path as real hardware.
#include <SDL_gamecontroller.h>

#include <string>

namespace cc {

class VirtualPad {
 public:
  VirtualPad() = default;
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  ~VirtualPad() { detach(); }

  // Plugs the pad in (needs the game-controller subsystem); false with the reason.
  bool attach(std::string* error);
  void detach();
  bool attached() const { return deviceIndex_ >= 0; }
  // Sticks -1..1 (y up, as the game reads them), triggers 0..1. False when not attached.
  bool setAxis(SDL_GameControllerAxis axis, float value);
  bool setButton(SDL_GameControllerButton button, bool down);
  int rumbles() const { return rumbles_; }

 private:
  int deviceIndex_ = -1;
  SDL_JoystickID instance_ = -1;
  SDL_Joystick* joystick_ = nullptr;
  int rumbles_ = 0;
};

}  // namespace cc
