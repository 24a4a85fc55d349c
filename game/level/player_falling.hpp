#pragma once
// On a character: forwards its animation event to the controller's stop-falling hook.
#include "engine/core/behaviour.hpp"

namespace cc {

class PlayerFalling : public Behaviour {
 public:
  void playerFalling();
};

}  // namespace cc
