/*
 * Finds or adds the rigid body on an object, gives it the vehicle's mass and spin limits, and ties
 * the owning component to it and to physics. Detaching undoes both ties but leaves the body
 * component in place.
 */
#include "engine/vehicle/chassis_body.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/physics_service.hpp"

namespace cc {

RigidBody& prepareChassisBody(Object& object, const VehicleSettings& settings) {
  RigidBody* rb = object.getComponent<RigidBody>();
  if (!rb) rb = &object.addComponent<RigidBody>();
  rb->setMass(settings.mass);
  rb->setAngularDrag(0.1f);
  rb->setMaxAngularVelocity(14);
  return *rb;
}

BodyId ChassisLink::attach(Component& owner, BodyUser& user, PhysicsService& physics, const VehicleSettings& settings) {
  RigidBody& rb = prepareChassisBody(owner.object(), settings);
  rb_ = &rb;
  const BodyId body = rb.ensureBody();
  // Returns before either registration, but rb_ is already set, so body() still answers after a
  // failure.
  if (body == kNoId) return kNoId;
  key_ = physics.addExternal(owner.object(), &owner);
  rb.addUser(&user);
  return body;
}

void ChassisLink::detach(BodyUser& user, PhysicsService* physics) {
  if (RigidBody* rb = rb_.get()) rb->removeUser(&user);
  if (physics && key_) physics->removeExternal(key_);
  // With the key zeroed, a second detach does not release it twice.
  key_ = 0;
}

}  // namespace cc
