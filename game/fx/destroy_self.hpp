#pragma once
// Destroys its object (with its children) a configured time after each enabling; switching the
// object off stops a pending timer.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class destroySelf : public Behaviour {
 public:
  float waitingTimeToHide = 0;

  void onEnable() override { startRoutine(destroyBody()); }
  Routine destroyBody();

  static void registerType(Registry& reg);
};

}  // namespace cc
