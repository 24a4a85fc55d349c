/*
 * Wraps a Bullet dynamics world behind numeric body and collider ids. A body's record keeps its
 * settings in desc, and helpers such as updateMass() and applyDamping() push them into Bullet
 * again after a change. Solid colliders are children of the body's compound shape, while triggers
 * have collision objects of their own that must be moved along with it. Callers work in the
 * object's frame but Bullet's transform sits at the centre of mass, so poses are converted on the
 * way in and out. Unknown ids are ignored or give neutral values.
 */
#include "engine/physics/physics_world.hpp"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/physics_records.hpp"

namespace cc {

namespace {

// Converts drag to Bullet's damping for a step of h seconds. With drag 1 and h 0.5 the wanted
// factor is 1 / 1.5 = 0.667; raised to 1 / h = 2 it is 0.444, so the damping is 0.556, and
// Bullet's 0.444^0.5 gives 0.667 again. The early return also keeps h = 0 out of the division.
float dampingFor(float drag, float h) {
  if (drag <= 0 || h <= 0) return 0;
  // Per-step factor 1 / (1 + h drag) expressed as Bullet's (1 - d)^h.
  return std::clamp(1.0f - std::pow(1.0f / (1.0f + h * drag), 1.0f / h), 0.0f, 1.0f);
}

// bodyColliders() returns a reference, so an unknown id needs an empty list that outlives the
// call.
const std::vector<ColliderId> kNoColliders;

}  // namespace

// Decides which broadphase pairs go on to collision detection. Bullet asks when a pair is formed,
// not every step, so a change to a layer or to the kinematic flag needs the object taken out and
// put back.
struct PhysicsWorld::Filter : btOverlapFilterCallback {
  const PhysicsWorld* w = nullptr;
  struct Side {
    BodyId owner = kNoId;
    int layer = 0;
    bool trigger = false, dynamic = false;
  };
  // Reads one side through the record stored in the Bullet user pointer. Returns false when there
  // is none, as for an object added straight to Bullet.
  static bool side(const btBroadphaseProxy* p, Side& s) {
    auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    auto* r = o ? static_cast<const Rec*>(o->getUserPointer()) : nullptr;
    if (!r) return false;
    if (r->isBody) {
      auto* b = static_cast<const BodyRec*>(r);
      s = {b->id, b->desc.layer, false, !b->desc.kinematic};
    } else {
      auto* c = static_cast<const ColliderRec*>(r);
      s.owner = c->owner ? c->owner->id : kNoId;
      // A body's layer overrides the collider's own, so everything on one body filters alike.
      s.layer = c->owner ? c->owner->desc.layer : c->desc.layer;
      s.trigger = c->desc.trigger;
      s.dynamic = c->owner && !c->owner->desc.kinematic;
    }
    return true;
  }
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    Side a, b;
    // Objects without a record skip the layer rules and may collide with anything.
    if (!side(p0, a) || !side(p1, b)) return true;
    // Keeps a body from touching its own triggers. The kNoId test matters because two colliders
    // without a body share that value and are not one owner.
    if (a.owner != kNoId && a.owner == b.owner) return false;
    if (!w->layers_.collides(a.layer, b.layer)) return false;
    // Events need a body on one side; solid contacts need a dynamic one.
    if (a.trigger || b.trigger) return a.owner != kNoId || b.owner != kNoId;
    // Two kinematic bodies, or a kinematic one and a fixed collider, make no solid pair; a trigger
    // on either side would have been let through above.
    return a.dynamic || b.dynamic;
  }
};

// Bullet keeps raw pointers to the parts handed to it, so they are made in order of need and have
// to outlive the world.
PhysicsWorld::PhysicsWorld(Settings settings) : settings_(settings) {
  settings_.substeps = std::max(1, settings_.substeps);
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
  world_->setGravity(toBt(settings_.gravity));
  // Bullet now refreshes bounds just for active objects, which is why setPose() updates them
  // itself after moving something.
  world_->setForceUpdateAllAabbs(false);
  // Without this callback Bullet's ghost objects do not learn what overlaps them.
  ghostCallback_ = std::make_unique<btGhostPairCallback>();
  broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostCallback_.get());
  filter_ = std::make_unique<Filter>();
  filter_->w = this;
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
}

