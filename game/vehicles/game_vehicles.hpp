#pragma once
// The game's vehicles in the engine's preset catalogue: "truck" (the player's tractor, the
// default), "car" (traffic), "police" (chasers) and "trailer" (the default trailer). To add one:
// write its settings here and add it to registerGameVehicles; installGame calls it.
#include "engine/vehicle/vehicle_settings.hpp"

namespace cc {

class VehiclePresets;

namespace vehicles {
VehicleSettings truck();
VehicleSettings car();
VehicleSettings police();
VehicleSettings trailer();
}  // namespace vehicles

void registerGameVehicles(VehiclePresets& presets);

}  // namespace cc
