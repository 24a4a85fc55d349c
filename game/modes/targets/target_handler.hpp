#pragma once
// A killer's target: a knife reaching it plays its death and loses the level.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;

class targetHandler : public Behaviour {
 public:
  Ref<gameControler> GameControler;

  void start() override;
  void onTriggerEnter(const Contact& contact) override;
  void TargetKilledByKiller();
};

}  // namespace cc
