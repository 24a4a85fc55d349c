#pragma once
// Owns and steps the running tweens. A returned Tween& stays valid until that tween ends; keep
// its id() to kill it later. Tweens created or killed from inside a completion are safe.
// When a tween starts (after its delay) it replaces the running tweens of the same property
// (position, rotation or scale) of its object on any of the same axes, so that two tweens
// never fight over one value.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.hpp"

namespace cc {

class Tweener {
 public:
  Tween& moveTo(std::shared_ptr<TweenTarget> target, Vec3 to);
  // Euler angles in degrees; numbers beyond one turn mean whole turns (-1080 = three turns).
  Tween& rotateTo(std::shared_ptr<TweenTarget> target, Vec3 eulerTo);
  Tween& scaleTo(std::shared_ptr<TweenTarget> target, Vec3 to);
  // Hops to `to` in `jumps` parabolas of height `power` over `seconds`.
  Tween& jumpTo(std::shared_ptr<TweenTarget> target, Vec3 to, float power, int jumps, float seconds);
  // Plain values through a setter; `owner` (may be null) ends the tween when it goes away.
  Tween& value(float from, float to, float seconds, std::function<void(float)> set,
               std::shared_ptr<TweenTarget> owner = nullptr);
  Tween& color(Color from, Color to, float seconds, std::function<void(Color)> set,
               std::shared_ptr<TweenTarget> owner = nullptr);

  // scaledDt drives ordinary tweens (0 while the game is paused), unscaledDt the ones that
  // ignore the time scale.
  void step(float scaledDt, float unscaledDt);

  bool kill(TweenId id);
  // Every tween on the object with that key (its own and value tweens it owns).
  int killAll(const void* targetKey);
  int killAll();

  Tween* find(TweenId id);
  bool isTweening(const void* targetKey) const;
  std::size_t count() const;

 private:
  Tween& add(TweenKind kind, std::shared_ptr<TweenTarget> target);
  void supersede(const Tween& newest);

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::unique_ptr<Tween>> incoming_;  // created while stepping
  bool stepping_ = false;
  TweenId nextId_ = 1;
};

}  // namespace cc
