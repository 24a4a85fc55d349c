#pragma once
// The autopilot's driver for a race: follows the racing line of the scene's race director with
// the player's car, as fast as each bend ahead allows, and holds still before the start and
// after the finish.
#include <cstddef>
#include <vector>

#include "engine/core/ref.hpp"

namespace cc {

class Engine;
class Object;
class RaceDirector;
class VehicleController;

class RaceAutopilot {
 public:
  float lateralAccel = 8.5f;  // m/s^2 it dares in bends
  float brakeDecel = 7;       // m/s^2 it plans for slowing into them

  // True when the current scene holds a race (then the career autopilot stays out of it).
  bool inRace(Engine& engine);
  // One physics step of driving; false when there is no race to drive.
  bool step(Engine& engine);

 private:
  float plannedSpeed(const RaceDirector& d, float s, float topKmh) const;
  // Metres right of the racing line to aim at: toward a nitro canister a little way ahead.
  float laneFor(const RaceDirector& d, float s);
  Ref<RaceDirector> director_;
  const void* sceneKey_ = nullptr;
  std::size_t hint_ = 0;
  float stuck_ = 0, reversing_ = 0;
  std::vector<Ref<Object>> pickups_;
};

}  // namespace cc
