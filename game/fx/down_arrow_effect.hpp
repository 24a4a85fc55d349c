#pragma once
// Bobs its object 0.2 units down and back on the z = 0 plane, for ever.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class DownArrowEffect : public Behaviour {
 public:
  void start() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
