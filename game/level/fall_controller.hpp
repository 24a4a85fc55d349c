#pragma once
// A fall or off-road volume: rights the truck where it is, once per fall.
#include "engine/core/behaviour.hpp"

namespace cc {

class FallController : public Behaviour {
 public:
  void onTriggerEnter(const Contact& contact) override;
  void onTriggerStay(const Contact& contact) override;

 private:
  double truckSeenAt_ = -1;  // physics time the truck was last inside
  int ownReset_ = -1;        // the truck reset this volume started
};

}  // namespace cc
