#pragma once
// A danger zone: the controller's warning shows while the truck is inside.
#include "engine/core/behaviour.hpp"

namespace cc {

class redZoneAlert : public Behaviour {
 public:
  void onTriggerEnter(const Contact& contact) override;
  void onTriggerExit(const Contact& contact) override;
};

}  // namespace cc
