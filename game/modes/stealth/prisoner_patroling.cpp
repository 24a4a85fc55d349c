/*
 * Walks an agent round a closed list of points. start picks the first goal, and update calls
 * GotoNextPoint again whenever less than 0.5 m remains and no path is pending.
 */
#include "game/modes/stealth/prisoner_patroling.hpp"

#include "engine/core/engine.hpp"
#include "engine/nav/nav_agent.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void prisonerPatroling::start() {
  GameControler = engine().findObjectOfType<gameControler>();
  agent = object().getComponent<NavAgent>();
  if (NavAgent* a = agent.get()) {
    a->autoBraking = false;
  } else {
    engine().log().error("prisonerPatroling on \"" + object().path() + "\": no navigation agent", "game");
  }
  GotoNextPoint();
}

void prisonerPatroling::update() {
  NavAgent* a = agent.get();
  if (a && !a->pathPending() && a->remainingDistance() < 0.5f) GotoNextPoint();
}

void prisonerPatroling::GotoNextPoint() {
  // destPoint is advanced before use, so from its default of 0 a round of 3 points is walked 1, 2,
  // 0.
  if (destPoint != lastPoint) lastPoint = destPoint;
  const int n = static_cast<int>(points.size());
  if (n == 0) return;
  // The next point of the round; with a single point the guard keeps to it.
  int next = (destPoint + 1) % n;
  if (next == lastPoint && n > 1) next = (next + 1) % n;
  // The remainder of a negative destPoint can be negative: -3 with 3 points gives -2, which would
  // index outside the list.
  if (next < 0) next = 0;
  destPoint = next;
  Object* p = points[static_cast<std::size_t>(destPoint)].get();
  NavAgent* a = agent.get();
  if (p && a) a->setDestination(p->transform().position());
}

}  // namespace cc
