#pragma once
// The rigid body a vehicle or a trailer rides on: the object's own, or one added, set up from the
// vehicle settings.
#include "engine/physics/rigid_body.hpp"
#include "engine/vehicle/vehicle_settings.hpp"

namespace cc {

RigidBody& prepareChassisBody(Object& object, const VehicleSettings& settings);

}  // namespace cc
