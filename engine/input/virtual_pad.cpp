/*
 * Drives a software game controller through an SDL virtual joystick. attach creates the device and
 * opens it, the setters push raw axis and button state into the open handle, and detach closes and
 * removes it. The setters work only while the handle is open, and the instance id identifies the
 * device when it is removed.
 */
#include "engine/input/virtual_pad.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace cc {

bool VirtualPad::attach(std::string* error) {
  if (attached()) return true;
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
    if (error) *error = "game controllers are off in this run";
    return false;
  }
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Virtual pad";
  // SDL hands this pointer back to the rumble callback, so the object must stay at the same
  // address while attached.
  desc.userdata = this;
  desc.Rumble = [](void* self, Uint16, Uint16) {
    ++static_cast<VirtualPad*>(self)->rumbles_;
    return 0;
  };
  deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
  if (deviceIndex_ < 0) {
    if (error) *error = std::string("cannot attach a virtual pad: ") + SDL_GetError();
    return false;
  }
  instance_ = SDL_JoystickGetDeviceInstanceID(deviceIndex_);
  joystick_ = SDL_JoystickOpen(deviceIndex_);
  if (!joystick_) {
    // The error text is read before detach, whose own SDL calls could replace it.
    if (error) *error = std::string("cannot open the virtual pad: ") + SDL_GetError();
    detach();
    return false;
  }
  // Triggers rest at their lowest value.
  setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
  setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  return true;
}

// A second call finds neither handle nor index and does nothing.
void VirtualPad::detach() {
  if (joystick_) SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  if (deviceIndex_ >= 0 && SDL_WasInit(SDL_INIT_JOYSTICK)) {
    // The device index may have moved when other pads came or went: find ours again.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == instance_) {
        SDL_JoystickDetachVirtual(i);
        break;
      }
    }
  }
  deviceIndex_ = -1;
}

bool VirtualPad::setAxis(SDL_GameControllerAxis axis, float value) {
  if (!joystick_ || !std::isfinite(value)) return false;
  // A half-pressed trigger gives 0.5 * 65535 - 32768 = -0.5, which lround makes -1.
  const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  Sint16 raw = 0;
  if (trigger) {
    // A trigger's full range: -32768 released to 32767 pressed, as SDL maps it to 0..32767.
    raw = static_cast<Sint16>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f - 32768.0f));
  } else {
    // SDL's stick y axes grow downwards, so up is negated: a y of 1 becomes -32767.
    const bool yAxis = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    raw = static_cast<Sint16>(std::lround(std::clamp(yAxis ? -value : value, -1.0f, 1.0f) * 32767.0f));
  }
  return SDL_JoystickSetVirtualAxis(joystick_, axis, raw) == 0;
}

bool VirtualPad::setButton(SDL_GameControllerButton button, bool down) {
  return joystick_ && SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0) == 0;
}

}  // namespace cc
