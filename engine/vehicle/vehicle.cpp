/*
 * Drives a wheeled vehicle on top of Bullet's raycast vehicle. setInput only stores the commands;
 * on each physics step Bullet calls the registered action, which runs fixedStep to turn them into
 * engine, brake and steering values and then lets Bullet cast the wheel rays and apply suspension
 * and tyre forces. Settings without a torque curve make a towed vehicle, which brakes by towBrake_
 * instead of the pedals. Wheels are numbered in pairs, axle by axle, and several methods rely on
 * that order.
 */
#include "engine/vehicle/vehicle.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/physics/bullet_math.hpp"
#include "engine/vehicle/trailer.hpp"

namespace cc {

namespace {
// Turns rad/s into rpm: 10 rad/s is about 95.5 rpm.
constexpr float kRpmPerRadS = 60.0f / (2.0f * kPi);
}

class Vehicle::Action : public btActionInterface {
 public:
  explicit Action(Vehicle& v) : v_(v) {}
  void updateAction(btCollisionWorld*, btScalar dt) override {
    // fixedStep goes first because updateVehicle consumes the engine force, brake and steering it
    // sets. In turn, fixedStep sees the wheel contacts of the previous update.
    v_.fixedStep(float(dt));
    v_.vehicle_->updateVehicle(dt);
  }
  void debugDraw(btIDebugDraw*) override {}

 private:
  Vehicle& v_;
};

// Wheel rays see what the vehicle's layer collides with, never triggers or the vehicle itself,
// and treat static colliders (not rigid bodies in Bullet) as fixed ground.
class Vehicle::Raycaster : public btVehicleRaycaster {
 public:
  Raycaster(PhysicsWorld& w, BodyId self) : world_(w), self_(self), fixed_(0, nullptr, nullptr) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Callback : btCollisionWorld::RayResultCallback {
      const PhysicsWorld* world;
      RayQuery q;
      btVector3 normal;
      // Replaces Bullet's own group and mask test, so the world's ray rules alone decide what a
      // wheel can stand on.
      bool needsCollision(btBroadphaseProxy* p) const override {
        return world->rayAccepts(static_cast<const btCollisionObject*>(p->m_clientObject), q);
      }
      btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
        // Shrinking the closest fraction makes Bullet drop farther hits, so the object and normal
        // left at the end belong to the nearest one.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = inWorld ? r.m_hitNormalLocal : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
      }
    } cb;
    cb.world = &world_;
    cb.q.layerMask = world_.layers().mask(world_.bodyLayer(self_));  // follows layer changes
    cb.q.ignoreBody = self_;
    world_.bullet().rayTest(from, to, cb);
    if (!cb.hasHit()) return nullptr;
    result.m_hitPointInWorld = from.lerp(to, cb.m_closestHitFraction);
    result.m_hitNormalInWorld = cb.normal.normalized();
    result.m_distFraction = cb.m_closestHitFraction;
    auto* rb = const_cast<btRigidBody*>(btRigidBody::upcast(cb.m_collisionObject));
    return rb ? rb : &fixed_;
  }

 private:
  PhysicsWorld& world_;
  BodyId self_;
  btRigidBody fixed_;
};

Vehicle::Vehicle(PhysicsWorld& world, const VehicleSettings& s, Vec3 position, Quat rotation, int layer,
                 std::uintptr_t user)
    : world_(world), settings_(s) {
  // An assert vanishes in release builds, so bad settings are not caught here; callers run
  // validate first.
  assert(s.validate().empty() && "vehicle settings must be validated by the caller");
  BodyDesc d;
  d.position = position;
  d.rotation = rotation;
  d.mass = s.mass;
  d.angularDrag = 0.1f;
  d.layer = layer;
  d.centerOfMass = s.centerOfMass;
  // Applying an impulse does not wake a sleeping Bullet body, so a parked vehicle that fell asleep
  // would ignore the throttle.
  d.neverSleep = true;
  d.maxAngularVelocity = 14;
  d.user = user;
  body_ = world.addBody(d);
  build(user);
}

