/*
 * Drives a navigation agent along a fixed list of points. update first waits out the delay, then
 * starts the run and moves next_ on as each point comes near, with head sending the agent to the
 * current one. The end of the level or a call to stopFleeing ends the run for good, since stopped_
 * is never cleared.
 */
#include "game/modes/stealth/flee_route.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/nav_agent.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void fleeRoute::start() {
  if (!GameControler.get()) GameControler = engine().findObjectOfType<gameControler>();
  agent_ = object().getComponent<NavAgent>();
  anim_ = object().getComponent<Animator>();
  if (!agent_.get()) engine().log().error("fleeRoute on \"" + object().path() + "\": no navigation agent", "game");
}

void fleeRoute::update() {
  gameControler* gc = GameControler.get();
  NavAgent* a = agent_.get();
  if (!gc || !a || stopped_) return;
  if (gc->gameWin || gc->gameOver || gc->timeOver) {
    stopFleeing();
    return;
  }
  if (!fleeing_) {
    if (!gc->countdown.running()) return;
    // Time counts only in frames where the countdown runs, so a delay of 0 starts the run in the
    // first such frame. An empty route never starts.
    waited_ += engine().clock().deltaTime;
    if (waited_ < delay || route.empty()) return;
    fleeing_ = true;
    a->speed = speed;
    if (Animator* an = anim_.get()) an->setBool("run", true);
    head();
    return;
  }
  a->speed = speed;  // the run state's script slows agents down; a prisoner keeps its pace
  // next_ stops at the last index: with 3 points it goes 0, 1, 2 and stays, so the agent runs
  // right up to the final point instead of turning off 1 m short.
  const bool last = next_ + 1 >= static_cast<int>(route.size());
  if (!last && !a->pathPending() && a->remainingDistance() < 1.0f) {
    ++next_;
    head();
  }
}

void fleeRoute::head() {
  if (NavAgent* a = agent_.get(); a && next_ < static_cast<int>(route.size())) a->setDestination(route[static_cast<std::size_t>(next_)]);
}

void fleeRoute::stopFleeing() {
  if (stopped_) return;
  stopped_ = true;
  fleeing_ = false;
  if (NavAgent* a = agent_.get()) {
    a->resetPath();  // no goal left for the run state's script to send it on to
    a->setStopped(true);
  }
  if (Animator* an = anim_.get()) an->setBool("run", false);
}

}  // namespace cc
