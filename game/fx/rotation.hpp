#pragma once
// Turns its object from +5 degrees about z to -15000 once (about twelve minutes), then stops.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class Rotation : public Behaviour {
 public:
  void start() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