Vehicle::Vehicle(PhysicsWorld& world, const VehicleSettings& s, BodyId body, std::uintptr_t user)
    : world_(world), settings_(s), body_(body), ownsBody_(false) {
  assert(s.validate().empty() && "vehicle settings must be validated by the caller");
  assert(world.hasBody(body) && "the vehicle's body must exist");
  // A borrowed body gets the same physical setup as an owned one, while its pose and layer stay as
  // the owner left them. The destructor later takes back the colliders and the never-sleep flag,
  // not the mass or drag.
  world.setMass(body_, s.mass);
  world.setCenterOfMass(body_, s.centerOfMass);
  world.setAngularDrag(body_, 0.1f);
  world.setMaxAngularVelocity(body_, 14);
  world.setNeverSleep(body_, true);
  build(user);
}

// Common tail of both constructors. The body must already have its mass and centre of mass,
// because the wheel mounts are given in the centre-of-mass frame.
void Vehicle::build(std::uintptr_t user) {
  const VehicleSettings& s = settings_;
  PhysicsWorld& world = world_;
  for (const BoxPart& part : s.chassis) {
    ColliderDesc c;
    c.shape.type = ShapeType::box;
    c.shape.center = part.center;
    c.shape.size = part.size;
    c.friction = 0.4f;
    c.user = user;
    chassis_.push_back(world.addCollider(body_, c));
  }
  btRigidBody* rb = world.bulletBody(body_);

  const int wheels = int(s.axles.size()) * 2;
  // Bullet scales suspension force by chassis mass, so stiffness and damping are per unit of mass.
  // With 4 wheels and stiffness 25, omega is 10 and critical damping per wheel is 2 * 10 / 4 = 5;
  // a compressionDamping of 0.5 then gives 2.5. The settings are thus fractions of critical
  // damping, whatever the wheel count.
  const float omega = std::sqrt(float(wheels) * s.suspensionStiffness);
  const float critical = 2.0f * omega / float(wheels);
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = s.suspensionStiffness;
  tuning.m_suspensionCompression = s.compressionDamping * critical;
  tuning.m_suspensionDamping = s.relaxationDamping * critical;
  // Bullet wants this one in centimetres.
  tuning.m_maxSuspensionTravelCm = s.suspensionTravel * 100;
  tuning.m_frictionSlip = s.frictionSlip;
  // Each wheel may push with up to three times the vehicle's whole weight.
  tuning.m_maxSuspensionForce = s.mass * 9.81f * 3.0f;

  raycaster_ = std::make_unique<Raycaster>(world, body_);
  vehicle_ = std::make_unique<btRaycastVehicle>(tuning, rb, raycaster_.get());
  // Right is x, up is y and forward is z.
  vehicle_->setCoordinateSystem(0, 1, 2);
  for (const AxleSettings& a : s.axles) {
    // Left wheel first, then right, so axle i owns wheels 2i and 2i + 1. setSupportsRaised, drive
    // and applyAntiRoll count wheels the same way.
    for (float side : {-1.0f, 1.0f}) {
      Vec3 mount = Vec3{side * a.halfTrack, s.connectionHeight, a.z} - s.centerOfMass;
      btWheelInfo& w = vehicle_->addWheel(toBt(mount), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                          s.suspensionRest, s.wheelRadius, tuning, a.steer);
      w.m_rollInfluence = s.rollInfluence;
      if (a.drive) ++drivenWheels_;
    }
  }
  vehicle_->resetSuspension();
  // The wheelbase for assistYaw is the mean z of steered axles minus the mean z of fixed ones. A
  // steered axle at 1.5 with fixed ones at -1 and -2 gives 3. Support axles are left out, and
  // without both kinds steerBase_ keeps its initial value.
  float steerZ = 0, fixedZ = 0;
  int steered = 0, fixed = 0;
  for (const AxleSettings& a : s.axles) {
    if (a.support) continue;
    (a.steer ? steerZ : fixedZ) += a.z;
    ++(a.steer ? steered : fixed);
  }
  if (steered > 0 && fixed > 0) steerBase_ = steerZ / float(steered) - fixedZ / float(fixed);
  for (const Vec2& p : s.torqueCurve) peakTorque_ = std::max(peakTorque_, p.y);
  // Registered last, since the action uses vehicle_ as soon as the world steps.
  action_ = std::make_unique<Action>(*this);
  world.bullet().addAction(action_.get());
}

Vehicle::~Vehicle() {
  // The joint ties the trailer to this body, so it must go before the body does.
  if (towed_) towed_->uncouple();
  // Bullet holds a raw pointer to the action. A disabled vehicle has already removed it in
  // setEnabled.
  if (enabled_) world_.bullet().removeAction(action_.get());
  if (ownsBody_) {
    world_.removeBody(body_, ContactEnd::silent);
  } else {
    for (ColliderId c : chassis_) world_.removeCollider(c, ContactEnd::silent);
    world_.setNeverSleep(body_, false);
  }
}

