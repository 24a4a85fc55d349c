/*
 * Ties animation states to navigation and AI components on the same object. Lying down switches
 * enemyAI off and stops the agent; running switches both on again. Components are looked up on
 * each call, and an object lacking one is simply passed over.
 */
#include "game/modes/stealth/state_checkers.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/nav_agent.hpp"
#include "game/modes/targets/enemy_ai.hpp"
#include "game/modes/targets/run_ai.hpp"

namespace cc {

namespace {

void setEnemy(Object& o, bool on) {
  if (auto* e = o.getComponent<enemyAI>()) e->setEnabled(on);
}

void halt(Object& o) {
  if (auto* a = o.getComponent<NavAgent>()) a->setStopped(true);
}

void runAgain(Object& o) {
  if (auto* a = o.getComponent<NavAgent>()) {
    a->setStopped(false);
    // Overwrites whatever speed was set before, so a script wanting another pace has to set it
    // again, as fleeRoute does in its update.
    a->speed = 2;
  }
}

}  // namespace

void stateMachineBehavior::onStateMachineEnter(Animator& animator, int) {
  // Both ends are included, so idle takes one of five values, 0 to 4.
  animator.setInteger("idle", animator.engine().random().rangeInclusive(0, 4));
}

void statechecker::onStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  Object& o = animator.object();
  if (auto* a = o.getComponent<NavAgent>()) a->setEnabled(true);
  if (auto* r = o.getComponent<runAI>()) r->setEnabled(true);
}

void statechecker2::onStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  Object& o = animator.object();
  // The state is read by name from layer 0, not from the arguments, so these strings must match
  // the state names in the animator.
  if (animator.currentStateName(0) == "layDown") {
    setEnemy(o, false);
    halt(o);
  }
  if (animator.currentStateName(0) == "run") {
    setEnemy(o, true);
    runAgain(o);
  }
  if (animator.currentStateName(0) == "layDown1") {
    setEnemy(o, false);
    halt(o);
  }
}

// Repeats the run setup on every update, so an agent stopped by other code is set moving again
// while the state lasts.
void statechecker2::onStateUpdate(Animator& animator, const AnimatorStateInfo&, int) {
  if (animator.currentStateName(0) != "run") return;
  setEnemy(animator.object(), true);
  runAgain(animator.object());
}

// Unlike statechecker2, it leaves enemyAI as it is.
void statechecker3::onStateUpdate(Animator& animator, const AnimatorStateInfo&, int) {
  if (animator.currentStateName(0) == "run") runAgain(animator.object());
}

void registerStateCheckers(StateBehaviourTypes& types) {
  types.add<stateMachineBehavior>("stateMachineBehavior");
  types.add<statechecker>("statechecker");
  types.add<statechecker2>("statechecker2");
  types.add<statechecker3>("statechecker3");
}

}  // namespace cc
