#pragma once
// A trailer: an engineless vehicle with a kingpin. Backing a tractor's hitch within reach of
// the kingpin couples the two with a ball joint; the coupling can be undone on request.
#include <functional>
#include <memory>
#include <span>

#include "engine/vehicle/vehicle.hpp"

class btPoint2PointConstraint;

namespace cc {

class Trailer {
 public:
  Trailer(PhysicsWorld& world, const VehicleSettings& settings, Vec3 position, Quat rotation, int layer = 0,
          std::uintptr_t user = 0);
  // On a body someone else owns (see Vehicle).
  Trailer(PhysicsWorld& world, const VehicleSettings& settings, BodyId body, std::uintptr_t user = 0);
  ~Trailer();
  Trailer(const Trailer&) = delete;
  Trailer& operator=(const Trailer&) = delete;

  Vehicle& vehicle() { return *vehicle_; }
  const Vehicle& vehicle() const { return *vehicle_; }
  Vec3 kingpinWorld() const { return vehicle_->toWorld(vehicle_->settings().kingpin); }

  float reach = 1.5f;  // metres between hitch and kingpin that couple
  bool coupled() const { return tractor_ != nullptr; }
  Vehicle* tractor() const { return tractor_; }

  // Couples to the first tractor whose hitch is within reach; after an uncoupling the hitch
  // must first leave the reach. Also follows the tractor's brakes while coupled.
  void update(float dt, std::span<Vehicle* const> tractors);
  bool tryCouple(Vehicle& tractor);
  void uncouple();

  std::function<void(Trailer&, Vehicle&)> onCoupled;
  std::function<void(Trailer&, Vehicle&)> onUncoupled;

 private:
  std::unique_ptr<Vehicle> vehicle_;
  std::unique_ptr<btPoint2PointConstraint> joint_;
  Vehicle* tractor_ = nullptr;
  Vec3 pivotFrom_{};  // where the kingpin was in the tractor's frame when coupling began
  float blend_ = 1;
  bool waitClear_ = false;
};

}  // namespace cc
