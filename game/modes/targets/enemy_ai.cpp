/*
 * Polls a navigation agent with a routine that starts a fresh copy of itself until the attack
 * begins. The trigger takes two parts: the agent halted and killTarget set, both done by
 * TargetDirector::stalk. TargetDirector::takeDown stops all routines here, which cancels the
 * attack at any of its waits.
 */
#include "game/modes/targets/enemy_ai.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/targets/threat_bar_handler.hpp"

namespace cc {

namespace {
// The parameter's type decides as well as its name, because setBool suits only a Bool; a missing
// controller or parameter counts as no.
bool holdsOnIdleFlag(const Animator& an) {
  const AnimatorController* c = an.controller();
  const int i = c ? c->parameterIndex("idle") : -1;
  return i >= 0 && c->parameters[static_cast<std::size_t>(i)].type == AnimParamType::Bool;
}
}  // namespace

void enemyAI::start() {
  stop = false;
  killTarget = false;
  GameControler = engine().findObjectOfType<gameControler>();
  agent = object().getComponent<NavAgent>();
  anim = object().getComponent<Animator>();
  beginCheck();
}

Routine enemyAI::checkAgentStopped() {
  co_await waitSeconds(1);
  NavAgent* a = agent.get();
  if (a && a->isStopped() && killTarget) {
    stop = true;
    // A killer's controller holds still on its "idle" flag; a runner's (the crowd's) counts its
    // idles and is already back in them once halted.
    if (Animator* an = anim.get(); an && holdsOnIdleFlag(*an)) an->setBool("idle", true);
    co_await waitSeconds(engine().random().range(4.0f, 9.0f));
    // The target may be dead after the 4 to 9 seconds of idling, so this is tested after the wait.
    if (GameManager::Instance().targetDead || !object().getComponent<threatBarHandler>()) co_return;
    startRoutine(attackTarget());
    co_return;
  }
  // The flag keeps the message to one, although the polling goes on.
  if (!a && !reportedNoAgent_) {
    reportedNoAgent_ = true;
    engine().log().error("enemyAI on \"" + object().path() + "\": no navigation agent to watch", "game");
  }
  if (!stop) beginCheck();
}

Routine enemyAI::attackTarget() {
  gameControler* gc = GameControler.get();
  if (gc) gc->hideControls();
  if (Object* knife = engine().scene().findWithTag("knife")) {
    if (auto* r = knife->getComponent<MeshRenderer>()) r->setEnabled(true);
  } else {
    engine().log().error("enemyAI: the scene has no object tagged \"knife\"", "game");
  }
  if (gc) {
    // Hiding the player also makes TargetDirector::running false, so no shot lands during the
    // stab.
    if (Object* p = gc->gamePlayer.get()) p->setActive(false);
  }
  co_await waitSeconds(1.5);
  // TargetDirector::stalk reads this flag to move the killer in; the loss follows 1.5 seconds
  // later.
  if (Animator* an = anim.get()) an->setBool("attack", true);
  co_await waitSeconds(0.5);
  co_await waitSeconds(1);
  if ((gc = GameControler.get())) {
    gc->gameOver = true;
    gc->setLossReason(LossReason::TargetKilled);
    gc->gameOverFunc();
  }
}

}  // namespace cc
