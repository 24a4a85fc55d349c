#pragma once
// An onlooker: keeps turning about its vertical axis to face the player while the level runs.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Animator;
class gameControler;

class publicDetect : public Behaviour {
 public:
  Ref<Animator> chAnim;
  Ref<gameControler> GameControler;

  void start() override;
  void update() override;
};

}  // namespace cc
