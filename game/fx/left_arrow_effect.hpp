#pragma once
// Bobs its object 0.2 units along +x and back on the z = 0 plane, for ever.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class LeftArrowEffect : public Behaviour {
 public:
  void start() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
