#pragma once
// A fuel pump: holds the truck and fills the fuel gauge back up, then locks itself for 20 s.
#include "engine/core/behaviour.hpp"

namespace cc {

class pumpRefillSysystem : public Behaviour {
 public:
  bool IsPetrolFilling = false;
  bool refillAfterSomeTime = false;
  float Distance = 0;  // refill factor; grows per frame and is kept between refills

  void onTriggerEnter(const Contact& contact) override;
  void update() override;
  void fillPetrol() { IsPetrolFilling = true; }
  void makeFillBoolFalse() { refillAfterSomeTime = false; }
};

}  // namespace cc
