#pragma once
// One timed animation of a position, rotation, scale, jump or plain value. Built by Tweener;
// the chainable setters configure it and take effect when it starts (after its delay).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_target.hpp"

namespace cc {

enum class LoopType { None, PingPong, Restart };
enum class TweenKind { Move, Rotate, Scale, Jump, Value };

// Axis mask for move, rotate and scale: only these components are animated.
namespace TweenAxis {
constexpr unsigned X = 1, Y = 2, Z = 4, XY = X | Y, XZ = X | Z, YZ = Y | Z, All = X | Y | Z;
}

using TweenId = std::uint64_t;

// Names for configured fields: "none", "pingPong", "restart"; "move", "rotate"...
std::span<const std::string_view> enumNames(LoopType);
std::span<const std::string_view> enumNames(TweenKind);

class Tween {
 public:
  using Values = std::array<float, 4>;
  using ValueSetter = std::function<void(const Values&)>;

  Tween(TweenId id, TweenKind kind, std::shared_ptr<TweenTarget> target);

  TweenId id() const { return id_; }
  TweenKind kind() const { return kind_; }
  const TweenTarget* target() const { return target_.get(); }

  // Duration of one pass in seconds (default 1).
  Tween& time(float seconds);
  // Units (degrees for rotations) per second; overrides time, the duration being the distance
  // from the start value to the target divided by the rate.
  Tween& speed(float unitsPerSecond);
  Tween& delay(float seconds);
  Tween& ease(Ease e);
  // passes: total passes (a ping-pong pass is one way), -1 for ever. LoopType::None plays once.
  Tween& loop(LoopType type, int passes = -1);
  Tween& space(TweenSpace s);
  Tween& local() { return space(TweenSpace::Local); }
  Tween& axes(unsigned mask);
  // Target is an offset from the start value instead of an absolute value.
  Tween& relative(bool on = true);
  Tween& ignoreTimeScale(bool on = true);
  // Positions rounded to whole units (jumps and moves).
  Tween& snapping(bool on = true);
  Tween& onComplete(std::function<void()> fn);
  // Calls the named method on the tweened object when the tween ends by itself.
  Tween& onComplete(std::string method);
  Tween& onComplete(std::string method, std::shared_ptr<TweenTarget> receiver);

  bool started() const { return started_; }
  bool finished() const { return done_; }
  bool usesUnscaledTime() const { return unscaled_; }
  unsigned axisMask() const { return kind_ == TweenKind::Jump ? TweenAxis::All : axes_; }
  float duration() const { return duration_; }
  int passesDone() const { return passesDone_; }
  Values startValue() const { return from_; }
  Values targetValue() const { return to_; }

  // Tweener internals.
  void setTargetValue(const Values& v, int dims) { to_ = v; dims_ = dims; }
  void setStartValue(const Values& v) { from_ = v; fromGiven_ = true; }
  void setSetter(ValueSetter s) { setter_ = std::move(s); }
  void setJump(float power, int count) { jumpPower_ = power; jumpCount_ = count < 1 ? 1 : count; }
  // Advances by dt seconds of its own clock; false once it has ended (completion already run).
  bool advance(float dt);
  bool targetAlive() const { return !target_ || target_->alive(); }
  void kill() { done_ = true; }

 private:
  void begin();
  void apply(float passTime);
  void complete();
  Values read() const;
  void write(const Values& v);

  TweenId id_;
  TweenKind kind_;
  std::shared_ptr<TweenTarget> target_;
  ValueSetter setter_;

  float time_ = 1, speed_ = 0, delay_ = 0;
  Ease ease_ = Ease::Linear;
  LoopType loop_ = LoopType::None;
  int passes_ = 1;
  TweenSpace space_ = TweenSpace::World;
  unsigned axes_ = TweenAxis::All;
  bool relative_ = false, unscaled_ = false, snapping_ = false;
  float jumpPower_ = 0;
  int jumpCount_ = 1;

  std::function<void()> onCompleteFn_;
  std::string onCompleteMethod_;
  std::shared_ptr<TweenTarget> receiver_;

  Values from_{}, to_{};
  int dims_ = 3;
  bool fromGiven_ = false;
  bool started_ = false, done_ = false, forward_ = true;
  float delayLeft_ = 0, elapsed_ = 0, duration_ = 1;
  int passesDone_ = 0;
};

}  // namespace cc