void Vehicle::setInput(float throttle, float steer, float brake, bool handbrake) {
  // std::clamp would let NaN through, so non-finite input becomes 0. A throttle of 1.7 becomes 1,
  // and a negative one asks for reverse. The values stay in force until the next call.
  auto clean = [](float v, float lo) { return std::isfinite(v) ? std::clamp(v, lo, 1.0f) : 0.0f; };
  throttle_ = clean(throttle, -1);
  steer_ = clean(steer, -1);
  brake_ = clean(brake, 0);
  handbrake_ = handbrake;
}

void Vehicle::setCanBeDriven(bool d) {
  canBeDriven_ = d;
  if (d) canControl_ = true;
}

// Along the chassis plane: the suspension's last impulse makes the raw vertical velocity read
// about g dt upward at rest.
float Vehicle::speedKmh() const {
  Vec3 v = velocity();
  Vec3 up = rotation() * Vec3::up();
  return (v - up * dot(v, up)).length() * 3.6f;
}

float Vehicle::forwardSpeedKmh() const { return dot(velocity(), forward()) * 3.6f; }

// The y of the up vector is the cosine of the tilt, so 0.25 means tipped by more than about 75
// degrees; lying on a side counts too.
bool Vehicle::upsideDown() const { return (rotation() * Vec3::up()).y < 0.25f; }

// Keeps the heading, drops pitch and roll, and lifts the vehicle 1.5 m so it can settle on its
// wheels.
void Vehicle::rightYourself() {
  Vec3 f = forward();
  if (f.x * f.x + f.z * f.z < 1e-4f) f = rotation() * Vec3::up();  // nose straight up or down
  float yaw = std::atan2(f.x, f.z) * kRad2Deg;
  teleport(position() + Vec3{0, 1.5f, 0}, Quat::euler(0, yaw, 0));
}

// Places the vehicle at rest. The wheel transforms are rebuilt here so that wheelPosition and
// wheelRotation fit the new pose before the next physics step.
void Vehicle::teleport(Vec3 p, Quat q) {
  world_.setPose(body_, p, q);
  world_.setVelocity(body_, {});
  world_.setAngularVelocity(body_, {});
  vehicle_->resetSuspension();
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    vehicle_->getWheelInfo(i).m_deltaRotation = 0;
    vehicle_->updateWheelTransform(i, false);
  }
  upsideDownTime_ = 0;
}

void Vehicle::setEnabled(bool e) {
  // Besides saving work, this keeps the action from being added to the world twice.
  if (e == enabled_) return;
  // Uncoupled while the body is still enabled, so no joint is left pulling on a disabled one.
  if (!e && towed_) towed_->uncouple();
  enabled_ = e;
  world_.setBodyEnabled(body_, e);
  if (e) world_.bullet().addAction(action_.get());
  else world_.bullet().removeAction(action_.get());
}

int Vehicle::wheelCount() const { return vehicle_->getNumWheels(); }

Vec3 Vehicle::wheelPosition(int i) const {
  if (i < 0 || i >= wheelCount()) return {};
  return toCc(vehicle_->getWheelInfo(i).m_worldTransform.getOrigin());
}

Quat Vehicle::wheelRotation(int i) const {
  if (i < 0 || i >= wheelCount()) return {};
  return toCc(vehicle_->getWheelInfo(i).m_worldTransform.getRotation());
}

bool Vehicle::wheelGrounded(int i) const {
  return i >= 0 && i < wheelCount() && vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact;
}

int Vehicle::groundedWheels() const {
  int n = 0;
  for (int i = 0; i < wheelCount(); ++i) n += wheelGrounded(i);
  return n;
}

void Vehicle::setSupportsRaised(bool raised) {
  int w = 0;
  for (const AxleSettings& a : settings_.axles) {
    // w advances for every wheel, support or not, to stay in step with the order used in build. A
    // rest length of 2 cm draws the support wheels up close to their mounts.
    for (int k = 0; k < 2; ++k, ++w)
      if (a.support) vehicle_->getWheelInfo(w).m_suspensionRestLength1 = raised ? 0.02f : settings_.suspensionRest;
  }
}

