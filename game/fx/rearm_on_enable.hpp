#pragma once
// Switches named behaviours of its object back on whenever the object is switched on, so an
// effect that ends by disabling itself (a fade) plays again on the next activation.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class RearmOnEnable : public Behaviour {
 public:
  std::vector<std::string> behaviours;

  void onEnable() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
