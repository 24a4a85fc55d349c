#pragma once
// Scripts on the states of the people's animation controllers: a random idle pick, and the
// checkers that switch the navigation agent, the enemy's watch and the runner's chase on and off
// as the animation moves between lying down and running.
#include "engine/anim/state_behaviour.hpp"

namespace cc {

class StateBehaviourTypes;

// Picks one of the five idle animations each time its sub-state machine is entered.
class stateMachineBehavior : public StateBehaviour {
 public:
  void onStateMachineEnter(Animator& animator, int layer) override;
};

// Entering its state lets the character move and chase again.
class statechecker : public StateBehaviour {
 public:
  void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

// Lying down halts the enemy; running lets it move and watch again.
class statechecker2 : public StateBehaviour {
 public:
  void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

// Running lets the agent move; the enemy's watch is left alone.
class statechecker3 : public StateBehaviour {
 public:
  void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

void registerStateCheckers(StateBehaviourTypes& types);

}  // namespace cc
