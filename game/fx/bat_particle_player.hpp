#pragma once
// A trigger that switches on its first child (an effect) whenever the player passes through.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class BatParticlePlayer : public Behaviour {
 public:
  void onTriggerEnter(const Contact& c) override;

  static void registerType(Registry& reg);
};

}  // namespace cc