// Takes the objects out while the Bullet world still exists. The linked and inWorld flags skip
// those that are not in it.
PhysicsWorld::~PhysicsWorld() {
  // Constraints and actions added by other layers must be gone before the bodies.
  for (auto& [id, c] : colliders_)
    if (c->object && c->linked) world_->removeCollisionObject(c->object.get());
  for (auto& [id, b] : bodies_)
    if (b->inWorld) world_->removeRigidBody(b->rb.get());
}

// Returns false so that a setter can record the reason and leave in one statement.
bool PhysicsWorld::fail(std::string why) {
  lastError_ = std::move(why);
  return false;
}

// Gives the first problem found, or an empty string. The isfinite tests are needed because NaN
// passes a comparison such as mass <= 0 as false. The freeze bits are not checked since
// setFreeze() masks them.
std::string PhysicsWorld::validate(const BodyDesc& d) {
  if (!std::isfinite(d.mass) || d.mass <= 0) return "mass must be a positive number (got " + std::to_string(d.mass) + ")";
  if (!std::isfinite(d.drag) || d.drag < 0) return "drag must be zero or more";
  if (!std::isfinite(d.angularDrag) || d.angularDrag < 0) return "angular drag must be zero or more";
  if (!allFinite(d.position)) return "position is not a finite vector";
  if (!finiteQuatNonZero(d.rotation)) return "rotation is not a valid rotation";
  if (!allFinite(d.centerOfMass)) return "centre of mass is not a finite vector";
  if (!LayerMatrix::valid(d.layer)) return "layer must be 0 to 31 (got " + std::to_string(d.layer) + ")";
  if (!std::isfinite(d.maxAngularVelocity) || d.maxAngularVelocity <= 0) return "maximum angular velocity must be positive";
  return {};
}

std::string PhysicsWorld::validate(const ShapeDesc& d) {
  if (!allFinite(d.center)) return "collider centre is not a finite vector";
  if (!finiteQuatNonZero(d.rotation)) return "collider rotation is not a valid rotation";
  // Rejects zero, negative, infinite and NaN sizes alike.
  auto pos = [](float v) { return std::isfinite(v) && v > 0; };
  switch (d.type) {
    case ShapeType::box:
      if (!pos(d.size.x) || !pos(d.size.y) || !pos(d.size.z)) return "box size must be positive on every axis";
      break;
    case ShapeType::sphere:
      if (!pos(d.radius)) return "sphere radius must be positive";
      break;
    case ShapeType::capsule:
      if (!pos(d.radius) || !pos(d.height)) return "capsule radius and height must be positive";
      if (d.axis < 0 || d.axis > 2) return "capsule axis must be 0, 1 or 2";
      break;
    case ShapeType::mesh: {
      if (!d.mesh || d.mesh->indices.empty() || d.mesh->indices.size() % 3 != 0)
        return "mesh needs triangles (indices in threes)";
      // An index equal to the vertex count is already too big: four vertices allow 0 to 3.
      for (std::uint32_t i : d.mesh->indices)
        if (i >= d.mesh->vertices.size()) return "mesh index " + std::to_string(i) + " is out of range";
      for (Vec3 v : d.mesh->vertices)
        if (!allFinite(v)) return "mesh has a vertex that is not finite";
      break;
    }
  }
  return {};
}

// Null for an unknown id. The record is held by pointer, so its address stays good while the map
// grows; Bullet's user pointer and live_ rely on that.
PhysicsWorld::BodyRec* PhysicsWorld::body(BodyId id) const {
  auto it = bodies_.find(id);
  return it == bodies_.end() ? nullptr : it->second.get();
}

PhysicsWorld::ColliderRec* PhysicsWorld::collider(ColliderId id) const {
  auto it = colliders_.find(id);
  return it == colliders_.end() ? nullptr : it->second.get();
}

btRigidBody* PhysicsWorld::bulletBody(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->rb.get() : nullptr;
}

// ---------------------------------------------------------------------------------- bodies

