#pragma once
// Spins its object three turns backwards and starts over, for ever: slowly about y for a bomb or a
// helicopter camera, about z for anything else.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class LoopRotate : public Behaviour {
 public:
  void start() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
