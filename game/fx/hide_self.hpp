#pragma once
// Hides its object a set time after each enabling; a power-up effect (tag "particles") that ends
// also ends the sped-up power mode, unless the level is decided or paused.
#include "engine/core/behaviour.hpp"
#include "engine/core/routine.hpp"

namespace cc {

class Registry;

class hideSelf : public Behaviour {
 public:
  float waitingTimeToHide = 1;

  void onEnable() override;
  Routine destroyBody();

  static void registerType(Registry& reg);
};

}  // namespace cc
