#include "game/modes/targets/run_ai.hpp"

#include "engine/core/engine.hpp"
#include "engine/nav/nav_agent.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void runAI::start() {
  check = false;
  GameControler = engine().findObjectOfType<gameControler>();
  agent = object().getComponent<NavAgent>();
}

void runAI::fixedUpdate() {
  NavAgent* a = agent.get();
  Object* t = targetToFollew.get();
  if (!a || !t) return;
  // Only a real move asks for a new path: the crowd replans on every call.
  const Vec3 p = t->transform().position();
  if (a->hasPath() && (a->destination() - p).length() < 0.05f) return;
  a->setDestination(p);
}

}  // namespace cc
