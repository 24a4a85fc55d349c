#pragma once
// Runs the routine that ends a truck reset, on the controller's object. A reset that restarts
// (the fall volume's) replaces the running routine, so the new one gets its full 2.3 s.
#include "engine/core/behaviour.hpp"

namespace cc {

class gameControler;

class TruckReset : public Behaviour {
 public:
  // The one on the controller's object, added on first use.
  static TruckReset& on(gameControler& gc);
  void restart(Routine routine);
  // How many resets have started: tells one reset from the next.
  int restarts() const { return restarts_; }

 private:
  RoutineHandle running_;
  int restarts_ = 0;
};

}  // namespace cc
