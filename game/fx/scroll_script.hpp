#pragma once
// Drifts its object along its own x and y axes at speed times direction, every frame.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace cc {

class Registry;

class ScrollScript : public Behaviour {
 public:
  Vec2 speed{3, 0};
  Vec2 direction{-1, 0};

  void update() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