BodyId PhysicsWorld::addBody(const BodyDesc& d) {
  if (std::string why = validate(d); !why.empty()) {
    fail(std::move(why));
    return kNoId;
  }
  auto rec = std::make_unique<BodyRec>();
  BodyRec& b = *rec;
  b.isBody = true;
  b.id = nextBody_++;
  b.desc = d;
  // validate() asks for a finite, non-zero rotation, not a unit one, so it is normalised here.
  b.desc.rotation = d.rotation.normalized();
  b.compound = std::make_unique<btCompoundShape>(true, 0);
  // No motion state is given, so poses are read from and written to the body directly. The inertia
  // of 1 is a placeholder that updateMass() replaces.
  btRigidBody::btRigidBodyConstructionInfo info(d.mass, nullptr, b.compound.get(), btVector3(1, 1, 1));
  b.rb = std::make_unique<btRigidBody>(info);
  b.rb->setUserPointer(&b);
  b.rb->setWorldTransform(toBt(d.position, b.desc.rotation) * comOffset(d.centerOfMass));
  b.rb->setInterpolationWorldTransform(b.rb->getWorldTransform());
  if (d.neverSleep) b.rb->setActivationState(DISABLE_DEACTIVATION);
  updateMass(b);
  applyDamping(b);
  // The record must be in the map before setFreeze(), which finds it by id. Entering the world
  // comes last, because Bullet sorts bodies into static and moving ones at that moment.
  bodies_.emplace(b.id, std::move(rec));
  setFreeze(b.id, d.freeze);
  addBodyToWorld(b);
  return b.id;
}