// Interpolates between curve points: with 200 at 1000 rpm and 300 at 3000, 2000 rpm gives 250.
// Below the first point its torque holds, past the last one that torque holds up to maxRpm, and
// above maxRpm the result is 0, which acts as a rev limiter.
float Vehicle::engineTorque(float rpm) const {
  const auto& c = settings_.torqueCurve;
  if (c.empty() || rpm > settings_.maxRpm) return 0;
  if (rpm <= c.front().x) return c.front().y;
  for (std::size_t i = 1; i < c.size(); ++i)
    if (rpm <= c[i].x) return lerp(c[i - 1].y, c[i].y, (rpm - c[i - 1].x) / (c[i].x - c[i - 1].x));
  return c.back().y;
}

void Vehicle::fixedStep(float dt) {
  // Cleared before checkDamage, so an impact read in this same step still counts after the repair.
  if (repairRequested_) {
    damage_ = 0;
    repairRequested_ = false;
  }
  checkDamage();
  checkRollover(dt);
  // Read after checkRollover, which may just have teleported the vehicle to a standstill.
  const float fwd = dot(velocity(), forward());
  drive(dt, fwd);
  applyAntiRoll();
  assistYaw(dt, fwd);

  // Rolling resistance and air drag, as impulses: forces set during an action are cleared
  // before Bullet integrates them.
  btRigidBody* rb = world_.bulletBody(body_);
  btVector3 v = rb->getLinearVelocity();
  float speed = float(v.length());
  if (speed > 0.05f) {
    float resist = settings_.aeroDrag * speed * speed;
    if (groundedWheels() > 0) resist += settings_.rollingResistance * settings_.mass * 9.81f;
    // Capped at the current speed, so drag can stop the vehicle but not push it backwards. At 1000
    // kg and 20 m/s, an aeroDrag of 0.5 is 200 N and a rollingResistance of 0.015 adds about 147
    // N; over 0.02 s that takes off some 0.007 m/s.
    float dv = std::min(resist * dt / settings_.mass, speed);
    rb->applyCentralImpulse(-v / speed * (dv * settings_.mass));
  }
}

