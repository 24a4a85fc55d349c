#pragma once
// The escape gate: a fleeing prisoner ("run") or its companion reaching it loses the level 6 s
// later, with the gate's first child (the escape sign) shown at once.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;

class prisonEscapeChecker : public Behaviour {
 public:
  Ref<gameControler> GameControler;

  void start() override;
  void onTriggerEnter(const Contact& contact) override;
  void gameOver();
};

}  // namespace cc
