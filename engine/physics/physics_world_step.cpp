// PhysicsWorld: colliders, stepping, contact events and ray casts.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_records.hpp"

namespace cc {

// -------------------------------------------------------------------------------- colliders

bool PhysicsWorld::buildShape(ColliderRec& c, bool forBody) {
  // Callers take the collider out of the world first, because the old shape freed here may still
  // be referenced by raw pointer from a compound or collision object.
  const ShapeDesc& s = c.desc.shape;
  // The shape goes before the mesh array, since a triangle mesh shape reads through a raw pointer
  // to that array.
  c.shape.reset();
  c.meshArray.reset();
  switch (s.type) {
    case ShapeType::box:
      // Bullet takes half extents: a size of (2, 1, 4) becomes (1, 0.5, 2).
      c.shape = std::make_unique<btBoxShape>(toBt(s.size * 0.5f));
      break;
    case ShapeType::sphere:
      c.shape = std::make_unique<btSphereShape>(s.radius);
      break;
    case ShapeType::capsule: {
      // Bullet wants only the cylindrical part. Height 2 with radius 0.5 gives 1; height 0.8 with
      // radius 0.5 is clamped to 0, which leaves a sphere.
      float cyl = std::max(0.0f, s.height - 2 * s.radius);
      if (s.axis == 0) c.shape = std::make_unique<btCapsuleShapeX>(s.radius, cyl);
      else if (s.axis == 2) c.shape = std::make_unique<btCapsuleShapeZ>(s.radius, cyl);
      else c.shape = std::make_unique<btCapsuleShape>(s.radius, cyl);
      break;
    }
    case ShapeType::mesh: {
      const TriangleMesh& m = *s.mesh;
      c.meshVerts.clear();
      for (Vec3 v : m.vertices) c.meshVerts.insert(c.meshVerts.end(), {v.x, v.y, v.z});
      if (forBody) {
        // Moving triangle soups do not collide reliably; a moving mesh collides as its hull.
        auto hull = std::make_unique<btConvexHullShape>(c.meshVerts.data(), int(m.vertices.size()),
                                                        int(3 * sizeof(btScalar)));
        hull->optimizeConvexHull();
        c.shape = std::move(hull);
      } else {
        // The Bullet array borrows pointers into meshIndices and meshVerts instead of copying, so
        // both vectors must stay unchanged in the record while the shape lives.
        c.meshIndices.assign(m.indices.begin(), m.indices.end());
        c.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            int(c.meshIndices.size() / 3), c.meshIndices.data(), int(3 * sizeof(int)),
            int(m.vertices.size()), c.meshVerts.data(), int(3 * sizeof(btScalar)));
        c.shape = std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true);
      }
      break;
    }
  }
  return c.shape != nullptr;
}

// Replaces whatever obj held, so the old object must already be out of the world. No contact
// response means that a trigger still gets contact points but the solver pushes nothing apart.
static void makeObject(std::unique_ptr<btCollisionObject>& obj, bool trigger, bool isStatic) {
  if (trigger) obj = std::make_unique<btGhostObject>();
  else obj = std::make_unique<btCollisionObject>();
  int flags = obj->getCollisionFlags();
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (isStatic) flags |= btCollisionObject::CF_STATIC_OBJECT;
  obj->setCollisionFlags(flags);
}

