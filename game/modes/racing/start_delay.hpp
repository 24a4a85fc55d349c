#pragma once
// What the racers' start behaviours share: a step routine started before the first frame that
// waits a lead and then waitTime seconds of scaled time. The race director releases the vehicle
// once it has waited out.
#include "engine/core/behaviour.hpp"

namespace cc {

class StartDelay : public Behaviour {
 public:
  float waitTime = 0;

  void start() override;
  Routine startVehicle();
  bool waitedOut() const { return waitedOut_; }

 protected:
  explicit StartDelay(float lead) : lead_(lead) {}

 private:
  float lead_;
  bool waitedOut_ = false;
};

}  // namespace cc