// Does nothing for a body that is disabled or already in. The group and mask are left wide open
// because Filter makes the decision.
void PhysicsWorld::addBodyToWorld(BodyRec& b) {
  if (b.inWorld || !b.enabled) return;
  world_->addRigidBody(b.rb.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  // addRigidBody gives non-kinematic bodies the world's gravity; keep our flag.
  b.rb->setGravity(b.desc.useGravity && !b.desc.kinematic ? toBt(settings_.gravity) : btVector3(0, 0, 0));
  b.inWorld = true;
  live_.push_back(&b);
}

// inWorld and membership of live_ change together, so the find below always has something to
// erase.
void PhysicsWorld::removeBodyFromWorld(BodyRec& b) {
  if (!b.inWorld) return;
  world_->removeRigidBody(b.rb.get());
  b.inWorld = false;
  live_.erase(std::find(live_.begin(), live_.end(), &b));
}

// Going out and in again drops the old pairs and makes Bullet ask Filter anew.
void PhysicsWorld::refreshBody(BodyRec& b) {
  if (!b.inWorld) return;
  removeBodyFromWorld(b);
  addBodyToWorld(b);
}

// Rebuilds mass, inertia, kinematic flag, gravity and surface values from desc. Call it after
// changing one of these or the set of solid shapes.
void PhysicsWorld::updateMass(BodyRec& b) {
  btRigidBody& rb = *b.rb;
  if (b.desc.kinematic) {
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    refreshKinematicSleep(b);
  } else {
    btVector3 inertia(1, 1, 1);
    // With no shapes there is nothing to compute inertia from. A solid ball has 0.4 * m * r * r,
    // which for r = 0.5 is 0.1 * m, so a mass of 10 gets 1 on each axis.
    if (b.compound->getNumChildShapes() > 0)
      b.compound->calculateLocalInertia(b.desc.mass, inertia);
    else
      inertia *= b.desc.mass * 0.1f;  // a 0.5 m ball, so a bare body still turns
    rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setMassProps(b.desc.mass, inertia);
    rb.updateInertiaTensor();
    // A body that was kinematic may still be barred from sleeping. Bullet's setActivationState()
    // will not leave that state, so it has to be forced.
    if (!b.desc.neverSleep && rb.getActivationState() == DISABLE_DEACTIVATION)
      rb.forceActivationState(ACTIVE_TAG);
  }
  // The flag keeps Bullet from giving the world's gravity to a body that has it switched off.
  rb.setFlags(b.desc.useGravity ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rb.setGravity(b.desc.useGravity && !b.desc.kinematic ? toBt(settings_.gravity) : btVector3(0, 0, 0));
  // The Bullet body has one friction and one restitution, so the first solid collider speaks for
  // the whole compound. Without solids the former values stay.
  if (!b.solids.empty()) {
    rb.setFriction(b.solids.front()->desc.friction);
    rb.setRestitution(b.solids.front()->desc.restitution);
  }
}

// True when the body has neither solid shapes nor a linked trigger, so nothing can meet it.
// Colliders that are attached to the body but not linked do not count.
bool PhysicsWorld::untouchable(const BodyRec& b) const {
  if (!b.solids.empty()) return false;
  for (ColliderId cid : b.colliders)
    if (const ColliderRec* c = collider(cid); c && c->linked) return false;
  return true;
}

// A kinematic body that nothing can touch is parked asleep; others are kept awake. Call it again
// when the shapes change.
void PhysicsWorld::refreshKinematicSleep(BodyRec& b) {
  if (b.desc.kinematic) b.rb->forceActivationState(untouchable(b) ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

// The result depends on the substep length as well as the drag, so it must be redone when either
// changes.
void PhysicsWorld::applyDamping(BodyRec& b) {
  b.rb->setDamping(dampingFor(b.desc.drag, substepTime_), dampingFor(b.desc.angularDrag, substepTime_));
}

void PhysicsWorld::removeBody(BodyId id, ContactEnd end) {
  BodyRec* b = body(id);
  if (!b) return;
  // Loops over a copy so that the body's own list may shrink meanwhile.
  for (ColliderId cid : std::vector<ColliderId>(b->colliders)) removeCollider(cid, end);
  removeBodyFromWorld(*b);
  bodies_.erase(id);
}

// Disabling unlinks the colliders but keeps the records and their list, which is what lets
// enabling restore them. A call that changes nothing returns early, so contacts are not disturbed.
void PhysicsWorld::setBodyEnabled(BodyId id, bool enabled, ContactEnd end) {
  BodyRec* b = body(id);
  if (!b || b->enabled == enabled) return;
  if (!enabled) {
    for (ColliderId cid : b->colliders) {
      ColliderRec* c = collider(cid);
      if (c->linked) detach(*c, end);
    }
    removeBodyFromWorld(*b);
    b->enabled = false;
  } else {
    b->enabled = true;
    for (ColliderId cid : b->colliders) {
      ColliderRec* c = collider(cid);
      // A collider switched off on its own stays off when its body comes back.
      if (c->desc.enabled) attach(*c);
    }
    // Runs after the shapes are attached, as they decide the inertia, and before the body enters
    // the world.
    updateMass(*b);
    addBodyToWorld(*b);
  }
}

bool PhysicsWorld::bodyEnabled(BodyId id) const {
  BodyRec* b = body(id);
  return b && b->enabled;
}

// Undoes the offset added in addBody(). An unrotated object at the origin with its centre of mass
// at (0, -0.5, 0) sits at (0, -0.5, 0) in Bullet and is reported at (0, 0, 0).
Vec3 PhysicsWorld::position(BodyId id) const {
  BodyRec* b = body(id);
  if (!b) return {};
  return toCc((b->rb->getWorldTransform() * comOffset(-b->desc.centerOfMass)).getOrigin());
}

Quat PhysicsWorld::rotation(BodyId id) const {
  BodyRec* b = body(id);
  return b ? toCc(b->rb->getWorldTransform().getRotation()) : Quat{};
}

// Teleports the body. The interpolation pose is set too, so no motion is seen between old and new
// place, and a pending movePose() is dropped. Non-finite input leaves everything as it was.
void PhysicsWorld::setPose(BodyId id, Vec3 p, Quat q) {
  BodyRec* b = body(id);
  if (!b || !allFinite(p) || !finiteQuatNonZero(q)) return;
  btTransform t = toBt(p, q.normalized()) * comOffset(b->desc.centerOfMass);
  b->rb->setWorldTransform(t);
  b->rb->setInterpolationWorldTransform(t);
  b->moving = false;
  if (b->inWorld) world_->updateSingleAabb(b->rb.get());
  b->rb->activate(true);
  for (ColliderId cid : b->colliders) {
    ColliderRec* c = collider(cid);
    // Separate collision objects do not follow the Bullet body, so each is placed from the
    // object's pose, without the centre of mass offset.
    if (c->object && c->linked) {
      c->object->setWorldTransform(toBt(p, q.normalized()) * toBt(c->desc.shape.center, c->desc.shape.rotation));
      world_->updateSingleAabb(c->object.get());
    }
  }
}

// For a kinematic body this records the start and end of a move and leaves the transform alone. A
// dynamic body is teleported instead.
void PhysicsWorld::movePose(BodyId id, Vec3 p, Quat q) {
  BodyRec* b = body(id);
  if (!b || !allFinite(p) || !finiteQuatNonZero(q)) return;
  if (!b->desc.kinematic) {
    setPose(id, p, q);
    return;
  }
  const btTransform to = toBt(p, q.normalized()) * comOffset(b->desc.centerOfMass);
  // With nothing to touch, a sweep would have no effect, so the pose is set at once.
  if (untouchable(*b)) {
    b->rb->setWorldTransform(to);
    b->rb->setInterpolationWorldTransform(to);
    b->moving = false;
    return;
  }
  b->moveFrom = b->rb->getWorldTransform();
  b->moveTo = to;
  b->moving = true;
}

Vec3 PhysicsWorld::velocity(BodyId id) const {
  BodyRec* b = body(id);
  return b ? toCc(b->rb->getLinearVelocity()) : Vec3{};
}

void PhysicsWorld::setVelocity(BodyId id, Vec3 v) {
  BodyRec* b = body(id);
  if (!b || !allFinite(v)) return;
  // The factor is 0 on frozen axes: (3, 2, 0) with Y frozen becomes (3, 0, 0).
  b->rb->setLinearVelocity(toBt(v) * b->rb->getLinearFactor());
  if (v.sqrLength() > 0) b->rb->activate(true);
}

Vec3 PhysicsWorld::angularVelocity(BodyId id) const {
  BodyRec* b = body(id);
  return b ? toCc(b->rb->getAngularVelocity()) : Vec3{};
}

void PhysicsWorld::setAngularVelocity(BodyId id, Vec3 w) {
  BodyRec* b = body(id);
  if (!b || !allFinite(w)) return;
  btVector3 v = toBt(w) * b->rb->getAngularFactor();
  float len = float(v.length());
  // Scales the whole vector, so the spin axis is kept: (0, 14, 0) with a limit of 7 is halved to
  // (0, 7, 0). Frozen axes are already zero and do not count towards the length.
  if (len > b->desc.maxAngularVelocity) v *= b->desc.maxAngularVelocity / len;
  b->rb->setAngularVelocity(v);
  if (len > 0) b->rb->activate(true);
}

Vec3 PhysicsWorld::pointVelocity(BodyId id, Vec3 p) const {
  BodyRec* b = body(id);
  if (!b) return {};
  // Despite its name, the Bullet call takes an offset from the centre of mass in world axes.
  return toCc(b->rb->getVelocityInLocalPoint(toBt(p) - b->rb->getCenterOfMassPosition()));
}

Vec3 PhysicsWorld::worldCenterOfMass(BodyId id) const {
  BodyRec* b = body(id);
  return b ? toCc(b->rb->getCenterOfMassPosition()) : Vec3{};
}

// Force and acceleration are summed in the record, while impulse and velocityChange alter the
// velocity at once. The two mass-independent modes are multiplied by the mass: an acceleration of
// 3 on a mass of 2 adds a force of 6.
void PhysicsWorld::addForce(BodyId id, Vec3 f, ForceMode mode) {
  BodyRec* b = body(id);
  if (!b || b->desc.kinematic || !allFinite(f)) return;
  btRigidBody& rb = *b->rb;
  switch (mode) {
    case ForceMode::force: b->force += f; b->hasForce = true; break;
    case ForceMode::acceleration: b->force += f * b->desc.mass; b->hasForce = true; break;
    case ForceMode::impulse: rb.applyCentralImpulse(toBt(f)); break;
    case ForceMode::velocityChange: rb.applyCentralImpulse(toBt(f * b->desc.mass)); break;
  }
  rb.activate(true);
}

void PhysicsWorld::addRelativeForce(BodyId id, Vec3 f, ForceMode mode) { addForce(id, rotation(id) * f, mode); }

void PhysicsWorld::addTorque(BodyId id, Vec3 t, ForceMode mode) {
  BodyRec* b = body(id);
  if (!b || b->desc.kinematic || !allFinite(t)) return;
  btRigidBody& rb = *b->rb;
  switch (mode) {
    case ForceMode::force: b->torque += t; b->hasForce = true; break;
    case ForceMode::impulse: rb.applyTorqueImpulse(toBt(t)); break;
    case ForceMode::acceleration:
    case ForceMode::velocityChange: {
      // Angular acceleration (or change of spin) whatever the inertia.
      btVector3 inertiaT = rb.getInvInertiaTensorWorld().inverse() * toBt(t);
      // inertiaT is the torque that yields the wanted angular acceleration, so it can be summed or
      // applied like the plain modes.
      if (mode == ForceMode::acceleration) {
        b->torque += toCc(inertiaT);
        b->hasForce = true;
      } else {
        rb.applyTorqueImpulse(inertiaT);
      }
      break;
    }
  }
  rb.activate(true);
}

void PhysicsWorld::addRelativeTorque(BodyId id, Vec3 t, ForceMode mode) { addTorque(id, rotation(id) * t, mode); }

// Splits the push into a force through the centre of mass and a torque of arm x force. The
// mass-independent modes are turned into force or impulse times mass, since addTorque() would
// otherwise scale by inertia. With mass 2, arm (1, 0, 0) and acceleration (0, 3, 0), the force is
// (0, 6, 0) and the torque (0, 0, 6).
void PhysicsWorld::addForceAtPosition(BodyId id, Vec3 f, Vec3 p, ForceMode mode) {
  BodyRec* b = body(id);
  if (!b || !allFinite(p)) return;
  Vec3 arm = p - toCc(b->rb->getCenterOfMassPosition());
  addForce(id, f, mode);
  ForceMode tm = mode == ForceMode::acceleration ? ForceMode::force : (mode == ForceMode::velocityChange ? ForceMode::impulse : mode);
  float scaleT = (mode == ForceMode::acceleration || mode == ForceMode::velocityChange) ? b->desc.mass : 1.0f;
  addTorque(id, cross(arm, f) * scaleT, tm);
}

float PhysicsWorld::mass(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->desc.mass : 0;
}

// An unknown id also returns false, but without setting lastError_.
bool PhysicsWorld::setMass(BodyId id, float m) {
  BodyRec* b = body(id);
  if (!b) return false;
  if (!std::isfinite(m) || m <= 0) return fail("mass must be a positive number (got " + std::to_string(m) + ")");
  b->desc.mass = m;
  updateMass(*b);
  return true;
}

float PhysicsWorld::drag(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->desc.drag : 0;
}

void PhysicsWorld::setDrag(BodyId id, float d) {
  BodyRec* b = body(id);
  if (!b || !std::isfinite(d) || d < 0) return;
  b->desc.drag = d;
  applyDamping(*b);
}

float PhysicsWorld::angularDrag(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->desc.angularDrag : 0;
}

void PhysicsWorld::setAngularDrag(BodyId id, float d) {
  BodyRec* b = body(id);
  if (!b || !std::isfinite(d) || d < 0) return;
  b->desc.angularDrag = d;
  applyDamping(*b);
}

bool PhysicsWorld::kinematic(BodyId id) const {
  BodyRec* b = body(id);
  return b && b->desc.kinematic;
}

bool PhysicsWorld::untouchableKinematic(BodyId id) const {
  BodyRec* b = body(id);
  return b && b->desc.kinematic && untouchable(*b);
}

void PhysicsWorld::setKinematic(BodyId id, bool k) {
  BodyRec* b = body(id);
  if (!b || b->desc.kinematic == k) return;
  b->desc.kinematic = k;
  b->moving = false;
  bool was = b->inWorld;
  // Taken out before the flags change and put back after, so that Bullet sorts it anew as static
  // or moving.
  removeBodyFromWorld(*b);
  updateMass(*b);
  if (k) {
    b->rb->setLinearVelocity(btVector3(0, 0, 0));
    b->rb->setAngularVelocity(btVector3(0, 0, 0));
  }
  b->rb->setInterpolationWorldTransform(b->rb->getWorldTransform());
  if (was) addBodyToWorld(*b);
  b->rb->activate(true);
  // Must follow activate(), which would wake a kinematic body that should be parked.
  refreshKinematicSleep(*b);
}

bool PhysicsWorld::useGravity(BodyId id) const {
  BodyRec* b = body(id);
  return b && b->desc.useGravity;
}

void PhysicsWorld::setUseGravity(BodyId id, bool use) {
  BodyRec* b = body(id);
  if (!b) return;
  b->desc.useGravity = use;
  updateMass(*b);
  b->rb->activate(true);
}

unsigned PhysicsWorld::freeze(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->desc.freeze : 0u;
}

// Turns the bits into factors of 0 or 1 per axis: freezing X and Z (1 + 4 = 5) gives (0, 1, 0).
// Velocity already present on a frozen axis is wiped, as the factors alone would leave it.
void PhysicsWorld::setFreeze(BodyId id, unsigned f) {
  BodyRec* b = body(id);
  if (!b) return;
  b->desc.freeze = f & freezeAll;
  auto axis = [f](unsigned bit) { return (f & bit) ? 0.0f : 1.0f; };
  b->rb->setLinearFactor(btVector3(axis(freezePositionX), axis(freezePositionY), axis(freezePositionZ)));
  b->rb->setAngularFactor(btVector3(axis(freezeRotationX), axis(freezeRotationY), axis(freezeRotationZ)));
  b->rb->setLinearVelocity(b->rb->getLinearVelocity() * b->rb->getLinearFactor());
  b->rb->setAngularVelocity(b->rb->getAngularVelocity() * b->rb->getAngularFactor());
}

float PhysicsWorld::maxAngularVelocity(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->desc.maxAngularVelocity : 0;
}

void PhysicsWorld::setMaxAngularVelocity(BodyId id, float w) {
  BodyRec* b = body(id);
  if (b && std::isfinite(w) && w > 0) b->desc.maxAngularVelocity = w;
}

Vec3 PhysicsWorld::centerOfMass(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->desc.centerOfMass : Vec3{};
}

void PhysicsWorld::setCenterOfMass(BodyId id, Vec3 com) {
  BodyRec* b = body(id);
  if (!b || !allFinite(com)) return;
  // Worked out with the old centre of mass, before desc changes, so the object stays put while
  // Bullet's origin moves.
  btTransform object = b->rb->getWorldTransform() * comOffset(-b->desc.centerOfMass);
  b->desc.centerOfMass = com;
  rebuildCompound(*b);
  btTransform t = object * comOffset(com);
  b->rb->setWorldTransform(t);
  b->rb->setInterpolationWorldTransform(t);
  updateMass(*b);
}

// Relies on child i of the compound being solids[i]; adding or removing must keep both in the same
// order. Bounds are recomputed once at the end instead of per child.
void PhysicsWorld::rebuildCompound(BodyRec& b) {
  for (int i = 0; i < int(b.solids.size()); ++i) {
    const ShapeDesc& s = b.solids[i]->desc.shape;
    b.compound->updateChildTransform(i, comOffset(-b.desc.centerOfMass) * toBt(s.center, s.rotation), false);
  }
  b.compound->recalculateLocalAabb();
}

bool PhysicsWorld::neverSleep(BodyId id) const {
  BodyRec* b = body(id);
  return b && b->desc.neverSleep;
}

void PhysicsWorld::setNeverSleep(BodyId id, bool never) {
  BodyRec* b = body(id);
  if (!b || b->desc.neverSleep == never) return;
  b->desc.neverSleep = never;
  if (never) b->rb->setActivationState(DISABLE_DEACTIVATION);
  else if (!b->desc.kinematic) b->rb->forceActivationState(ACTIVE_TAG);
}

void PhysicsWorld::setGravity(Vec3 g) {
  if (!allFinite(g)) return;
  settings_.gravity = g;
  world_->setGravity(toBt(g));
  // Covers bodies outside the world and those without gravity too, and wakes sleepers so that they
  // react to the change.
  for (auto& [id, b] : bodies_) {
    b->rb->setGravity(b->desc.useGravity && !b->desc.kinematic ? toBt(g) : btVector3(0, 0, 0));
    b->rb->activate(true);
  }
}

int PhysicsWorld::bodyLayer(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->desc.layer : 0;
}

void PhysicsWorld::setBodyLayer(BodyId id, int layer) {
  BodyRec* b = body(id);
  if (!b || !LayerMatrix::valid(layer) || b->desc.layer == layer) return;
  b->desc.layer = layer;
  // The new layer counts when pairs are formed, so the body and its linked triggers both have to
  // re-enter the world.
  refreshBody(*b);
  for (ColliderRec* c : bodyTriggers_)
    if (c->owner == b && c->linked) {
      world_->removeCollisionObject(c->object.get());
      world_->addCollisionObject(c->object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    }
}

bool PhysicsWorld::sleeping(BodyId id) const {
  BodyRec* b = body(id);
  return b && b->rb->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::wakeUp(BodyId id) {
  if (BodyRec* b = body(id)) b->rb->activate(true);
}

std::uintptr_t PhysicsWorld::bodyUser(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->desc.user : 0;
}

float PhysicsWorld::lastImpulse(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->impulse : 0;
}

// The reference points into the record, so copy the list before adding or removing colliders or
// the body.
const std::vector<ColliderId>& PhysicsWorld::bodyColliders(BodyId id) const {
  BodyRec* b = body(id);
  return b ? b->colliders : kNoColliders;
}

}  // namespace cc
