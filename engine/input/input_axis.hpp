#pragma once
// A named axis in the manner of a game engine's input manager: keys move the value towards
// their target at `sensitivity` per second and it falls back at `gravity`; snap jumps to 0 when
// the opposite key takes over; pointer motion and controller sticks give raw values. The axis
// reports whichever source has the largest magnitude.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/key_names.hpp"

namespace cc {

enum class AxisMotion { None, MouseX, MouseY };
// Sticks in -1..1 (y up); triggers in 0..1.
enum class AxisStick { None, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

struct AxisConfig {
  std::string name{};
  std::vector<KeyCode> positive{};
  std::vector<KeyCode> negative{};
  float gravity = 3;
  float sensitivity = 3;
  float dead = 0.001f;
  bool snap = true;
  AxisMotion motion = AxisMotion::None;
  float motionScale = 0.1f;   // axis units per pixel of pointer motion
  AxisStick stick = AxisStick::None;
  float stickDead = 0.19f;
};

// What the axis reads from the devices in one frame.
struct AxisSources {
  Vec2 pointerDelta{};      // pixels, y up
  float sticks[6] = {};    // in AxisStick order, without None
};

class InputAxis {
 public:
  explicit InputAxis(AxisConfig config) : config_(std::move(config)) {}

  template <class KeyHeld>
  void update(float dt, const KeyHeld& held, const AxisSources& src) {
    bool pos = false, neg = false;
    for (KeyCode k : config_.positive) pos = pos || held(k);
    for (KeyCode k : config_.negative) neg = neg || held(k);
    step(dt, pos, neg, src);
  }

  const AxisConfig& config() const { return config_; }
  float value() const { return value_; }
  float rawValue() const { return raw_; }
  void reset() { keyValue_ = 0; value_ = 0; raw_ = 0; }

 private:
  void step(float dt, bool pos, bool neg, const AxisSources& src);

  AxisConfig config_;
  float keyValue_ = 0;  // smoothed key contribution
  float value_ = 0;
  float raw_ = 0;
};

}  // namespace cc
