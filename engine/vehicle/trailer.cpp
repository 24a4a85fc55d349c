/*
 * Joins an engineless vehicle to a tractor with a Bullet ball joint and keeps the two in step.
 * While free, update looks for a hitch in reach through tryCouple; while coupled, it slides the
 * joint onto the hitch and copies the tractor's brake level. The tractor's towed_ pointer mirrors
 * tractor_, so tryCouple and uncouple set and clear both together.
 */
#include "engine/vehicle/trailer.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.hpp"

namespace cc {

namespace {
constexpr float kBlendSeconds = 0.8f;  // the kingpin is drawn onto the hitch over this time
}

Trailer::Trailer(PhysicsWorld& world, const VehicleSettings& s, Vec3 position, Quat rotation, int layer,
                 std::uintptr_t user)
    : vehicle_(std::make_unique<Vehicle>(world, s, position, rotation, layer, user)) {
  vehicle_->setTowBrake(1);  // parked
}

Trailer::Trailer(PhysicsWorld& world, const VehicleSettings& s, BodyId body, std::uintptr_t user)
    : vehicle_(std::make_unique<Vehicle>(world, s, body, user)) {
  vehicle_->setTowBrake(1);
}

Trailer::~Trailer() { uncouple(); }

bool Trailer::tryCouple(Vehicle& t) {
  if (coupled() || &t == vehicle_.get() || !t.settings().hasHitch || t.trailer() || !t.enabled() ||
      !vehicle_->enabled())
    return false;
  Vec3 pin = kingpinWorld();
  if (distance(t.hitchWorld(), pin) > reach) return false;
  PhysicsWorld& w = vehicle_->world();
  btRigidBody* a = w.bulletBody(t.body());
  btRigidBody* b = w.bulletBody(vehicle_->body());
  // Pivots are in each body's centre-of-mass frame. Start the tractor's pivot where the
  // kingpin is now, so coupling never snaps, then draw it onto the hitch.
  pivotFrom_ = t.rotation().conjugate() * (pin - t.position());
  btVector3 inA = toBt(pivotFrom_ - t.settings().centerOfMass);
  btVector3 inB = toBt(vehicle_->settings().kingpin - vehicle_->settings().centerOfMass);
  joint_ = std::make_unique<btPoint2PointConstraint>(*a, *b, inA, inB);
  // True stops Bullet from colliding the two linked bodies with each other.
  w.bullet().addConstraint(joint_.get(), true);
  tractor_ = &t;
  t.towed_ = this;
  blend_ = 0;
  vehicle_->setSupportsRaised(true);
  vehicle_->setTowBrake(0);
  if (onCoupled) onCoupled(*this, t);
  return true;
}

void Trailer::uncouple() {
  if (!tractor_) return;
  // Kept aside because tractor_ is cleared before onUncoupled runs, so the callback already sees
  // an uncoupled trailer.
  Vehicle* t = tractor_;
  // The constraint leaves the world before it is freed, since Bullet holds only a raw pointer to
  // it.
  vehicle_->world().bullet().removeConstraint(joint_.get());
  joint_.reset();
  t->towed_ = nullptr;
  tractor_ = nullptr;
  waitClear_ = true;
  vehicle_->setSupportsRaised(false);
  vehicle_->setTowBrake(1);
  if (onUncoupled) onUncoupled(*this, *t);
}

void Trailer::update(float dt, std::span<Vehicle* const> tractors) {
  if (coupled()) {
    if (blend_ < 1) {
      // At dt 0.02 this adds 0.025, so the pivot reaches the hitch after about 40 calls.
      blend_ = std::min(1.0f, blend_ + dt / kBlendSeconds);
      const VehicleSettings& ts = tractor_->settings();
      joint_->setPivotA(toBt(lerp(pivotFrom_, ts.hitchPoint, blend_) - ts.centerOfMass));
    }
    vehicle_->setTowBrake(tractor_->brakeLevel() > 0.99f && tractor_->speedKmh() < 5 ? 1.0f
                                                                                      : tractor_->brakeLevel());
    return;
  }
  Vec3 pin = kingpinWorld();
  if (waitClear_) {
    bool near = false;
    // The release distance is 1.2 times reach, 1.8 m for a reach of 1.5, so a hitch hovering at
    // the edge does not couple again at once.
    for (Vehicle* t : tractors)
      if (t && t->settings().hasHitch && distance(t->hitchWorld(), pin) <= reach * 1.2f) near = true;
    if (near) return;
    waitClear_ = false;
  }
  for (Vehicle* t : tractors)
    if (t && tryCouple(*t)) return;
}

}  // namespace cc
