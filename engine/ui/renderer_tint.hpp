#pragma once
// The tint a graphic is drawn with on top of its own colour: faded by cross-fade requests (a
// pulsing alpha, a button's pressed tint). Each request starts from the value reached so far;
// the fade runs on scaled time unless told to ignore the time scale.
#include "engine/core/math.hpp"

namespace cc {

class RendererTint {
 public:
  Color color() const { return {rgb_[0].value, rgb_[1].value, rgb_[2].value, alpha_.value}; }
  float alpha() const { return alpha_.value; }

  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    alpha_.start(clamp01(alpha), duration, ignoreTimeScale);
  }
  void crossFadeColor(Color c, float duration, bool ignoreTimeScale, bool useAlpha) {
    rgb_[0].start(c.r, duration, ignoreTimeScale);
    rgb_[1].start(c.g, duration, ignoreTimeScale);
    rgb_[2].start(c.b, duration, ignoreTimeScale);
    if (useAlpha) alpha_.start(c.a, duration, ignoreTimeScale);
  }
  void setAlpha(float a) { alpha_.set(clamp01(a)); }
  void setColor(Color c) {
    rgb_[0].set(c.r);
    rgb_[1].set(c.g);
    rgb_[2].set(c.b);
    alpha_.set(c.a);
  }
  void advance(float scaledDt, float unscaledDt) {
    for (Channel& ch : rgb_) ch.advance(scaledDt, unscaledDt);
    alpha_.advance(scaledDt, unscaledDt);
  }
  bool fading() const { return alpha_.active || rgb_[0].active || rgb_[1].active || rgb_[2].active; }

 private:
  struct Channel {
    float value = 1, from = 1, to = 1, duration = 0, elapsed = 0;
    bool active = false, ignoreTimeScale = false;
    void set(float v) {
      value = from = to = v;
      active = false;
    }
    void start(float target, float d, bool ignore) {
      if (!(d > 0)) {
        set(target);
        return;
      }
      from = value;
      to = target;
      duration = d;
      elapsed = 0;
      ignoreTimeScale = ignore;
      active = true;
    }
    void advance(float scaledDt, float unscaledDt) {
      if (!active) return;
      elapsed += ignoreTimeScale ? unscaledDt : scaledDt;
      float t = clamp01(elapsed / duration);
      value = lerp(from, to, t);
      if (t >= 1) active = false;
    }
  };
  Channel rgb_[3];
  Channel alpha_;
};

}  // namespace cc
