#pragma once
// The engine's tweens: steps them after the behaviours' frame updates, on scaled time (held
// while the time scale is 0) or, for tweens that ignore it, on real time. Tweens end silently
// when their object is destroyed; completions call methods by name on scene objects.
#include <functional>
#include <memory>

#include "engine/core/service.hpp"
#include "engine/tween/tweener.hpp"

namespace cc {

class Engine;
class Object;

class TweenService : public Service {
 public:
  explicit TweenService(Engine& engine) : engine_(engine) {}

  // World space unless the tween is set to local(); see Tween for the settings.
  Tween& moveTo(Object& o, Vec3 to);
  Tween& rotateTo(Object& o, Vec3 eulerTo);
  Tween& scaleTo(Object& o, Vec3 to);
  Tween& jumpTo(Object& o, Vec3 to, float power, int jumps, float seconds);
  // Values through a setter, bound to an owner object whose destruction ends them.
  Tween& value(Object& owner, float from, float to, float seconds, std::function<void(float)> set);
  Tween& color(Object& owner, Color from, Color to, float seconds, std::function<void(Color)> set);
  // For Tween::onComplete(method, receiver) with another object than the tweened one.
  static std::shared_ptr<TweenTarget> target(Object& o);

  bool kill(TweenId id) { return tweener_.kill(id); }
  int killAll(Object& o);
  bool isTweening(const Object& o) const { return tweener_.isTweening(&o); }
  Tween* find(TweenId id) { return tweener_.find(id); }
  std::size_t count() const { return tweener_.count(); }
  Tweener& tweener() { return tweener_; }

  void update(float dt) override;

 private:
  Engine& engine_;
  Tweener tweener_;
};

}  // namespace cc
