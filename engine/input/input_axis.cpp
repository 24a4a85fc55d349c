/*
 * Blends keys, pointer motion and a controller stick into one axis reading, with a smoothed and a
 * raw result each step.
 */
#include "engine/input/input_axis.hpp"

#include <cmath>

namespace cc {

namespace {

float towards(float current, float target, float maxStep) {
  if (std::fabs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

float pickLarger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

void InputAxis::step(float dt, bool pos, bool neg, const AxisSources& src) {
  // Both directions held cancel to 0, so the value then decays at gravity like released keys.
  float target = (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
  if (target != 0) {
    if (config_.snap && keyValue_ * target < 0) keyValue_ = 0;
    // With sensitivity 3 and dt 0.1 a held key moves 0.3 per step: 0.3, 0.6, 0.9, then exactly 1.
    keyValue_ = towards(keyValue_, target, config_.sensitivity * dt);
  } else {
    keyValue_ = towards(keyValue_, 0, config_.gravity * dt);
  }
  float keys = std::fabs(keyValue_) < config_.dead ? 0.0f : keyValue_;
  float value = keys, raw = target;

  if (config_.motion != AxisMotion::None) {
    float d = config_.motion == AxisMotion::MouseX ? src.pointerDelta.x : src.pointerDelta.y;
    float m = d * config_.motionScale;
    value = pickLarger(value, m);
    raw = pickLarger(raw, m);
  }
  if (config_.stick != AxisStick::None) {
    // None is 0 in the enum, so LeftX (1) reads sticks[0].
    float s = src.sticks[static_cast<int>(config_.stick) - 1];
    if (std::fabs(s) < config_.stickDead) s = 0;
    value = pickLarger(value, s);
    raw = pickLarger(raw, s);
  }
  value_ = value;
  raw_ = raw;
}

}  // namespace cc
