/*
 * Plays one tween described by the component's fields. play() validates the fields, asks
 * TweenService for a tween of the right kind and copies the settings onto it; stop() and
 * isPlaying() reach it later through its id. The id is kept rather than a pointer because the
 * tweener deletes a tween once it has ended.
 */
#include "engine/tween/tween_player.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween_service.hpp"

namespace cc {

// Repeats are harmless: "xxz" gives 1 | 4 = 5. An empty string and one with a foreign character
// both give 0, which check() reports as an error.
unsigned TweenPlayer::axisMask(const std::string& axes) {
  unsigned m = 0;
  for (char c : axes) {
    if (c == 'x' || c == 'X') m |= TweenAxis::X;
    else if (c == 'y' || c == 'Y') m |= TweenAxis::Y;
    else if (c == 'z' || c == 'Z') m |= TweenAxis::Z;
    else return 0;
  }
  return m;
}

std::string TweenPlayer::check() const {
  auto in = [](auto v, auto last) { return static_cast<int>(v) >= 0 && static_cast<int>(v) <= static_cast<int>(last); };
  // Jump is the last kind accepted, which shuts out Value: it needs a setter that these fields
  // cannot supply.
  if (!in(kind, TweenKind::Jump)) return "kind: move, rotate, scale or jump";
  if (!in(loop, LoopType::Restart)) return "loop: none, pingPong or restart";
  if (!in(space, TweenSpace::Local)) return "space: world or local";
  if (!in(ease, Ease::InOutBounce)) return "ease: not a known curve";
  if (axisMask(axes) == 0) return "axes: \"" + axes + "\" is not a set of x, y and z";
  if (jumps < 1) return "jumps: at least 1";
  return {};
}

void TweenPlayer::start() {
  if (playOnStart) play();
}

void TweenPlayer::onDestroy() { stop(); }

void TweenPlayer::play() {
  auto* svc = engine().service<TweenService>();
  if (!svc) {
    engine().log().error("TweenPlayer on \"" + object().path() + "\": no tween service", "tween");
    return;
  }
  // Comes before the check, so a call with bad fields still ends the earlier tween.
  stop();
  if (!check().empty()) {
    engine().log().error("TweenPlayer on \"" + object().path() + "\": " + check(), "tween");
    return;
  }
  Tween* t = nullptr;
  switch (kind) {
    case TweenKind::Move: t = &svc->moveTo(object(), target); break;
    case TweenKind::Rotate: t = &svc->rotateTo(object(), target); break;
    case TweenKind::Scale: t = &svc->scaleTo(object(), target); break;
    case TweenKind::Jump: t = &svc->jumpTo(object(), target, jumpPower, jumps, time); break;
    case TweenKind::Value: break;
  }
  if (!t) return;
  t->time(time).delay(delay).ease(ease).loop(loop, loops).space(space).axes(axisMask(axes));
  t->relative(relative).ignoreTimeScale(ignoreTimeScale);
  // A speed above 0 replaces the duration set from time when the tween begins.
  if (speed > 0) t->speed(speed);
  if (!onComplete.empty()) t->onComplete(onComplete);
  tween_ = t->id();
}

// An id of 0 means no tween. Killing an id whose tween has already ended does nothing.
void TweenPlayer::stop() {
  if (!tween_) return;
  if (auto* svc = engine().service<TweenService>()) svc->kill(tween_);
  tween_ = 0;
}

bool TweenPlayer::isPlaying() const {
  auto* svc = engine().service<TweenService>();
  return tween_ && svc && svc->find(tween_);
}

}  // namespace cc
