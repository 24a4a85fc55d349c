#pragma once
// Keeps track of the live vehicle controllers (the tractors trailers look for, the player's
// vehicle for automation) and the path source AI drivers plan over (the navigation layer or the
// game sets it).
#include <vector>

#include "engine/core/service.hpp"
#include "engine/vehicle/driving_ai.hpp"
#include "engine/vehicle/vehicle_presets.hpp"

namespace cc {

class Engine;
class VehicleController;

class VehicleService : public Service {
 public:
  explicit VehicleService(Engine& engine) : engine_(engine) {}

  void add(VehicleController& c);
  void remove(VehicleController& c);
  const std::vector<VehicleController*>& controllers() const { return controllers_; }
  VehicleController* controllerFor(const Vehicle* v) const;
  // The vehicle on the object tagged "Player", else the first one flagged as the player's.
  VehicleController* player() const;
  // Vehicles that can pull a trailer.
  std::vector<Vehicle*> tractors() const;

  void setPathSource(DrivingAi::PathSource source) { pathSource_ = std::move(source); }
  const DrivingAi::PathSource& pathSource() const { return pathSource_; }

  // The vehicles scene data can name; the game fills it at start.
  VehiclePresets& presets() { return presets_; }
  const VehiclePresets& presets() const { return presets_; }

  Engine& engine() { return engine_; }

 private:
  Engine& engine_;
  std::vector<VehicleController*> controllers_;
  DrivingAi::PathSource pathSource_;
  VehiclePresets presets_;
};

}  // namespace cc
