#pragma once
// A hazard or hurdle that sweeps across the face and back at the level's pace: a rolling stone
// in the climb, a log in the descent. Its place is a function of time, so a careful player (and
// the autopilot) can tell when the line above is clear.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class SweepHazard : public Behaviour {
 public:
  float range = 5;     // half the sweep, across the face (x)
  float speedScale = 1;  // times the level's hazard speed
  float phase = 0;     // 0..1 of a full sweep at the scene's start
  float halfWidth = 0.8f;  // of the hazard across the face

  void start() override;
  void update() override;

  // Local x at scene time t for a sweep speed v.
  float offsetAt(double t) const;
  // True while the hazard covers x = 0 at scene time t.
  bool coversLineAt(double t) const;
  float speed() const { return speed_; }

  static void registerType(Registry& reg);

 private:
  float speed_ = 3;
  float baseX_ = 0;
};

}  // namespace cc
