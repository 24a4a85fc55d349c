#pragma once
// A prisoner (or the companion) on the run: once the level starts (and its delay has passed) it
// runs through the points of its route in order; the last one lies in the escape gate.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Animator;
class NavAgent;
class gameControler;

class fleeRoute : public Behaviour {
 public:
  std::vector<Vec3> route;
  float delay = 0;     // seconds after the level starts
  float speed = 3;     // metres per second on the run
  Ref<gameControler> GameControler;

  void start() override;
  void update() override;
  // Caught: it stops and goes down.
  void stopFleeing();

  bool fleeing() const { return fleeing_; }
  bool stopped() const { return stopped_; }
  int nextPoint() const { return next_; }

 private:
  void head();
  Ref<NavAgent> agent_;
  Ref<Animator> anim_;
  float waited_ = 0;
  int next_ = 0;
  bool fleeing_ = false;
  bool stopped_ = false;
};

}  // namespace cc
