#pragma once
// On a trailer: when the truck couples it, hides the trailer's minimap icon and then records in
// the shared game state that a trailer is coupled (the delivery finish needs it).
#include "engine/core/behaviour.hpp"

namespace cc {

class TrailerCouplingWatch : public Behaviour {
 public:
  void start() override;
  void onDestroy() override;
  // What a coupling to the player's truck does; also called by hand (tests, automation).
  void trailerCoupled();
};

}  // namespace cc
