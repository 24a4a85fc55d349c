/*
 * Runs the life cycle of a Vehicle on the object's rigid body: preset and tunables are merged,
 * checked and built once the chassis link supplies a body. Damage, the two control flags and the
 * input are also kept here, so they outlast a teardown and reach the next vehicle. Each fixed step
 * passes the stored input on unless another driver is set. The service lists the controller from
 * build to teardown.
 */
#include "engine/vehicle/vehicle_controller.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/vehicle/vehicle_service.hpp"

namespace cc {

VehicleSettings groundOrigin(VehicleSettings s) {
  // Read once before the shift, since rideHeight() itself subtracts connectionHeight. With h =
  // 0.55 a box centre at 0.35 ends at 0.9, and the shifted settings then have a ride height of
  // about zero.
  const float h = s.rideHeight();
  for (BoxPart& b : s.chassis) b.center.y += h;
  s.centerOfMass.y += h;
  s.connectionHeight += h;
  s.hitchPoint.y += h;
  s.kingpin.y += h;
  return s;
}

VehicleSettings VehicleController::settings() const {
  VehicleSettings s;
  const auto* vs = engine().service<VehicleService>();
  if (const VehicleSettings* p = vs ? vs->presets().find(preset) : nullptr) s = *p;
  if (mass > 0) {
    // The yaw assist is a turning force: a heavier body turns in more slowly.
    s.yawAssistAccelDeg *= s.mass / mass;
    // Must follow the scaling above, which needs the preset's own mass: 1300 kg raised to 2600
    // halves the assist limit.
    s.mass = mass;
  }
  if (topSpeedKmh > 0) s.topSpeedKmh = topSpeedKmh;
  if (brakeForce > 0) s.brakeForce = brakeForce;
  if (maxSteerDeg > 0) s.maxSteerDeg = maxSteerDeg;
  for (Vec2& p : s.torqueCurve) p.y *= enginePower;
  return groundOrigin(s);
}

// Returns the first reason found, or an empty string. The tunables are tested before settings() is
// called, because settings() takes a negative or NaN value as unset and would hide it.
std::string VehicleController::check() const {
  auto bad = [](float v) { return !std::isfinite(v) || v < 0; };
  const auto* vs = engine().service<VehicleService>();
  if (!vs) return "no vehicle service";
  if (std::string why = vs->presets().check(preset); !why.empty()) return why;
  if (bad(mass) || bad(topSpeedKmh) || bad(brakeForce) || bad(maxSteerDeg))
    return "mass, topSpeedKmh, brakeForce and maxSteerDeg must be zero (the preset's) or more";
  if (!std::isfinite(enginePower) || enginePower <= 0) return "enginePower must be positive";
  return settings().validate();
}

void VehicleController::onEnable() {
  service_ = engine().service<VehicleService>();
  build();
}

void VehicleController::onDisable() { teardown(); }

// Checks first, so a bad tunable leaves the running vehicle alone. The teardown is needed because
// build() returns at once while a vehicle exists.
void VehicleController::rebuild() {
  if (std::string why = check(); !why.empty()) {
    engine().log().error("VehicleController on '" + object().path() + "': " + why + "; keeping the vehicle as it was", "vehicle");
    return;
  }
  teardown();
  if (isActiveAndEnabled()) build();
}

void VehicleController::build() {
  if (vehicle_) return;
  PhysicsService* ps = engine().service<PhysicsService>();
  if (!ps) {
    engine().log().error("VehicleController on '" + object().path() + "': no physics service", "vehicle");
    return;
  }
  if (std::string why = check(); !why.empty()) {
    engine().log().error("VehicleController on '" + object().path() + "': " + why, "vehicle");
    return;
  }
  const VehicleSettings s = settings();
  const BodyId body = chassis_.attach(*this, *this, *ps, s);
  // Leaves vehicle_ null, so fixedUpdate tries again on the next step.
  if (body == kNoId) return;
  vehicle_ = std::make_unique<Vehicle>(ps->world(), s, body, chassis_.key());
  vehicle_->setDamage(damage_);
  vehicle_->setCanBeDriven(canBeDriven_);
  // Comes after setCanBeDriven, which hands control back when given true and would undo a stored
  // canControl_ of false.
  vehicle_->setCanControl(canControl_);
  vehicle_->autoRight = autoRight;
  vehicle_->onDamaged = [this](float d) {
    damage_ = d;
    if (onDamaged) onDamaged(d);
  };
  if (service_) service_->add(*this);
}

// The order matters: damage is saved while the vehicle still exists, and the vehicle goes before
// the chassis link lets go of the body, because its destructor takes the chassis boxes off that
// body. A second call does nothing.
void VehicleController::teardown() {
  if (!vehicle_) return;
  damage_ = vehicle_->damage();
  if (service_) service_->remove(*this);
  vehicle_.reset();
  chassis_.detach(*this, engine().service<PhysicsService>());
}

void VehicleController::fixedUpdate() {
  if (!vehicle_) build();  // the body came back
  if (!vehicle_) return;
  vehicle_->autoRight = autoRight;
  if (!driver_) vehicle_->setInput(input.throttle, input.steer, input.brake, input.handbrake);
}

// Non-finite values become 0 and the rest are clamped: a throttle of 5 is stored as 1, a brake of
// -1 as 0. The input is stored even while another driver is set, but not sent.
void VehicleController::setDriverInput(float throttle, float steer, float brake) {
  auto clean = [](float v, float lo) { return std::isfinite(v) ? std::clamp(v, lo, 1.0f) : 0.0f; };
  input.throttle = clean(throttle, -1);
  input.steer = clean(steer, -1);
  input.brake = clean(brake, 0);
  // Straight to the vehicle too, so a driver that runs after this controller in the step
  // still reaches this step.
  if (vehicle_ && !driver_) vehicle_->setInput(input.throttle, input.steer, input.brake, input.handbrake);
}

float VehicleController::speedKmh() const { return vehicle_ ? vehicle_->speedKmh() : 0.0f; }
float VehicleController::forwardSpeedKmh() const { return vehicle_ ? vehicle_->forwardSpeedKmh() : 0.0f; }
int VehicleController::gear() const { return vehicle_ ? vehicle_->gear() : 1; }
float VehicleController::damage() const { return vehicle_ ? vehicle_->damage() : damage_; }

void VehicleController::setCanControl(bool on) {
  canControl_ = on;
  if (vehicle_) vehicle_->setCanControl(on);
}

void VehicleController::setCanBeDriven(bool on) {
  canBeDriven_ = on;
  // Mirrors what the vehicle does itself, so the stored flag agrees with it. Passing false leaves
  // canControl_ as it was.
  if (on) canControl_ = true;
  if (vehicle_) vehicle_->setCanBeDriven(on);
}

void VehicleController::repair() {
  damage_ = 0;
  if (vehicle_) vehicle_->repair();
}

void VehicleController::requestRepair() {
  damage_ = 0;
  if (vehicle_) vehicle_->requestRepair();
}

void VehicleController::stopVehicle() {
  // Cleared here too, or the next fixedUpdate would send the old input again.
  input = DriverInput{};
  if (vehicle_) vehicle_->setInput(0, 0, 0);
  if (RigidBody* rb = chassis_.body()) rb->stop();
}

// The vehicle moves first and the object copies its pose; teleport() works the other way round,
// from object to vehicle. Both then tell the physics service that the body has jumped.
void VehicleController::rightYourself() {
  if (!vehicle_) return;
  vehicle_->rightYourself();
  transform().setPosition(vehicle_->position());
  transform().setRotation(vehicle_->rotation());
  if (PhysicsService* ps = engine().service<PhysicsService>(); ps && chassis_.body()) ps->bodyTeleported(*chassis_.body());
}

void VehicleController::teleport(Vec3 p, Quat q) {
  transform().setPosition(p);
  transform().setRotation(q);
  if (!vehicle_) return;
  vehicle_->teleport(transform().position(), transform().rotation());
  if (PhysicsService* ps = engine().service<PhysicsService>(); ps && chassis_.body()) ps->bodyTeleported(*chassis_.body());
}

}  // namespace cc
