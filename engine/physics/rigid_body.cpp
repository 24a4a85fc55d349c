/*
 * Holds a component's configured mass, drag, limits and velocities and forwards them to the
 * physics world once a body exists. The pivot is body_: without one, setters only store and motion
 * getters answer from stored fields or the object's transform; with one, setters store and then
 * push, and motion getters ask the world. Enabling asks the service for a body and disabling gives
 * it back. Scalar settings made before there is a body are stored unjudged, and check() applies
 * the same limits to them later.
 */
#include "engine/physics/rigid_body.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_text.hpp"

namespace cc {

namespace {
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

PhysicsService* RigidBody::service() const { return engine().service<PhysicsService>(); }

// Safe to call repeatedly: a live body is returned as it is, and kNoId comes back while the
// component is disabled, destroyed or on an inactive object. This method does not assign body_
// itself; addBody receives the component, and PhysicsService is a friend that can write the field.
BodyId RigidBody::ensureBody() {
  if (body_ != kNoId) return body_;
  if (!enabled() || destroyed() || !object().activeInHierarchy()) return kNoId;
  PhysicsService* s = service();
  return s ? s->addBody(*this) : kNoId;
}

void RigidBody::onEnable() {
  if (!service()) {
    engine().log().error("RigidBody on '" + object().path() + "': no physics service", "physics");
    return;
  }
  ensureBody();
}

void RigidBody::onDisable() {
  if (PhysicsService* s = service()) s->removeBody(*this);
  // Cleared even when there is no service, so getters fall back to stored values and ensureBody()
  // can ask for a new body on the next enable.
  body_ = kNoId;
}

// Adding the same user twice keeps one entry. The pointers are not owned, so a user has to call
// removeUser() before it is destroyed.
void RigidBody::addUser(BodyUser* u) {
  if (std::find(users_.begin(), users_.end(), u) == users_.end()) users_.push_back(u);
}

void RigidBody::removeUser(BodyUser* u) { users_.erase(std::remove(users_.begin(), users_.end(), u), users_.end()); }

// Before the body exists a value is kept as given, so that scene validation can name it; on a
// live body an impossible value is refused with a log line and the old one stays.
bool RigidBody::refuse(bool ok, const char* what, float v) {
  // False tells the setter to go on and store, which covers a good value and also a bad one that
  // arrives before the body. So setMass(-1) without a body leaves mass_ at -1 for check() to name,
  // while on a live body mass_ keeps its old value.
  if (ok || body_ == kNoId) return false;
  engine().log().error("RigidBody on '" + object().path() + "': " + what + " (got " + formatNumber(v) + ")", "physics");
  return true;
}

void RigidBody::setMass(float m) {
  // The finite test is needed beside the comparison because infinity passes m > 0.
  if (refuse(std::isfinite(m) && m > 0, "mass must be positive", m)) return;
  mass_ = m;
  if (body_) service()->world().setMass(body_, m);
}

void RigidBody::setDrag(float d) {
  if (refuse(std::isfinite(d) && d >= 0, "drag must be zero or more", d)) return;
  drag_ = d;
  if (body_) service()->world().setDrag(body_, d);
}

void RigidBody::setAngularDrag(float d) {
  if (refuse(std::isfinite(d) && d >= 0, "angular drag must be zero or more", d)) return;
  angularDrag_ = d;
  if (body_) service()->world().setAngularDrag(body_, d);
}

void RigidBody::setKinematic(bool k) {
  kinematic_ = k;
  if (body_) service()->world().setKinematic(body_, k);
}

void RigidBody::setUseGravity(bool g) {
  useGravity_ = g;
  if (body_) service()->world().setUseGravity(body_, g);
}

void RigidBody::setConstraints(int flags) {
  // Bits outside freezeAll are dropped, so -1 becomes exactly freezeAll and constraints() returns
  // the masked value, not the argument.
  constraints_ = unsigned(flags) & freezeAll;
  if (body_) service()->world().setFreeze(body_, constraints_);
}

void RigidBody::setMaxAngularVelocity(float w) {
  if (refuse(std::isfinite(w) && w > 0, "maximum angular velocity must be positive", w)) return;
  maxAngularVelocity_ = w;
  if (body_) service()->world().setMaxAngularVelocity(body_, w);
}

Vec3 RigidBody::velocity() const { return body_ ? service()->world().velocity(body_) : velocity_; }

void RigidBody::setVelocity(Vec3 v) {
  // Unlike the scalar setters, this drops a non-finite vector silently, with or without a body, so
  // velocity_ cannot take NaN or infinity from here.
  if (!finite(v)) return;
  velocity_ = v;
  if (body_) service()->world().setVelocity(body_, v);
}

Vec3 RigidBody::angularVelocity() const { return body_ ? service()->world().angularVelocity(body_) : angularVelocity_; }

void RigidBody::setAngularVelocity(Vec3 w) {
  if (!finite(w)) return;
  angularVelocity_ = w;
  if (body_) service()->world().setAngularVelocity(body_, w);
}

// A kinematic body that nothing can touch is not kept in step with its object (it is put in place
// once something is attached): its pose is its object's.
bool RigidBody::followsSimulation() const { return body_ && !service()->world().untouchableKinematic(body_); }
Vec3 RigidBody::position() const { return followsSimulation() ? service()->world().position(body_) : transform().position(); }
Quat RigidBody::rotation() const { return followsSimulation() ? service()->world().rotation(body_) : transform().rotation(); }
Vec3 RigidBody::worldCenterOfMass() const { return body_ ? service()->world().worldCenterOfMass(body_) : transform().position(); }
// Without a body the stored linear velocity is the answer for every point; spin and p play no
// part.
Vec3 RigidBody::pointVelocity(Vec3 p) const { return body_ ? service()->world().pointVelocity(body_, p) : velocity_; }
bool RigidBody::isSleeping() const { return body_ && service()->world().sleeping(body_); }

void RigidBody::wakeUp() {
  if (body_) service()->world().wakeUp(body_);
}

void RigidBody::stop() {
  setVelocity({});
  setAngularVelocity({});
}

// Forces are not stored: without a body the call does nothing, and it does not create one.
void RigidBody::addForce(Vec3 f, ForceMode mode) {
  if (body_) service()->world().addForce(body_, f, mode);
}
// Relative to the object as it stands now, which may have been turned by code since the step.
void RigidBody::addRelativeForce(Vec3 f, ForceMode mode) { addForce(transform().rotation() * f, mode); }
void RigidBody::addForceAtPosition(Vec3 f, Vec3 p, ForceMode mode) {
  if (body_) service()->world().addForceAtPosition(body_, f, p, mode);
}
void RigidBody::addTorque(Vec3 t, ForceMode mode) {
  if (body_) service()->world().addTorque(body_, t, mode);
}
// Turns the torque from the object's axes to world axes using the transform, as addRelativeForce()
// does for forces.
void RigidBody::addRelativeTorque(Vec3 t, ForceMode mode) { addTorque(transform().rotation() * t, mode); }

// Writes the transform and not the world; the service carries the change into the body, so nothing
// here depends on body_.
void RigidBody::movePosition(Vec3 p) { transform().setPosition(p); }
void RigidBody::moveRotation(Quat q) { transform().setRotation(q); }

}  // namespace cc

namespace cc {

// Reports the first bad value in the order below, so fixing one may reveal the next. The limits
// mirror those in the setters and must change together with them. The finite tests catch NaN, for
// which comparisons such as mass_ <= 0 are false.
std::string RigidBody::check() const {
  auto num = [](float v) { return formatNumber(v); };
  if (!std::isfinite(mass_) || mass_ <= 0) return "mass must be positive (got " + num(mass_) + ")";
  if (!std::isfinite(drag_) || drag_ < 0) return "drag must be zero or more (got " + num(drag_) + ")";
  if (!std::isfinite(angularDrag_) || angularDrag_ < 0) return "angularDrag must be zero or more (got " + num(angularDrag_) + ")";
  if (!std::isfinite(maxAngularVelocity_) || maxAngularVelocity_ <= 0)
    return "maxAngularVelocity must be positive (got " + num(maxAngularVelocity_) + ")";
  return {};
}

}  // namespace cc
