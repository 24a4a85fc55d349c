#pragma once
// The climb played as a careful player would, through the same controls a player has: push
// while the line above is clear of rolling stones (or a power-up lasts), keep pushing at a
// breakable wall and through snow, and on the way down brake above each log until it has
// passed, then brake once more past the lower mark for the safe landing.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"

namespace cc {

class Engine;
class ClimbControls;
class ClimbCharacter;
class ClimbCourse;
class SweepHazard;

class ClimbAutopilot {
 public:
  // One frame of decisions; returns the phase ("climbing", "waiting", "descending", "braking",
  // "done").
  const std::string& drive(Engine& engine);

  float hopMargin = 0.8f;   // units around a stone's band counted as its reach
  float lookAhead = 2.1f;   // times the hop time a stone must stay off the line
  float patience = 8;       // seconds of waiting before a push anyway

 private:
  bool stoneAhead(Engine& engine, const ClimbCharacter& c, float y) const;
  bool logAhead(Engine& engine, float y, float vy) const;
  bool holdIsSafe(Engine& engine, float y) const;
  std::string phase_ = "waiting";
  bool latched_ = false;
  float waited_ = 0;
  Ref<ClimbCourse> cachedFor_;  // a new scene's course is a new object
  std::vector<Ref<SweepHazard>> sweepers_;
  Ref<ClimbControls> controls_;
};

}  // namespace cc
