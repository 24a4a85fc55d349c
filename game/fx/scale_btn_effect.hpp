#pragma once
// Breathes its object's x and y scale up to 1.1 and back on every enabling. A re-enable restarts
// the breath from the scale it first had, so repeated shows do not drift or stack tweens.
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace cc {

class Registry;

class ScaleBtnEffect : public Behaviour {
 public:
  void onEnable() override;

  static void registerType(Registry& reg);

 private:
  std::optional<Vec3> restScale_;
  TweenId tween_ = 0;
};

}  // namespace cc
