#pragma once
// What a tween animates: an adapter over a scene object's transform (or any stand-in), so the
// stepping logic does not depend on the object model.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace cc {

enum class TweenSpace { World, Local };
std::span<const std::string_view> enumNames(TweenSpace);  // "world", "local"

class TweenTarget {
 public:
  virtual ~TweenTarget() = default;
  // False once the object is gone: its tweens end silently.
  virtual bool alive() const = 0;
  // Identity used by kill-by-object; two adapters of one object return the same key.
  virtual const void* key() const = 0;

  virtual Vec3 position(TweenSpace space) const = 0;
  virtual void setPosition(TweenSpace space, Vec3 p) = 0;
  virtual Vec3 eulerAngles(TweenSpace space) const = 0;
  virtual void setEulerAngles(TweenSpace space, Vec3 degrees) = 0;
  virtual Vec3 localScale() const = 0;
  virtual void setLocalScale(Vec3 s) = 0;

  // Completion by method name; false when the object has no such method.
  virtual bool callMethod(const std::string& method) = 0;
};

}  // namespace cc
