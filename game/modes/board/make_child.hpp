#pragma once
// A platform that carries the player: while the player stays in its volume the player is its
// child and moves with it; leaving puts the player back at the top level of the scene.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class makeChild : public Behaviour {
 public:
  void onTriggerStay(const Contact& contact) override;
  void onTriggerExit(const Contact& contact) override;

  static void registerType(Registry& reg);
};

}  // namespace cc
