#pragma once
// Plays its object's animator fade once per activation: "In" off, then on after 2 s, and the
// object switches itself off 2 s later. Activating the object again replays it.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace cc {

class Animator;
class Registry;

class fadingProcess2 : public Behaviour {
 public:
  Ref<Animator> anim;

  void onEnable() override;
  Routine Fading();

  static void registerType(Registry& reg);
};

}  // namespace cc
