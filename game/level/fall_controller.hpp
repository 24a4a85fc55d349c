#pragma once
// A fall or off-road volume: rights the truck where it is.
#include "engine/core/behaviour.hpp"

namespace cc {

class FallController : public Behaviour {
 public:
  void onTriggerEnter(const Contact& contact) override;
};

}  // namespace cc
