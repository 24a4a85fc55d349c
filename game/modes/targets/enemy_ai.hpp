#pragma once
// A killer: watches its navigation agent once a second; once the agent has been halted next to
// its target (killTarget), it idles a while, shows the knife, takes the player away and ends
// the level with its attack.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Animator;
class NavAgent;
class gameControler;

class enemyAI : public Behaviour {
 public:
  Ref<gameControler> GameControler;
  Ref<NavAgent> agent;
  Ref<Animator> anim;
  bool stop = false;        // the attack has begun: no more checks
  bool killTarget = false;  // set by the mode once the killer halts next to its target

  void start() override;
  Routine checkAgentStopped();
  void beginCheck() { startRoutine(checkAgentStopped()); }

 private:
  Routine attackTarget();
  bool reportedNoAgent_ = false;
};

}  // namespace cc
