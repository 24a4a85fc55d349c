#pragma once
// A guard walking its round on the navigation mesh: the patrol points in turn, never the one it
// has just left, without braking at each point.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class NavAgent;
class gameControler;

class prisonerPatroling : public Behaviour {
 public:
  int destPoint = 0;
  int lastPoint = 0;
  Ref<NavAgent> agent;
  Ref<gameControler> GameControler;
  std::vector<Ref<Object>> points;  // the round, configured

  void start() override;
  void update() override;
  void GotoNextPoint();
};

}  // namespace cc
