/*
 * Runs a slide as a routine: beginSlide() passes the configured fields to slideEffect(), which
 * waits, starts the tween, waits again and then has the behaviour destroyed. The tween reports its
 * end by the registered name "rotateDone", which sets the shared done flag.
 */
#include "game/fx/slide_effect.hpp"

#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "game/fx/fx_tweens.hpp"

namespace cc {

// One flag for all instances, true while no slide has begun.
bool SlideEffect::isSlideEffectDone = true;

SlideEffect::SlideEffect(float angle_, float time_, float speed_, std::string axis_)
    : angle(angle_), time(time_), speed(speed_), axis(std::move(axis_)) {}

void SlideEffect::rotateDone() { isSlideEffectDone = true; }

void SlideEffect::beginSlide() { startRoutine(slideEffect(angle, time, speed, axis)); }

// The axis is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine SlideEffect::slideEffect(float angle_, float time_, float speed_, std::string axis_) {
  // Cleared before the wait, so the half second of delay already counts as part of the slide.
  isSlideEffectDone = false;
  co_await waitSeconds(0.5);
  unsigned mask = 0;
  Vec3 to{};
  if (axis_ == "x") mask = TweenAxis::X, to.x = angle_;
  else if (axis_ == "y") mask = TweenAxis::Y, to.y = angle_;
  else if (axis_ == "z") mask = TweenAxis::Z, to.z = angle_;
  if (mask == 0) {
    engine().log().error("SlideEffect on \"" + object().path() + "\": axis \"" + axis_ + "\" is not x, y or z", "fx");
  } else if (TweenService* tweens = effectTweens(*this, "SlideEffect")) {
    Tween& t = tweens->rotateTo(object(), to).axes(mask).time(time_).onComplete("rotateDone");
    // A speed of 0 leaves the tween timed by time_ alone.
    if (speed_ > 0) t.speed(speed_);
  }
  // Counted from the tween's start, so with time_ 1 the behaviour is removed about 1.5 s after the
  // slide began.
  co_await waitSeconds(time_);
  engine().destroyLater(*this);
}

void SlideEffect::registerType(Registry& reg) {
  reg.add<SlideEffect>("SlideEffect")
      .field("angle", &SlideEffect::angle)
      .field("time", &SlideEffect::time)
      .range(0, 3600)
      .field("speed", &SlideEffect::speed)
      .range(0, 1e6)
      .field("axis", &SlideEffect::axis)
      .method("rotateDone", &SlideEffect::rotateDoneCall)
      .method("beginSlide", &SlideEffect::beginSlide);
}

}  // namespace cc