// Picks the pedals, works out gear and drive force, then shares force and brakes among the wheels
// and turns the steering. Pedals come from the driver when the vehicle is controlled, are replaced
// by a full brake when it is not, and come from towBrake_ when there is no engine.
void Vehicle::drive(float dt, float fwd) {
  const VehicleSettings& s = settings_;
  const bool engine = !s.torqueCurve.empty();
  const bool ctl = controlled() && engine;
  float throttle = ctl ? throttle_ : 0.0f;
  const float speedKmhNow = std::fabs(fwd) * 3.6f;
  float brake = engine ? (ctl ? brake_ : 1.0f) : towBrake_;
  // A halted vehicle brakes with the pedal, then holds with the handbrake once slow.
  bool hand = engine ? (ctl ? handbrake_ : speedKmhNow < 5) : towBrake_ > 0.99f;
  // Damage takes power away linearly: damage 0.5 with damagedPower 0.4 leaves 0.7.
  const float power = 1.0f - damage_ * (1.0f - s.damagedPower);
  float force = 0, engineDrag = 0;

  if (engine) {
    const float wheelRpm = std::fabs(fwd) / s.wheelRadius * kRpmPerRadS;
    // Decided before the throttle is altered below. Reverse engages under 1 m/s forward; at or
    // above that, the same pedal brakes instead, so -0.6 at 5 m/s becomes a brake of at least 0.6.
    const bool reverse = throttle < -0.01f && fwd < 1.0f;
    if (throttle > 0.01f && fwd < -1.0f) {
      brake = std::max(brake, throttle);  // rolling back while asking forward: stop first
      throttle = 0;
    } else if (throttle < -0.01f && fwd >= 1.0f) {
      brake = std::max(brake, -throttle);
      throttle = 0;
    }
    if (reverse) {
      gear_ = -1;
      rpm_ = std::max(s.idleRpm, wheelRpm * s.reverseRatio * s.finalDrive);
      float f = engineTorque(rpm_) * s.reverseRatio * s.finalDrive * s.efficiency / s.wheelRadius;
      // Fades the force out over the last 3 km/h: with a limit of 30, 28.5 gives half force and 30
      // gives none.
      float limit = std::clamp((s.reverseTopSpeedKmh - speedKmhNow) / 3.0f, 0.0f, 1.0f);
      force = -f * -throttle * power * limit;
    } else {
      // Leaving reverse starts again in first gear.
      if (gear_ < 1) gear_ = 1;
      const int top = int(s.gearRatios.size());
      auto rpmIn = [&](int g) { return wheelRpm * s.gearRatios[g - 1] * s.finalDrive; };
      rpm_ = std::max(s.idleRpm, rpmIn(gear_));
      // Until the timer runs out there is neither another shift nor drive force. Only upshifts
      // start it, so a downshift does not interrupt power.
      if (shiftTimer_ > 0) {
        shiftTimer_ -= dt;
      } else if (rpm_ > s.shiftUpRpm && gear_ < top) {
        ++gear_;
        shiftTimer_ = s.shiftTime;
      } else if (gear_ > 1 && rpmIn(gear_ - 1) < s.shiftUpRpm * 0.9f && rpm_ < s.shiftDownRpm) {
        --gear_;
      }
      rpm_ = std::max(s.idleRpm, rpmIn(gear_));
      if (throttle > 0.01f && shiftTimer_ <= 0) {
        float f = engineTorque(rpm_) * s.gearRatios[gear_ - 1] * s.finalDrive * s.efficiency / s.wheelRadius;
        // Fades out over the last 3% of top speed: for 200 km/h that is 6 km/h, so 197 gives half
        // force.
        float limit = std::clamp((s.topSpeedKmh - speedKmhNow) / (0.03f * s.topSpeedKmh), 0.0f, 1.0f);
        force = f * throttle * power * limit;
      } else if (ctl && throttle <= 0.01f && fwd > 0) {
        const float engineRpm = rpmIn(gear_);
        // Engine braking lets go near idle so it does not drag the vehicle to a halt. With idle at
        // 800 rpm it is 0 at 600, half at 800 and full from 1000.
        const float clutch = std::clamp((engineRpm - 0.75f * s.idleRpm) / (0.5f * s.idleRpm), 0.0f, 1.0f);
        engineDrag = s.engineBraking * peakTorque_ * s.gearRatios[gear_ - 1] * s.finalDrive / s.wheelRadius * clutch;
      }
    }
  }
  // Trailer::update passes this level on to the trailer. Engine braking is not part of it.
  brakeLevel_ = std::max(brake, hand ? 1.0f : 0.0f);

  const int n = vehicle_->getNumWheels();
  int handWheels = 0;
  for (const AxleSettings& a : s.axles) handWheels += a.handbrake ? 2 : 0;
  int w = 0;
  for (const AxleSettings& a : s.axles) {
    for (int k = 0; k < 2; ++k, ++w) {
      float perWheel = (a.drive && drivenWheels_ > 0) ? force / float(drivenWheels_) : 0.0f;
      // The pedal is shared by all wheels, engine braking by the driven ones and the handbrake by
      // its own axles. A brakeForce of 12000 at half pedal on 4 wheels is 1500 N each.
      float b = brake * s.brakeForce / float(n);
      if (a.drive && drivenWheels_ > 0) b += engineDrag / float(drivenWheels_);
      if (hand && a.handbrake && handWheels > 0) b += s.handbrakeForce / float(handWheels);
      if (b > 0) perWheel = 0;  // Bullet ignores the brake of a driven wheel
      vehicle_->applyEngineForce(perWheel, w);
      // Bullet takes the engine force in newtons but the brake as an impulse, hence dt: 1500 N
      // over 0.02 s is 30.
      vehicle_->setBrake(b * dt, w);
    }
  }

  float target = (controlled() ? steer_ : 0.0f) * maxSteerNowDeg();
  float stepDeg = s.steerRateDeg * dt;
  // The wheels turn at a limited rate: 120 degrees per second allows 2.4 degrees in a 0.02 s step.
  // Without control the target is 0, so they return to centre.
  steerAngle_ += std::clamp(target - steerAngle_, -stepDeg, stepDeg);
  w = 0;
  for (const AxleSettings& a : s.axles)
    for (int k = 0; k < 2; ++k, ++w) vehicle_->setSteeringValue(a.steer ? steerAngle_ * kDeg2Rad : 0.0f, w);
}

