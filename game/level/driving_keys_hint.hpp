#pragma once
// The first level's hint names the controls of every kind: the keys as they are bound now, the
// arrows, the controller and the on-screen buttons.
#include <array>
#include <string>

#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class DrivingKeysHint : public Behaviour {
 public:
  void start() override;

  // The hint for the driving keys gas, brake, left and right (their labels).
  static std::string textFor(const std::array<std::string, 4>& keys);

  static void registerType(Registry& reg);
};

}  // namespace cc