// Every check comes before an id is taken or a list is touched, so a refused collider leaves only
// lastError behind.
ColliderId PhysicsWorld::addCollider(BodyId bodyId, const ColliderDesc& d) {
  BodyRec* owner = nullptr;
  if (bodyId != kNoId && !(owner = body(bodyId))) {
    fail("no such body " + std::to_string(bodyId));
    return kNoId;
  }
  if (std::string why = validate(d.shape); !why.empty()) {
    fail(std::move(why));
    return kNoId;
  }
  // Pose and layer matter only for a static collider; one on a body follows the body's pose and
  // uses the body's layer.
  if (!owner && (!allFinite(d.position) || !finiteQuatNonZero(d.rotation))) {
    fail("collider pose is not finite");
    return kNoId;
  }
  // The finite test is needed besides the comparison, because NaN < 0 is false and would pass.
  if (!std::isfinite(d.friction) || d.friction < 0 || !std::isfinite(d.restitution) || d.restitution < 0) {
    fail("friction and bounciness must be zero or more");
    return kNoId;
  }
  if (!owner && !LayerMatrix::valid(d.layer)) {
    fail("layer must be 0 to 31 (got " + std::to_string(d.layer) + ")");
    return kNoId;
  }
  auto rec = std::make_unique<ColliderRec>();
  ColliderRec& c = *rec;
  c.id = nextCollider_++;
  c.owner = owner;
  c.desc = d;
  c.desc.rotation = d.rotation.normalized();
  c.desc.shape.rotation = d.shape.rotation.normalized();
  buildShape(c, owner != nullptr);
  // A solid on a body has no collision object of its own: attach() makes it a child of the body's
  // compound. Static colliders and triggers each get an object whose user pointer leads back to
  // the record.
  if (!owner || d.trigger) {
    makeObject(c.object, d.trigger, !owner);
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserPointer(&c);
    c.object->setFriction(d.friction);
    c.object->setRestitution(d.restitution);
  }
  // Moving the unique_ptr does not move the record, so c and the user pointer stay valid, also
  // when the map rehashes.
  colliders_.emplace(c.id, std::move(rec));
  if (owner) owner->colliders.push_back(c.id);
  // A disabled collider still has its id and its place in the owner's list; it only stays out of
  // the simulation.
  if (d.enabled) attach(c);
  return c.id;
}

ColliderId PhysicsWorld::addGroundPlane(float height, int layer, std::uintptr_t user) {
  ColliderDesc d;
  // Unlike addCollider(), an invalid layer is not refused here but falls back to layer 0.
  d.layer = LayerMatrix::valid(layer) ? layer : 0;
  d.user = user;
  d.friction = 0.9f;
  auto rec = std::make_unique<ColliderRec>();
  ColliderRec& c = *rec;
  c.id = nextCollider_++;
  c.desc = d;
  // The height lives in the Bullet shape and desc.shape keeps its defaults, so the methods that
  // change shape, pose or trigger state turn planes away by this flag.
  c.plane = true;
  c.shape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), height);
  makeObject(c.object, false, true);
  c.object->setCollisionShape(c.shape.get());
  c.object->setUserPointer(&c);
  c.object->setFriction(d.friction);
  colliders_.emplace(c.id, std::move(rec));
  attach(c);
  return c.id;
}