// Nudges the spin toward the turn rate the steering angle implies. It runs after drive to use this
// step's steerAngle_.
void Vehicle::assistYaw(float dt, float fwd) {
  const VehicleSettings& s = settings_;
  // The handbrake switches the assist off, leaving slides alone. The speed and wheelbase limits
  // also keep the divisions below away from zero.
  if (s.yawAssist <= 0 || steerBase_ <= 0.5f || handbrake_ || std::fabs(fwd) < 0.5f) return;
  if (groundedWheels() * 2 < wheelCount()) return;
  btRigidBody* rb = world_.bulletBody(body_);
  const btVector3 up = rb->getWorldTransform().getBasis().getColumn(1);
  const btVector3 spin = rb->getAngularVelocity();
  // Right turns are positive about up, as positive steering is.
  float want = fwd * std::tan(steerAngle_ * kDeg2Rad) / steerBase_;
  // Sideways acceleration is speed times turn rate, so this holds it to half of frictionSlip times
  // gravity.
  const float grip = 0.5f * s.frictionSlip * 9.81f / std::fabs(fwd);
  want = std::clamp(want, -grip, grip);
  const float now = float(spin.dot(up));
  const float most = s.yawAssistAccelDeg * kDeg2Rad * dt;
  // The exponential makes the approach nearly independent of step length, and the clamp bounds the
  // angular acceleration.
  const float change = std::clamp((want - now) * (1.0f - std::exp(-s.yawAssist * dt)), -most, most);
  rb->setAngularVelocity(spin + up * change);
}

// Steering narrows with speed so a fast vehicle does not flip on a full lock.
float Vehicle::maxSteerNowDeg() const {
  // The narrow limit is reached at 60% of top speed. For 200 km/h that is 120, so at 60 a range of
  // 35 down to 10 degrees gives 22.5.
  const float t = std::clamp(std::fabs(forwardSpeedKmh()) / (0.6f * std::max(1.0f, settings_.topSpeedKmh)), 0.0f, 1.0f);
  return lerp(settings_.maxSteerDeg, settings_.highSpeedSteerDeg, t);
}

void Vehicle::applyAntiRoll() {
  if (settings_.antiRoll <= 0) return;
  btRigidBody* rb = world_.bulletBody(body_);
  const btVector3 up = rb->getWorldTransform().getBasis().getColumn(1);
  const float perAxle = settings_.antiRoll * settings_.mass * 9.81f / float(settings_.axles.size());
  const float dt = world_.substepTime();
  for (int w = 0; w + 1 < vehicle_->getNumWheels(); w += 2) {
    const btWheelInfo& l = vehicle_->getWheelInfo(w);
    const btWheelInfo& r = vehicle_->getWheelInfo(w + 1);
    auto compression = [&](const btWheelInfo& i) {
      // A wheel in the air counts as fully extended.
      if (!i.m_raycastInfo.m_isInContact) return 0.0f;
      return std::clamp(float(i.getSuspensionRestLength() - i.m_raycastInfo.m_suspensionLength) / settings_.suspensionTravel, 0.0f, 1.0f);
    };
    float f = perAxle * (compression(l) - compression(r));
    if (std::fabs(f) < 1e-3f) continue;
    btVector3 com = rb->getCenterOfMassPosition();
    rb->applyImpulse(up * (f * dt), l.m_raycastInfo.m_hardPointWS - com);
    rb->applyImpulse(up * (-f * dt), r.m_raycastInfo.m_hardPointWS - com);
  }
}

void Vehicle::checkDamage() {
  // Actions run per substep, so without this the same impulse could be added several times.
  if (world_.stepCount() == damageStep_) return;  // one reading per world step
  damageStep_ = world_.stepCount();
  float perKg = world_.lastImpulse(body_) / settings_.mass;
  if (perKg <= settings_.damageImpulseThreshold || settings_.fullDamageImpulse <= 0) return;
  float before = damage_;
  // Only the part above the threshold hurts: 8000 N s on 1000 kg is 8 per kg, so a threshold of 3
  // and a fullDamageImpulse of 10 add 0.5. Once damage is at 1, onDamaged is no longer called.
  damage_ = std::min(1.0f, damage_ + (perKg - settings_.damageImpulseThreshold) / settings_.fullDamageImpulse);
  if (damage_ > before && onDamaged) onDamaged(damage_);
}

// The vehicle must stay tipped over and slower than 5 km/h for the whole delay; any break restarts
// the count. Righting goes through teleport, which clears the timer too.
void Vehicle::checkRollover(float dt) {
  if (!autoRight || !upsideDown() || speedKmh() > 5) {
    upsideDownTime_ = 0;
    return;
  }
  upsideDownTime_ += dt;
  if (upsideDownTime_ >= settings_.selfRightDelay) rightYourself();
}

}  // namespace cc
