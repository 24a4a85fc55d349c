#pragma once
// Registers VehicleController, TrailerHitch, AiDriver, ChaseCamera, TrafficManager and
// TrafficSpawner for scene files and automation.
namespace cc {

class Registry;
void registerVehicleTypes(Registry& reg);

}  // namespace cc
