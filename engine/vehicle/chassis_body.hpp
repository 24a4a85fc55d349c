#pragma once
// The rigid body a vehicle or a trailer rides on: the object's own, or one added, set up from the
// vehicle settings; and the link its component keeps to it while the simulation runs.
#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/vehicle/vehicle_settings.hpp"

namespace cc {

class Component;
class PhysicsService;

RigidBody& prepareChassisBody(Object& object, const VehicleSettings& settings);

// What a vehicle or trailer component holds on to: its body (it is told when the body goes) and
// its physics handle (contacts name the component).
class ChassisLink {
 public:
  // Sets the owner's body up and registers the owner (as `user`) with it and with physics; kNoId
  // (nothing registered) when the body cannot be made.
  BodyId attach(Component& owner, BodyUser& user, PhysicsService& physics, const VehicleSettings& settings);
  // Undoes attach; harmless when not attached.
  void detach(BodyUser& user, PhysicsService* physics);

  RigidBody* body() const { return rb_.get(); }
  std::uintptr_t key() const { return key_; }

 private:
  Ref<RigidBody> rb_;
  std::uintptr_t key_ = 0;
};

}  // namespace cc
