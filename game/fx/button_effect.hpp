#pragma once
// Swings its object between +5 and -5 degrees about its own z axis, for ever.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class ButtonEffect : public Behaviour {
 public:
  void start() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
