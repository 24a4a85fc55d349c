#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>

namespace cc {
namespace {

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Start angle for a rotation to `target`. Within one turn, the reading nearest the target, so
// the tween takes the short way (355 to 5 covers 10 degrees); beyond one turn the target means
// whole turns (-1080: three) from the reading taken in (-180, 180].
float startAngle(float reading, float target) {
  float a = std::fmod(reading, 360.0f);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  if (std::fabs(target) > 360) return a;
  return a + 360.0f * std::round((target - a) / 360.0f);
}

constexpr std::string_view kLoopNames[] = {"none", "pingPong", "restart"};
constexpr std::string_view kSpaceNames[] = {"world", "local"};
constexpr std::string_view kKindNames[] = {"move", "rotate", "scale", "jump", "value"};

}  // namespace

std::span<const std::string_view> enumNames(LoopType) { return kLoopNames; }
std::span<const std::string_view> enumNames(TweenSpace) { return kSpaceNames; }
std::span<const std::string_view> enumNames(TweenKind) { return kKindNames; }

Tween::Tween(TweenId id, TweenKind kind, std::shared_ptr<TweenTarget> target)
    : id_(id), kind_(kind), target_(std::move(target)) {}

Tween& Tween::time(float seconds) { time_ = std::max(0.0f, finiteOr(seconds, 0)); return *this; }
Tween& Tween::speed(float unitsPerSecond) { speed_ = std::max(0.0f, finiteOr(unitsPerSecond, 0)); return *this; }
Tween& Tween::delay(float seconds) {
  delay_ = std::max(0.0f, finiteOr(seconds, 0));
  if (!started_) delayLeft_ = delay_;
  return *this;
}
Tween& Tween::ease(Ease e) { ease_ = e; return *this; }
Tween& Tween::loop(LoopType type, int passes) {
  loop_ = type;
  passes_ = type == LoopType::None ? 1 : (passes < 0 ? -1 : std::max(1, passes));
  return *this;
}
Tween& Tween::space(TweenSpace s) { space_ = s; return *this; }
Tween& Tween::axes(unsigned mask) { axes_ = mask & TweenAxis::All; return *this; }
Tween& Tween::relative(bool on) { relative_ = on; return *this; }
Tween& Tween::ignoreTimeScale(bool on) { unscaled_ = on; return *this; }
Tween& Tween::snapping(bool on) { snapping_ = on; return *this; }
Tween& Tween::onComplete(std::function<void()> fn) { onCompleteFn_ = std::move(fn); return *this; }
Tween& Tween::onComplete(std::string method) { return onComplete(std::move(method), target_); }
Tween& Tween::onComplete(std::string method, std::shared_ptr<TweenTarget> receiver) {
  onCompleteMethod_ = std::move(method);
  receiver_ = std::move(receiver);
  return *this;
}

Tween::Values Tween::read() const {
  Values v{};
  if (!target_) return v;
  Vec3 r;
  switch (kind_) {
    case TweenKind::Move:
    case TweenKind::Jump: r = target_->position(space_); break;
    case TweenKind::Rotate: r = target_->eulerAngles(space_); break;
    case TweenKind::Scale: r = target_->localScale(); break;
    case TweenKind::Value: return v;
  }
  return {r.x, r.y, r.z, 0};
}

void Tween::write(const Values& v) {
  if (kind_ == TweenKind::Value) {
    if (setter_) setter_(v);
    return;
  }
  if (!target_) return;
  Vec3 w{v[0], v[1], v[2]};
  if (kind_ == TweenKind::Rotate) {
    // Axes outside the mask keep their start reading: re-reading Euler angles from a rotation
    // can come back in another, equivalent form.
    target_->setEulerAngles(space_, w);
    return;
  }
  if (axes_ != TweenAxis::All && kind_ != TweenKind::Jump) {
    // Free axes follow whatever else moves the object meanwhile.
    Values cur = read();
    if (!(axes_ & TweenAxis::X)) w.x = cur[0];
    if (!(axes_ & TweenAxis::Y)) w.y = cur[1];
    if (!(axes_ & TweenAxis::Z)) w.z = cur[2];
  }
  if (snapping_ && kind_ != TweenKind::Scale && kind_ != TweenKind::Rotate) {
    w = {std::round(w.x), std::round(w.y), std::round(w.z)};
  }
  if (kind_ == TweenKind::Scale) target_->setLocalScale(w);
  else target_->setPosition(space_, w);
}

void Tween::begin() {
  started_ = true;
  if (!fromGiven_) from_ = read();
  if (kind_ == TweenKind::Rotate) {
    for (size_t i = 0; i < 3; ++i) from_[i] = startAngle(from_[i], relative_ ? from_[i] : to_[i]);
  }
  Values target = to_;
  for (int i = 0; i < dims_; ++i) {
    auto k = static_cast<size_t>(i);
    bool animated = kind_ == TweenKind::Value || kind_ == TweenKind::Jump || (axes_ & (1u << i));
    if (!animated) target[k] = from_[k];
    else if (relative_) target[k] = from_[k] + to_[k];
  }
  to_ = target;
  duration_ = time_;
  if (speed_ > 0) {
    float d2 = 0;
    for (int i = 0; i < dims_; ++i) {
      auto k = static_cast<size_t>(i);
      d2 += (to_[k] - from_[k]) * (to_[k] - from_[k]);
    }
    duration_ = std::sqrt(d2) / speed_;
  }
}

void Tween::apply(float passTime) {
  float t = forward_ ? passTime : 1 - passTime;
  float p = evaluateEase(ease_, t);
  Values v{};
  for (int i = 0; i < dims_; ++i) {
    auto k = static_cast<size_t>(i);
    v[k] = from_[k] + (to_[k] - from_[k]) * p;
  }
  if (kind_ == TweenKind::Jump) {
    // A parabola of height jumpPower per hop, on raw time so each hop lands on the ground line.
    float u = clamp01(t) * static_cast<float>(jumpCount_);
    float f = u - std::floor(u);
    if (u >= static_cast<float>(jumpCount_)) f = 0;
    v[1] += jumpPower_ * 4 * f * (1 - f);
  }
  write(v);
}

void Tween::complete() {
  done_ = true;
  // Copies: the callbacks may start or kill tweens, or destroy objects.
  auto fn = onCompleteFn_;
  auto method = onCompleteMethod_;
  auto receiver = receiver_;
  if (fn) fn();
  if (!method.empty() && receiver && receiver->alive()) receiver->callMethod(method);
}

bool Tween::advance(float dt) {
  if (done_) return false;
  if (!targetAlive()) { done_ = true; return false; }
  dt = std::max(0.0f, finiteOr(dt, 0));
  if (!started_) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return true;
    dt = -delayLeft_;
    delayLeft_ = 0;
    begin();
  }
  if (duration_ <= 0) {
    // Nothing to cover: land on the end and stop, loops or not.
    forward_ = true;
    apply(1);
    complete();
    return false;
  }
  elapsed_ += dt;
  if (elapsed_ >= duration_) {
    // Whole passes at once, so a long frame cannot spin here; a count beyond any integer (a
    // tiny duration) is held at 2^62, which no loop can tell apart.
    auto whole = static_cast<long long>(std::min(static_cast<double>(elapsed_) / duration_, 4.6e18));
    long long left = passes_ < 0 ? whole : std::min<long long>(whole, passes_ - passesDone_);
    if (passes_ >= 0 && passesDone_ + left >= passes_) {
      if (loop_ == LoopType::PingPong && (left - 1) % 2 == 1) forward_ = !forward_;
      passesDone_ = passes_;
      apply(1);
      complete();
      return false;
    }
    passesDone_ = static_cast<int>(std::min<long long>(passesDone_ + left, 1 << 30));
    elapsed_ -= static_cast<float>(whole) * duration_;
    if (elapsed_ < 0) elapsed_ = 0;
    if (elapsed_ >= duration_) elapsed_ = std::fmod(elapsed_, duration_);  // the count was held
    if (loop_ == LoopType::PingPong && whole % 2 == 1) forward_ = !forward_;
  }
  apply(elapsed_ / duration_);
  return true;
}

}  // namespace cc
