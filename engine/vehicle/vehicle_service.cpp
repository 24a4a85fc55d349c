/*
 * Keeps unowned pointers to controllers and answers lookups by scanning them in the order they
 * were added. A controller adds itself once its vehicle is built and removes itself before that
 * vehicle is destroyed.
 */
#include "engine/vehicle/vehicle_service.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/vehicle/vehicle_controller.hpp"

namespace cc {

void VehicleService::add(VehicleController& c) {
  if (std::find(controllers_.begin(), controllers_.end(), &c) == controllers_.end()) controllers_.push_back(&c);
}

void VehicleService::remove(VehicleController& c) {
  controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), &c), controllers_.end());
}

VehicleController* VehicleService::controllerFor(const Vehicle* v) const {
  for (VehicleController* c : controllers_)
    if (c->vehicle() == v) return c;
  return nullptr;
}

// Two passes, so a tagged object wins even when a flagged one stands earlier in the list.
VehicleController* VehicleService::player() const {
  for (VehicleController* c : controllers_)
    if (c->object().compareTag("Player")) return c;
  for (VehicleController* c : controllers_)
    if (c->isPlayer) return c;
  return nullptr;
}

std::vector<Vehicle*> VehicleService::tractors() const {
  std::vector<Vehicle*> out;
  for (VehicleController* c : controllers_)
    if (Vehicle* v = c->vehicle(); v && v->settings().hasHitch) out.push_back(v);
  return out;
}

}  // namespace cc