// Does nothing when the collider is already linked or its body is disabled, so desc.enabled can be
// true while linked is false.
void PhysicsWorld::attach(ColliderRec& c) {
  if (c.linked) return;
  if (c.owner && !c.owner->enabled) return;
  const ShapeDesc& s = c.desc.shape;
  if (c.object) {
    // The Bullet transform of a body sits at its centre of mass, and the offset leads back to the
    // object frame. With centre of mass (0, 1, 0) and no rotation, a Bullet origin of (5, 1, 0)
    // gives an object origin of (5, 0, 0).
    btTransform ownerT = c.owner ? c.owner->rb->getWorldTransform() * comOffset(-c.owner->desc.centerOfMass)
                                 : toBt(c.desc.position, c.desc.rotation);
    c.object->setWorldTransform(c.plane ? btTransform::getIdentity() : ownerT * toBt(s.center, s.rotation));
    world_->addCollisionObject(c.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Static geometry sleeps so that its bounds are not refreshed every step.
    c.object->forceActivationState(c.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Bullet does not move a separate object along with the body, so syncTriggers() walks this
    // list to do it.
    if (c.owner) bodyTriggers_.push_back(&c);
  } else {
    BodyRec& b = *c.owner;
    // Child i of the compound and solids[i] must be the same collider, because resolve() turns
    // Bullet's child index into an id through solids.
    b.compound->addChildShape(comOffset(-b.desc.centerOfMass) * toBt(s.center, s.rotation), c.shape.get());
    b.solids.push_back(&c);
    updateMass(b);
    // Refreshes the bounds at once, so that a ray cast before the next step can already find the
    // new child.
    if (b.inWorld) world_->updateSingleAabb(b.rb.get());
    b.rb->activate(true);
  }
  c.linked = true;
  // Runs after the wake-up above, because gaining a shape or trigger can change whether a
  // kinematic body may sleep.
  if (c.owner) refreshKinematicSleep(*c.owner);
}

void PhysicsWorld::detach(ColliderRec& c, ContactEnd end) {
  // Ends the tracked contacts and queues any events that the end mode asks for. Callers that want
  // contacts to carry on use unlink() alone.
  tracker_.removeCollider(c.id, end, events_);
  unlink(c);
}

void PhysicsWorld::unlink(ColliderRec& c) {
  if (!c.linked) return;
  if (c.object) {
    world_->removeCollisionObject(c.object.get());
    // The search must succeed: attach() lists every linked trigger that has an owner, and nothing
    // else takes it out.
    if (c.owner) bodyTriggers_.erase(std::find(bodyTriggers_.begin(), bodyTriggers_.end(), &c));
  } else {
    BodyRec& b = *c.owner;
    auto it = std::find(b.solids.begin(), b.solids.end(), &c);
    int index = int(it - b.solids.begin());
    b.compound->removeChildShapeByIndex(index);  // moves the last child into index
    // Mirrors Bullet's swap to keep both orders equal. Removing A from [A, B, C] leaves [C, B] in
    // the compound and in solids; removing the last one just pops it.
    b.solids[index] = b.solids.back();
    b.solids.pop_back();
    updateMass(b);
    if (b.inWorld) world_->updateSingleAabb(b.rb.get());
    b.rb->activate(true);
  }
  c.linked = false;
  if (c.owner) refreshKinematicSleep(*c.owner);
}

void PhysicsWorld::removeCollider(ColliderId id, ContactEnd end) {
  ColliderRec* c = collider(id);
  if (!c) return;
  // Must come before the erase below, which destroys the shape and object that Bullet still points
  // to while linked.
  detach(*c, end);
  if (c->owner) {
    auto& v = c->owner->colliders;
    v.erase(std::find(v.begin(), v.end(), id));
  }
  colliders_.erase(id);
}

void PhysicsWorld::setColliderEnabled(ColliderId id, bool enabled, ContactEnd end) {
  ColliderRec* c = collider(id);
  if (!c || c->desc.enabled == enabled) return;
  // Records the wish even when attach() returns early for a disabled body, so colliderEnabled()
  // reports this flag and not presence in the simulation.
  c->desc.enabled = enabled;
  if (enabled) attach(*c);
  else detach(*c, end);
}

bool PhysicsWorld::colliderEnabled(ColliderId id) const {
  ColliderRec* c = collider(id);
  return c && c->desc.enabled;
}

void PhysicsWorld::setColliderTrigger(ColliderId id, bool trigger) {
  ColliderRec* c = collider(id);
  if (!c || c->plane || c->desc.trigger == trigger) return;
  // Runs before the flag and object change, because unlink() uses the object to tell a compound
  // child from a separate object.
  detach(*c, ContactEnd::exitEvents);
  c->desc.trigger = trigger;
  c->object.reset();
  // The shape is reused as it is: whether a mesh is a hull or a triangle soup depends on having an
  // owner, not on being a trigger.
  if (!c->owner || trigger) {
    makeObject(c->object, trigger, !c->owner);
    c->object->setCollisionShape(c->shape.get());
    c->object->setUserPointer(c);
    c->object->setFriction(c->desc.friction);
    c->object->setRestitution(c->desc.restitution);
  }
  if (c->desc.enabled) attach(*c);
}

bool PhysicsWorld::colliderTrigger(ColliderId id) const {
  ColliderRec* c = collider(id);
  return c && c->desc.trigger;
}

bool PhysicsWorld::setColliderShape(ColliderId id, const ShapeDesc& shape) {
  ColliderRec* c = collider(id);
  if (!c || c->plane) return false;
  if (std::string why = validate(shape); !why.empty()) return fail(std::move(why));
  // Keep the contact pairs: a resized collider still touching stays in contact.
  bool wasLinked = c->linked;
  // Must precede buildShape(), which frees the shape that the compound or object still points to.
  unlink(*c);
  c->desc.shape = shape;
  c->desc.shape.rotation = shape.rotation.normalized();
  buildShape(*c, c->owner != nullptr);
  if (c->object) c->object->setCollisionShape(c->shape.get());
  // Linking again only if it was linked before leaves disabled colliders, and those of disabled
  // bodies, out of the world.
  if (wasLinked) attach(*c);
  return true;
}

void PhysicsWorld::setColliderPose(ColliderId id, Vec3 p, Quat q) {
  ColliderRec* c = collider(id);
  if (!c || c->owner || c->plane || !allFinite(p) || !finiteQuatNonZero(q)) return;
  c->desc.position = p;
  c->desc.rotation = q.normalized();
  c->object->setWorldTransform(toBt(p, c->desc.rotation) * toBt(c->desc.shape.center, c->desc.shape.rotation));
  // A static object sleeps and gets no bounds refresh from stepping, so its new bounds must be set
  // here.
  if (c->linked) world_->updateSingleAabb(c->object.get());
}

void PhysicsWorld::setColliderLayer(ColliderId id, int layer) {
  ColliderRec* c = collider(id);
  if (!c || c->owner || !LayerMatrix::valid(layer) || c->desc.layer == layer) return;
  c->desc.layer = layer;
  if (c->linked) {
    // Taking the object out drops Bullet's cached pairs, and adding it filters them afresh under
    // the new layer. The contact tracker is not told, so a contact that is gone ends at the next
    // step.
    world_->removeCollisionObject(c->object.get());
    world_->addCollisionObject(c->object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    c->object->forceActivationState(ISLAND_SLEEPING);
  }
}

bool PhysicsWorld::moveCollider(ColliderId id, BodyId bodyId, const ShapeDesc& shape, Vec3 p, Quat q) {
  ColliderRec* c = collider(id);
  if (!c || c->plane) return false;
  BodyRec* owner = nullptr;
  if (bodyId != kNoId && !(owner = body(bodyId))) return fail("no such body " + std::to_string(bodyId));
  if (std::string why = validate(shape); !why.empty()) return fail(std::move(why));
  if (!owner && (!allFinite(p) || !finiteQuatNonZero(q))) return fail("collider pose is not finite");
  // Unlinking keeps the tracked pairs, so touching contacts carry on as stays.
  unlink(*c);
  if (c->owner) {
    auto& v = c->owner->colliders;
    v.erase(std::find(v.begin(), v.end(), id));
  }
  // The owner changes only after unlink(), which needs the old one to find the right compound or
  // trigger list.
  c->owner = owner;
  if (owner) owner->colliders.push_back(id);
  c->desc.shape = shape;
  c->desc.shape.rotation = shape.rotation.normalized();
  c->desc.position = p;
  c->desc.rotation = q.normalized();
  // Object and shape are both rebuilt because a change of owner can change their kind: a static
  // mesh uses triangles and a solid with its own object, while on a body it is a hull inside the
  // compound.
  c->object.reset();
  buildShape(*c, owner != nullptr);
  if (!owner || c->desc.trigger) {
    makeObject(c->object, c->desc.trigger, !owner);
    c->object->setCollisionShape(c->shape.get());
    c->object->setUserPointer(c);
    c->object->setFriction(c->desc.friction);
    c->object->setRestitution(c->desc.restitution);
  }
  if (c->desc.enabled) attach(*c);
  return true;
}

BodyId PhysicsWorld::colliderBody(ColliderId id) const {
  ColliderRec* c = collider(id);
  return c && c->owner ? c->owner->id : kNoId;
}

std::uintptr_t PhysicsWorld::colliderUser(ColliderId id) const {
  ColliderRec* c = collider(id);
  return c ? c->desc.user : 0;
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  if (layers_.collides(a, b) == collide) return;
  layers_.set(a, b, collide);
  // Pairs are filtered when they form: re-add everything so the new rule applies now.
  for (auto& [id, c] : colliders_)
    if (c->object && c->linked) {
      world_->removeCollisionObject(c->object.get());
      world_->addCollisionObject(c->object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
      c->object->forceActivationState(c->owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
  // Loops over a copy, so the loop stays valid if refreshBody() takes bodies out of live_ and puts
  // them back.
  for (BodyRec* b : std::vector<BodyRec*>(live_)) refreshBody(*b);
}

void PhysicsWorld::resetLayerCollisions() {
  // Each pair that was off goes through setLayerCollision(), so everything is re-added once per
  // changed pair.
  for (int a = 0; a < kLayerCount; ++a)
    for (int b = a; b < kLayerCount; ++b)
      if (!layers_.collides(a, b)) setLayerCollision(a, b, true);
}

// --------------------------------------------------------------------------------- stepping

void PhysicsWorld::syncTriggers() {
  // Poses each trigger from its body. Bullet refreshes the bounds itself during the step, since
  // these objects never deactivate.
  for (ColliderRec* c : bodyTriggers_) {
    const BodyRec& b = *c->owner;
    const ShapeDesc& s = c->desc.shape;
    c->object->setWorldTransform(b.rb->getWorldTransform() * comOffset(-b.desc.centerOfMass) *
                                 toBt(s.center, s.rotation));
  }
}

void PhysicsWorld::step(float dt) {
  // Written as a negated comparison so that NaN is refused too. A refused step changes neither the
  // step count nor the events.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  const int n = settings_.substeps;
  const float h = dt / float(n);
  // Damping depends on the substep length, so a new length is applied to all bodies, disabled ones
  // included. The tolerance ignores rounding noise in dt.
  if (std::fabs(h - substepTime_) > 1e-7f) {
    substepTime_ = h;
    for (auto& [id, b] : bodies_) applyDamping(*b);
  }
  for (BodyRec* b : live_) b->stepImpulse = 0;
  ++stepCount_;
  for (int i = 0; i < n; ++i) {
    for (BodyRec* b : live_) {
      if (b->moving) {
        // With four substeps t runs 0.25, 0.5, 0.75, 1, so the last substep lands exactly on the
        // target pose.
        float t = float(i + 1) / float(n);
        btTransform m;
        m.setOrigin(b->moveFrom.getOrigin().lerp(b->moveTo.getOrigin(), t));
        m.setRotation(b->moveFrom.getRotation().slerp(b->moveTo.getRotation(), t));
        b->rb->setWorldTransform(m);
      }
      // Bullet clears forces after each stepSimulation() call, so they are applied again in every
      // substep. A force of 10 N over dt 0.02 in two substeps adds 10 * 0.01 twice, 0.2 N s in
      // all.
      if (b->hasForce) {
        b->rb->applyCentralForce(toBt(b->force));
        b->rb->applyTorque(toBt(b->torque));
      }
    }
    // Triggers take the poses that bodies have at the start of the substep, before Bullet looks
    // for overlaps.
    syncTriggers();
    // Zero as the maximum number of substeps makes Bullet take exactly one step of h, with no time
    // carried over between calls.
    world_->stepSimulation(h, 0, h);
    for (BodyRec* b : live_) {
      btVector3 w = b->rb->getAngularVelocity();
      btScalar len = w.length();
      // Scales the spin down and keeps its axis: a speed of 14 with a limit of 7 is halved.
      if (len > b->desc.maxAngularVelocity) b->rb->setAngularVelocity(w * (b->desc.maxAngularVelocity / len));
    }
    // Impulses are summed in every substep, but only the last one feeds the tracker, so events
    // describe the contacts at the end of the step.
    scanContacts(i == n - 1);
  }
  for (BodyRec* b : live_) {
    b->force = b->torque = Vec3{};
    b->hasForce = false;
    if (b->moving) {
      b->moving = false;
      // Bullet derives a kinematic body's velocity from the gap between these two transforms.
      // Closing it lets a body that is not moved again come to rest.
      b->rb->setInterpolationWorldTransform(b->rb->getWorldTransform());
    }
    b->impulse = b->stepImpulse;
  }
  // Brings triggers to the final poses, so that queries between steps find them where their bodies
  // are.
  syncTriggers();
}

ColliderId PhysicsWorld::resolve(const btCollisionObject* o, int index) const {
  auto* r = static_cast<const Rec*>(o->getUserPointer());
  if (!r) return kNoId;
  if (!r->isBody) return static_cast<const ColliderRec*>(r)->id;
  auto* b = static_cast<const BodyRec*>(r);
  if (b->solids.empty()) return kNoId;
  // The index is the compound child. Anything out of range, such as the -1 of a hit without child
  // information, falls back to the first solid.
  if (index >= 0 && index < int(b->solids.size())) return b->solids[index]->id;
  return b->solids.front()->id;
}

void PhysicsWorld::scanContacts(bool track) {
  if (track) tracker_.beginStep();
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    // A manifold can outlive its contact points while the bounds still overlap, so an empty one is
    // not a contact.
    if (points == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    auto* r0 = static_cast<const Rec*>(o0->getUserPointer());
    auto* r1 = static_cast<const Rec*>(o1->getUserPointer());
    if (!r0 || !r1) continue;
    auto isTrig = [](const Rec* r) { return !r->isBody && static_cast<const ColliderRec*>(r)->desc.trigger; };
    const bool trigger = isTrig(r0) || isTrig(r1);
    int first = -1;
    float impulse = 0;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      // Bullet also keeps points that are slightly apart. A trigger counts only real overlap,
      // while a solid pair with a gap of 0.001 still counts as touching.
      if (trigger && p.getDistance() > 0) continue;
      if (first < 0) first = j;
      impulse += float(p.getAppliedImpulse());
    }
    if (first < 0) continue;
    // Done before the track test so that every substep counts: 3 N s in each of two substeps gives
    // 6. Both bodies receive the same amount.
    if (r0->isBody) const_cast<BodyRec*>(static_cast<const BodyRec*>(r0))->stepImpulse += impulse;
    if (r1->isBody) const_cast<BodyRec*>(static_cast<const BodyRec*>(r1))->stepImpulse += impulse;
    if (!track) continue;
    // The first accepted point stands for the whole manifold in colliders, position and normal;
    // only the impulse is a sum over its points.
    const btManifoldPoint& p = m->getContactPoint(first);
    ContactSample s;
    s.a = resolve(o0, p.m_index0);
    s.b = resolve(o1, p.m_index1);
    if (s.a == kNoId || s.b == kNoId) continue;
    auto owner = [](const Rec* r) -> const BodyRec* {
      return r->isBody ? static_cast<const BodyRec*>(r) : static_cast<const ColliderRec*>(r)->owner;
    };
    const BodyRec* b0 = owner(r0);
    const BodyRec* b1 = owner(r1);
    s.bodyA = b0 ? b0->id : kNoId;
    s.bodyB = b1 ? b1->id : kNoId;
    s.userA = colliders_.at(s.a)->desc.user;
    s.userB = colliders_.at(s.b)->desc.user;
    s.trigger = trigger;
    btVector3 at = p.getPositionWorldOnB();
    s.point = toCc(at);
    // Bullet's normal points from B towards A, so the sample must keep a and b in manifold order.
    s.normal = toCc(p.m_normalWorldOnB);
    // The offset is taken from the centre of mass in world axes, and a static side counts as at
    // rest. Velocities are read after the solver ran, so they include the contact's response.
    btVector3 v0 = b0 ? b0->rb->getVelocityInLocalPoint(at - b0->rb->getCenterOfMassPosition()) : btVector3(0, 0, 0);
    btVector3 v1 = b1 ? b1->rb->getVelocityInLocalPoint(at - b1->rb->getCenterOfMassPosition()) : btVector3(0, 0, 0);
    s.relativeVelocity = toCc(v0 - v1);
    s.impulse = impulse;
    tracker_.observe(s);
  }
  // Closes the bracket opened by beginStep(); the tracker compares the pairs observed in between
  // with those it held and appends the events.
  if (track) tracker_.endStep(events_);
}

std::vector<PhysicsEvent> PhysicsWorld::takeEvents() {
  std::vector<PhysicsEvent> out;
  out.swap(events_);
  return out;
}

// ---------------------------------------------------------------------------------- queries

bool PhysicsWorld::rayAccepts(const btCollisionObject* o, const RayQuery& q) const {
  auto* r = static_cast<const Rec*>(o->getUserPointer());
  if (!r) return false;
  if (r->isBody) {
    auto* b = static_cast<const BodyRec*>(r);
    // One test covers all solids of the body, since they share its layer. The shift binds before
    // the mask: a layerMask of 5 accepts layers 0 and 2 and rejects 1.
    return b->id != q.ignoreBody && (q.layerMask >> b->desc.layer & 1u);
  }
  auto* c = static_cast<const ColliderRec*>(r);
  if (c->desc.trigger && !q.hitTriggers) return false;
  if (c->owner && c->owner->id == q.ignoreBody) return false;
  int layer = c->owner ? c->owner->desc.layer : c->desc.layer;
  return q.layerMask >> layer & 1u;
}

namespace {

struct ClosestRay : btCollisionWorld::RayResultCallback {
  const PhysicsWorld* world;
  RayQuery query;
  btVector3 normal;
  int child = -1;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Filtering happens before the shape is tested, so a rejected object cannot hide one behind
    // it.
    return world->rayAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), query);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // Bullet skips hits beyond this fraction, so each later result is nearer and may simply
    // overwrite the earlier one.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    // For a compound Bullet puts the child index in this field. For a static mesh it is a triangle
    // index, which resolve() ignores because such an object has its own collider id.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    normal = normalInWorld ? r.m_hitNormalLocal
                           : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            const RayQuery& q) const {
  Vec3 dir = direction.normalized();
  if (!allFinite(origin) || dir.sqrLength() == 0 || !(maxDistance > 0)) return std::nullopt;
  // The ray needs a finite end point, so an unlimited distance is cut to 1e6.
  if (!std::isfinite(maxDistance)) maxDistance = 1e6f;
  btVector3 from = toBt(origin), to = toBt(origin + dir * maxDistance);
  ClosestRay cb;
  cb.world = this;
  cb.query = q;
  world_->rayTest(from, to, cb);
  if (!cb.hasHit()) return std::nullopt;
  RayHit hit;
  hit.collider = resolve(cb.m_collisionObject, cb.child);
  auto* r = static_cast<const Rec*>(cb.m_collisionObject->getUserPointer());
  // The user pointer cannot be null here, because rayAccepts() turned such objects away.
  if (r->isBody) hit.body = static_cast<const BodyRec*>(r)->id;
  else if (auto* c = static_cast<const ColliderRec*>(r); c->owner) hit.body = c->owner->id;
  // The direction has unit length, so the fraction scales straight to distance: 0.25 of a 40 long
  // ray is 10.
  hit.distance = float(cb.m_closestHitFraction) * maxDistance;
  hit.point = origin + dir * hit.distance;
  hit.normal = toCc(cb.normal.normalized());
  if (ColliderRec* c = collider(hit.collider)) hit.user = c->desc.user;
  return hit;
}

}  // namespace cc
