#pragma once
// How the player's truck answers the keys, measured the way a player drives it: the career
// level is loaded headless and the arrow keys and Space are pressed through the input, so the
// keyboard path, the truck preset, the garage figures and the chase camera are all in the loop.
// Each run starts from the level's start point, straight, at the cruising speed.
#include <string>

#include "engine/core/value_codec.hpp"

namespace cc {

class Engine;

struct HandlingFigures {
  std::string truckName;
  int truckCount = 0;          // garage trucks in the level's table
  float tapSpeedKmh = 0;       // speed when the steering key went down
  float tapSeconds = 0;        // how long it was held
  float headingAtReleaseDeg = 0, headingAtRestDeg = 0;
  float releaseShare = 0;      // the part of the whole turn made while the key was held
  float liftOffDecelKmhPerS = 0;   // mean over the first two seconds off the throttle
  float brakeDistanceM = 0;    // full brake from the cruising speed to a halt
  float cameraLagS = 0;        // how long the camera's heading trails the truck's after the tap
  std::string error;
  Json toJson() const;
};

// Loads the career scene at `level` with garage truck `truck` and measures. `cruiseKmh` is the
// speed of the tap and the brake and lift-off runs. Leaves the scene loaded.
HandlingFigures runHandlingCheck(Engine& engine, int truck = 0, float cruiseKmh = 35, float tapSeconds = 0.3f, int level = 1);

}  // namespace cc
