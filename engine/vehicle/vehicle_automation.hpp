#pragma once
// Automation handlers of the vehicle layer.
#include "engine/core/value_codec.hpp"

namespace cc {

class Engine;

// drive {throttle, steer, brake, handbrake?}: the player's vehicle controls (the vehicle on the
// object tagged "Player", else the first flagged as the player's). Missing values are 0.
// Answers {path, speedKmh}; throws AutomationError on a bad request or without a player vehicle.
Json driveCommand(Engine& engine, const Json& request);

}  // namespace cc
