#pragma once
// The visible board and its rider, built on this object when it wakes: the board the player chose
// (gunNum 1 to 3, its own look) under the feet of a character. Put it on the object that follows
// the ball (followBallPos); the stealth yard uses the same rider.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;

class BoardRider : public Behaviour {
 public:
  int look = 0;              // the character's look
  int board = -1;            // board look 0..2; -1 takes the chosen board (gunNum)
  float footHeight = -0.45f; // board bottom below the followed centre (the ball's radius)

  void awake() override;
  void lateUpdate() override;
  int boardLook() const;

  static void registerType(Registry& reg);

 private:
  Ref<Object> figure_;
  float lastYaw_ = 0;
  float lean_ = 0;
};

}  // namespace cc
