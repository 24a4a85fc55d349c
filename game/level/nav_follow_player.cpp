#include "game/level/nav_follow_player.hpp"

#include "engine/core/engine.hpp"
#include "engine/nav/nav_agent.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

namespace {
// A truck beside the road is followed to the road's nearest point; one brought back from
// further away is met where it is set down.
constexpr float kGoalSearch = 60;
}  // namespace

void NavFollowPlayer::start() {
  agent = object().getComponent<NavAgent>();
  if (Object* pos = engine().findByName("TruckPos", true)) {
    transform().setPosition(pos->transform().position());
    if (NavAgent* a = agent.get()) a->warp(pos->transform().position());
  }
}

void NavFollowPlayer::update() {
  NavAgent* a = agent.get();
  gameControler* gc = levelController();
  if (!a || !gc) return;
  if (gc->gameOver || gc->gameWin) {
    if (!a->isStopped()) a->setStopped(true);
    return;
  }
  Object* truck = truckObject(*gc);
  if (!truck) return;
  const Vec3 goal = truck->transform().position();
  // Planning again only when the truck has moved keeps an idle frame cheap.
  if (!haveGoal_ || (goal - lastGoal_).sqrLength() > 0.25f * 0.25f) {
    haveGoal_ = a->setDestinationNear(goal, kGoalSearch);
    lastGoal_ = goal;
  }
}

}  // namespace cc
