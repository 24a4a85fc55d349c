#pragma once
// Narrows its object's x scale to 0.98 and back, for ever.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class ArrowEffect : public Behaviour {
 public:
  void start() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
