/*
 * Holds two rigid bodies together with a Bullet cone-twist constraint. onEnable() tries to join at
 * once and fixedUpdate() tries again each step until join() succeeds, since either body may come
 * to life later. While joined, the component is listed as a user of both bodies, so that
 * bodyGoing() can take the constraint down before a body is removed. Every way out goes through
 * release(), which does nothing when there is no joint.
 */
#include "engine/physics/cone_twist_joint.hpp"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/bullet_math.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_world.hpp"

namespace cc {

namespace {

// The rotation that takes +x (the cone's twist axis) onto `to`.
Quat fromX(Vec3 to) {
  const Vec3 x{1, 0, 0};
  const Vec3 t = to.normalized();
  const float c = dot(x, t);
  // Parallel and opposite directions have a cross product near zero, which gives no usable turning
  // axis, so both are answered directly. The default axis (0, -1, 0) takes the general path: c =
  // 0, so 90 degrees about (0, 0, -1).
  if (c > 0.9999f) return Quat::identity();
  if (c < -0.9999f) return Quat::angleAxis(180, {0, 1, 0});
  return Quat::angleAxis(std::acos(c) * kRad2Deg, cross(x, t));
}

}  // namespace

ConeTwistJoint::ConeTwistJoint() = default;
ConeTwistJoint::~ConeTwistJoint() { release(); }

RigidBody* ConeTwistJoint::otherBody() const {
  // An explicit connectedBody wins; otherwise the search starts at the parent, so the object's own
  // body is not found.
  if (RigidBody* b = connectedBody.get()) return b;
  for (Object* o = object().parent(); o; o = o->parent())
    if (auto* b = o->getComponent<RigidBody>()) return b;
  return nullptr;
}

std::string ConeTwistJoint::check() const {
  // Written as a negated range test so that NaN is refused as well.
  if (!(swingSpan >= 0 && swingSpan <= 180)) return "swingSpan must be within 0..180";
  if (!(twistSpan >= 0 && twistSpan <= 180)) return "twistSpan must be within 0..180";
  if (!(axis.length() > 1e-4f) || !std::isfinite(axis.x + axis.y + axis.z)) return "axis must be a direction";
  return {};
}

void ConeTwistJoint::onEnable() {
  // Lets a problem be logged once per enabling, though join() is retried every fixed step.
  reported_ = false;
  join();
}

void ConeTwistJoint::onDisable() { release(); }
void ConeTwistJoint::onDestroy() { release(); }

void ConeTwistJoint::fixedUpdate() {
  if (!joint_) join();
}

void ConeTwistJoint::join() {
  if (joint_) return;
  auto* ps = engine().service<PhysicsService>();
  RigidBody* own = object().getComponent<RigidBody>();
  RigidBody* other = otherBody();
  auto fail = [this](const std::string& why) {
    if (reported_) return;
    reported_ = true;
    engine().log().error("ConeTwistJoint on '" + object().path() + "': " + why, "physics");
  };
  if (!ps) return;
  if (std::string why = check(); !why.empty()) return fail(why);
  if (!own) return fail("no RigidBody on the object");
  if (!other || other == own) return fail("no other RigidBody to join (connectedBody or an ancestor's)");
  if (!own->enabled() || !other->enabled() || !other->object().activeInHierarchy()) return;  // joins when both are live
  const BodyId a = other->ensureBody(), b = own->ensureBody();
  PhysicsWorld& w = ps->world();
  btRigidBody* ba = a == kNoId ? nullptr : w.bulletBody(a);
  btRigidBody* bb = b == kNoId ? nullptr : w.bulletBody(b);
  if (!ba || !bb) return;
  // The socket where the bodies are now, in each body's own frame.
  const Transform& t = transform();
  // The joint frame in world space: its origin is this object's position and its x axis lies along
  // `axis`. Multiplying by each body's inverse pose fixes the present pose as the rest pose.
  const btTransform socket = toBt(t.position(), t.rotation() * fromX(axis));
  const btTransform inA = ba->getCenterOfMassTransform().inverse() * socket;
  const btTransform inB = bb->getCenterOfMassTransform().inverse() * socket;
  joint_ = std::make_unique<btConeTwistConstraint>(*ba, *bb, inA, inB);
  const float swing = swingSpan * kDeg2Rad, twist = twistSpan * kDeg2Rad;
  // The same swing limit on both axes makes a round cone; 45 degrees is passed as about 0.785
  // radians.
  joint_->setLimit(swing, swing, twist);
  w.bullet().addConstraint(joint_.get(), true);  // the joined limbs do not collide with each other
  own->addUser(this);
  other->addUser(this);
  own_ = own;
  other_ = other;
}

void ConeTwistJoint::release() {
  if (!joint_) return;
  // Bullet's world holds a plain pointer to the constraint, so it is taken out there before being
  // destroyed.
  if (auto* ps = engine().service<PhysicsService>()) ps->world().bullet().removeConstraint(joint_.get());
  joint_.reset();
  if (RigidBody* r = own_.get()) r->removeUser(this);
  if (RigidBody* r = other_.get()) r->removeUser(this);
  own_ = nullptr;
  other_ = nullptr;
}

}  // namespace cc
