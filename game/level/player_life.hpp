#pragma once
// On the truck: a police car ramming it costs a life; the third hit loses the level. After a hit
// further hits are ignored for 10 s.
#include "engine/core/behaviour.hpp"

namespace cc {

class PlayerLife : public Behaviour {
 public:
  void onCollisionEnter(const Contact& contact) override;
  void GameOver();
  void resetTruckHit();
};

}  // namespace cc
