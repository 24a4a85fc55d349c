#include "engine/vehicle/chassis_body.hpp"

#include "engine/core/object.hpp"

namespace cc {

RigidBody& prepareChassisBody(Object& object, const VehicleSettings& settings) {
  RigidBody* rb = object.getComponent<RigidBody>();
  if (!rb) rb = &object.addComponent<RigidBody>();
  rb->setMass(settings.mass);
  rb->setAngularDrag(0.1f);
  rb->setMaxAngularVelocity(14);
  return *rb;
}

}  // namespace cc
