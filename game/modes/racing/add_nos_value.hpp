#pragma once
// A nitro pickup: the player's vehicle (any collider under a root tagged "Player") collects it
// once, with the collect sound; anything else leaves it in place. nosvalue is the amount the
// race grants (see NitroBoost).
#include "engine/core/behaviour.hpp"

namespace cc {

class AddNosValue : public Behaviour {
 public:
  float nosvalue = 0;

  void onTriggerEnter(const Contact& contact) override;
};

// The bike's pickup: the same rules.
class addbikeNos : public AddNosValue {};

}  // namespace cc
