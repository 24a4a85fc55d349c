/*
 * Connects scene objects to the tweener. Each creating call wraps its object in a new
 * ObjectTweenTarget and returns the tween for further chained settings, while update() steps them
 * all once per call.
 */
#include "engine/tween/tween_service.hpp"

#include "engine/core/engine.hpp"
#include "engine/tween/object_tween_target.hpp"

namespace cc {

std::shared_ptr<TweenTarget> TweenService::target(Object& o) { return std::make_shared<ObjectTweenTarget>(o); }

Tween& TweenService::moveTo(Object& o, Vec3 to) { return tweener_.moveTo(target(o), to); }
Tween& TweenService::rotateTo(Object& o, Vec3 eulerTo) { return tweener_.rotateTo(target(o), eulerTo); }
Tween& TweenService::scaleTo(Object& o, Vec3 to) { return tweener_.scaleTo(target(o), to); }

Tween& TweenService::jumpTo(Object& o, Vec3 to, float power, int jumps, float seconds) {
  return tweener_.jumpTo(target(o), to, power, jumps, seconds);
}

Tween& TweenService::value(Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return tweener_.value(from, to, seconds, std::move(set), target(owner));
}

Tween& TweenService::color(Object& owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
  return tweener_.color(from, to, seconds, std::move(set), target(owner));
}

// The object's address is the key that a live ObjectTweenTarget reports, so tweens made through
// separate adapters are all matched.
int TweenService::killAll(Object& o) { return tweener_.killAll(&o); }

void TweenService::update(float dt) {
  (void)dt;  // the clock has both scaled and real time of the frame
  // Both times are passed on because each tween picks its own clock through ignoreTimeScale.
  tweener_.step(engine_.clock().deltaTime, engine_.clock().unscaledDeltaTime);
}

}  // namespace cc
