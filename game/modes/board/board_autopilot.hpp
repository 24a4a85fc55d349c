#pragma once
// Rides the board course by itself while the autopilot is on (--autopilot, the automation command
// "autopilot"): jumps to start, then rides the level's route at under the crash speed, waiting for
// each ferry at its dock, riding it across and getting off at the far end.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class BoardCourseBuilder;
class BoardInput;
class ballControlScript;
class myBallScript;
class Registry;

class BoardAutopilot : public Behaviour {
 public:
  float cruiseSpeed = 4.5f;  // under the crash speed of 6, so a scrape is no crash
  Ref<BoardCourseBuilder> course;

  void start() override;
  void fixedUpdate() override;

  // "off", "waiting", "riding", "ferry-wait", "boarding", "carried", "done".
  const std::string& phase() const { return phase_; }
  int stop() const { return stop_; }

  static void registerType(Registry& reg);

 private:
  void steerTo(Vec3 target, float speed);
  void hold();

  Ref<ballControlScript> control_;
  Ref<myBallScript> ball_;
  Ref<BoardInput> input_;
  std::string phase_ = "off";
  int stop_ = 0;
  int lastRespawnCount_ = 0;
};

}  // namespace cc
