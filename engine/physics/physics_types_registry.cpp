// Scene and automation names of the physics components.
#include "engine/physics/physics_types_registry.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/cone_twist_joint.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigid_body.hpp"

namespace cc {

void registerPhysicsTypes(Registry& reg) {
  // RigidBody stands for the whole set: it is added first, so once it is found a second call
  // returns without adding anything twice.
  if (reg.find("RigidBody")) return;
  using RB = RigidBody;
  // Values go through getter and setter pairs instead of plain fields, so a write from a scene or
  // tool runs the setter. Position and sleep state come out of the simulation and can be read but
  // not written here.
  reg.add<RB>("RigidBody")
      .property("mass", &RB::mass, &RB::setMass, true)
      .property("drag", &RB::drag, &RB::setDrag, true)
      .property("angularDrag", &RB::angularDrag, &RB::setAngularDrag, true)
      .property("isKinematic", &RB::isKinematic, &RB::setKinematic, true)
      .property("useGravity", &RB::useGravity, &RB::setUseGravity, true)
      .property("constraints", &RB::constraints, &RB::setConstraints, true)
      .property("maxAngularVelocity", &RB::maxAngularVelocity, &RB::setMaxAngularVelocity, true)
      .property("velocity", &RB::velocity, &RB::setVelocity)
      .property("angularVelocity", &RB::angularVelocity, &RB::setAngularVelocity)
      .readOnly("position", &RB::position)
      .readOnly("isSleeping", &RB::isSleeping)
      .method("wakeUp", &RB::wakeUp)
      .method("stop", &RB::stop)
      .validate([](const RB& rb) { return rb.check(); });

  // Holds the four fields the 3D shapes share. It has no validator of its own; the shape types
  // below name it as base and bring their own check().
  reg.add<Collider>("Collider")
      .field("center", &Collider::center)
      .field("isTrigger", &Collider::isTrigger)
      .field("friction", &Collider::friction)
      .field("bounciness", &Collider::bounciness);
  reg.add<BoxCollider>("BoxCollider")
      .base<Collider>()
      .field("size", &BoxCollider::size)
      .validate([](const BoxCollider& c) { return c.check(); });
  reg.add<SphereCollider>("SphereCollider")
      .base<Collider>()
      .field("radius", &SphereCollider::radius)
      .validate([](const SphereCollider& c) { return c.check(); });
  reg.add<CapsuleCollider>("CapsuleCollider")
      .base<Collider>()
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction)
      .validate([](const CapsuleCollider& c) { return c.check(); });
  reg.add<MeshCollider>("MeshCollider")
      .base<Collider>()
      .field("mesh", &MeshCollider::mesh)
      .field("size", &MeshCollider::size)
      .readOnly("usingFallback", &MeshCollider::usingFallback)
      .validate([](const MeshCollider& c) { return c.check(); });

  using J = ConeTwistJoint;
  reg.add<J>("ConeTwistJoint")
      .field("connectedBody", &J::connectedBody)
      .field("axis", &J::axis)
      .field("swingSpan", &J::swingSpan)
      .field("twistSpan", &J::twistSpan)
      .readOnly("connected", &J::connected)
      .validate([](const J& j) { return j.check(); });

  // Not based on Collider: it has its own offset and isTrigger, and no friction or bounciness, so
  // a field added to Collider does not appear here.
  reg.add<BoxCollider2D>("BoxCollider2D")
      .field("offset", &BoxCollider2D::offset)
      .field("size", &BoxCollider2D::size)
      .field("isTrigger", &BoxCollider2D::isTrigger)
      .validate([](const BoxCollider2D& c) { return c.check(); });

  // Writing a field changes the component alone; the world takes the new values when apply() runs,
  // which is why it is exposed as a method. The validator calls the same check() that apply()
  // does, so a value refused here would be refused there too.
  reg.add<PhysicsSettings>("PhysicsSettings")
      .field("gravity", &PhysicsSettings::gravity)
      .field("groundPlane", &PhysicsSettings::groundPlane)
      .field("groundHeight", &PhysicsSettings::groundHeight)
      .field("groundLayer", &PhysicsSettings::groundLayer)
      .field("ignoreCollisions", &PhysicsSettings::ignoreCollisions)
      .method("apply", &PhysicsSettings::apply)
      .validate([](const PhysicsSettings& s) { return s.check(); });
}

}  // namespace cc
