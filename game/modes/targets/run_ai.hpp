#pragma once
// A runner: chases an object across the navigation mesh, aiming at where it is each physics step.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class NavAgent;
class gameControler;

class runAI : public Behaviour {
 public:
  Ref<Object> targetToFollew;
  Ref<NavAgent> agent;
  Ref<gameControler> GameControler;
  bool check = false;

  void start() override;
  void fixedUpdate() override;
};

}  // namespace cc
