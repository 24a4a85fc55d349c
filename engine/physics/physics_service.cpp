/*
 * Keeps the components of the scene and the simulated worlds in agreement. Each registered shape
 * gets a key, which the worlds hand back in events and ray hits and which handles_ leads back to
 * the object and component. A fixed step copies changed transforms in, steps the 3D world, copies
 * the results out, calls the contact hooks and then runs the 2D triggers. Entries remember what
 * was last sent, so only differences are passed on. Hooks can change the registrations, so keys
 * are looked up again around each call.
 */
#include "engine/physics/physics_service.hpp"

#include <algorithm>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_text.hpp"
#include "engine/physics/rigid_body.hpp"

namespace cc {

// One registered body and the pose and layer last exchanged with the world. Collider entries and
// bodyIndex_ point straight at it, so it lives on the heap and must outlast those pointers.
struct PhysicsService::BodyEntry {
  RigidBody* rb = nullptr;
  Object* object = nullptr;
  BodyId id = kNoId;
  Vec3 lastPos{};
  Quat lastRot{};
  int layer = 0;
  bool stale = false;  // the simulation's pose lags the object's (see syncIn)
};

// One registered 3D collider with the shape, pose, layer and trigger flag last sent to the world,
// which syncIn() compares against. Its Handle owns it, while colliders_ holds a plain pointer that
// has to be dropped before the handle is erased.
struct PhysicsService::ColliderEntry {
  Collider* col = nullptr;
  std::uintptr_t key = 0;
  ColliderId id = kNoId;
  BodyEntry* owner = nullptr;
  ShapeDesc shape;
  Vec3 pos{};
  Quat rot{};
  int layer = 0;
  bool trigger = false;
  MeshCollider* mesh = nullptr;
  std::vector<const Object*> chain;  // the object's ancestors when the owner was last looked up

  // Re-parenting anywhere above the collider changes the chain; bodies coming and going are
  // handled where they happen.
  bool chainChanged() const {
    std::size_t i = 0;
    for (const Object* o = col->object().parent(); o; o = o->parent(), ++i)
      if (i >= chain.size() || chain[i] != o) return true;
    // Catches a chain that got shorter: with {P, R} stored and only P above now, the loop ends at
    // i = 1, which differs from 2.
    return i != chain.size();
  }
  void takeChain() {
    chain.clear();
    for (const Object* o = col->object().parent(); o; o = o->parent()) chain.push_back(o);
  }
};

// What a user value in the world leads back to.
struct PhysicsService::Handle {
  Ref<Object> object;
  Ref<Component> component;
  // Tells a component that has since gone apart from a shape that was registered without one;
  // `component` is empty in both cases.
  bool hasComponent = false;
  bool onBody = false;  // engine-made shapes: whether `object` carries their body
  std::unique_ptr<ColliderEntry> collider;  // null for engine-made shapes
};

namespace {

// An exact comparison, so any change in a value counts; meshes are compared by pointer, not by
// their triangles.
bool sameShape(const ShapeDesc& a, const ShapeDesc& b) {
  return a.type == b.type && a.center == b.center && a.rotation == b.rotation && a.size == b.size &&
         a.radius == b.radius && a.height == b.height && a.axis == b.axis && a.mesh == b.mesh;
}

// Layers outside 0..31 are treated as layer 0.
int validLayer(int l) { return LayerMatrix::valid(l) ? l : 0; }

// A mirrored object has negative scale, but the dimensions of a shape need magnitudes.
Vec3 absScale(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

ContactEvent toEvent(ContactKind k) {
  switch (k) {
    case ContactKind::triggerEnter: return ContactEvent::TriggerEnter;
    case ContactKind::triggerStay: return ContactEvent::TriggerStay;
    case ContactKind::triggerExit: return ContactEvent::TriggerExit;
    case ContactKind::collisionEnter: return ContactEvent::CollisionEnter;
    case ContactKind::collisionStay: return ContactEvent::CollisionStay;
    case ContactKind::collisionExit: break;
  }
  return ContactEvent::CollisionExit;
}

}  // namespace

PhysicsService::PhysicsService(Engine& engine, PhysicsWorldSettings settings)
    : engine_(engine), world_(std::make_unique<PhysicsWorld>(settings)) {}

PhysicsService::~PhysicsService() = default;

std::size_t PhysicsService::colliderCount() const { return colliders_.size(); }

PhysicsService::BodyEntry* PhysicsService::findBody(const RigidBody* rb) const {
  auto it = bodyIndex_.find(rb);
  return it == bodyIndex_.end() ? nullptr : it->second;
}

// Finds the nearest registered body, starting at the collider's own object. A RigidBody that is
// not registered is passed over, so the collider can belong to one further up.
PhysicsService::BodyEntry* PhysicsService::ownerFor(const Collider& c) const {
  for (const Object* o = &c.object(); o; o = o->parent()) {
    if (auto* rb = o->getComponent<RigidBody>())
      if (BodyEntry* b = findBody(rb)) return b;
  }
  return nullptr;
}

ColliderId PhysicsService::colliderId(const Collider& c) const {
  auto it = handles_.find(c.key_);
  return it == handles_.end() || !it->second->collider ? kNoId : it->second->collider->id;
}

// ------------------------------------------------------------------------------------ bodies

BodyId PhysicsService::addBody(RigidBody& rb) {
  // Registering twice is harmless: the existing id is returned.
  if (rb.body_ != kNoId) return rb.body_;
  Object& o = rb.object();
  BodyDesc d;
  d.position = o.transform().position();
  d.rotation = o.transform().rotation();
  d.mass = rb.mass_;
  d.drag = rb.drag_;
  d.angularDrag = rb.angularDrag_;
  d.kinematic = rb.kinematic_;
  d.useGravity = rb.useGravity_;
  d.layer = validLayer(o.layer());
  d.maxAngularVelocity = rb.maxAngularVelocity_;
  d.freeze = rb.constraints_;
  BodyId id = world_->addBody(d);
  if (id == kNoId) {
    engine_.log().error("RigidBody on '" + o.path() + "': " + world_->lastError(), "physics");
    return kNoId;
  }
  // The description carries no velocities, so those set on the component beforehand are handed
  // over once the body exists.
  world_->setVelocity(id, rb.velocity_);
  world_->setAngularVelocity(id, rb.angularVelocity_);
  auto e = std::make_unique<BodyEntry>();
  e->rb = &rb;
  e->object = &o;
  e->id = id;
  e->lastPos = d.position;
  e->lastRot = d.rotation;
  e->layer = d.layer;
  // Has to come before the collider loop below, because ownerFor() only recognises bodies found in
  // this index.
  bodyIndex_[&rb] = e.get();
  bodies_.push_back(std::move(e));
  rb.body_ = id;
  // Colliders already live below this object now belong to it.
  std::vector<Collider*> below;
  o.getComponentsInChildren<Collider>(below, true);
  for (Collider* c : below) {
    auto it = handles_.find(c->key_);
    if (it == handles_.end() || !it->second->collider) continue;
    ColliderEntry& ce = *it->second->collider;
    // Colliders under a nearer registered body keep their owner, since ownerFor() stops at that
    // one first.
    if (BodyEntry* owner = ownerFor(*c); owner != ce.owner) rehome(ce, owner);
  }
  return id;
}

void PhysicsService::removeBody(RigidBody& rb) {
  BodyEntry* e = findBody(&rb);
  if (!e) return;
  // Whatever is built on the body lets go first.
  std::vector<BodyUser*> users = rb.users_;
  // Walks a copy, because a user such as ConeTwistJoint calls removeUser() from inside
  // bodyGoing().
  for (BodyUser* u : users) u->bodyGoing();
  // A body that comes back (object activated again) starts at rest.
  rb.velocity_ = {};
  rb.angularVelocity_ = {};
  // Taken out of the index first, so that ownerFor() no longer finds this body and its colliders
  // move to the next one up, or become static.
  bodyIndex_.erase(&rb);
  for (ColliderEntry* c : colliders_)
    if (c->owner == e) rehome(*c, ownerFor(*c->col));
  // By now no collider entry points at `e`. The entry itself is freed last, as its id is still
  // needed here.
  world_->removeBody(e->id, ContactEnd::silent);
  rb.body_ = kNoId;
  bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [e](const auto& p) { return p.get() == e; }));
}

// Records the object's present pose as already exchanged, so the next syncIn() does not take it
// for a new move. It sends nothing to the world itself.
void PhysicsService::bodyTeleported(RigidBody& rb) {
  if (BodyEntry* e = findBody(&rb)) {
    e->lastPos = rb.object().transform().position();
    e->lastRot = rb.object().transform().rotation();
  }
}

// --------------------------------------------------------------------------------- colliders

void PhysicsService::resolveMesh(MeshCollider& m) {
  // Noted before the outcome is known, so syncIn() asks again only when the name changes and a
  // missing mesh is not reported every step.
  m.resolvedName_ = m.mesh;
  // Triangles that were given directly are kept; the provider is not asked.
  if (m.given_) return;
  m.triangles_ = meshProvider_ ? meshProvider_(m) : nullptr;
  // The triangles are tried out as a mesh shape first; an empty message from validate() means they
  // can be used.
  if (m.triangles_ && PhysicsWorld::validate([&] {
        ShapeDesc s;
        s.type = ShapeType::mesh;
        s.mesh = m.triangles_;
        return s;
      }()).empty()) {
    m.fallback_ = false;
    return;
  }
  m.triangles_.reset();
  m.fallback_ = true;
  const Vec3 s = m.size;
  engine_.log().error("MeshCollider on '" + m.object().path() + "': no triangles for mesh '" + m.mesh +
                          "'; colliding as a box of " + formatNumber(s.x) + " x " + formatNumber(s.y) + " x " +
                          formatNumber(s.z),
                      "physics");
}

// Works out what the world should hold, without sending it. With an owner, the whole placement
// goes into the shape, relative to the body, and pos and rot stay at their defaults. Without one,
// the shape keeps its own centre and pos and rot carry the world pose.
void PhysicsService::computeShape(ColliderEntry& e, ShapeDesc& shape, Vec3& pos, Quat& rot) const {
  const Transform& ct = e.col->transform();
  shape = e.col->shape(absScale(ct.lossyScale()));
  if (e.owner) {
    // Composed from the local transforms up to the body's object, so the result only changes
    // when the hierarchy below the body does (not with rounding as the body moves).
    const Object* bodyObject = e.owner->object;
    // For a centre of (1, 0, 0) on an unrotated child with scale 2 at (0, 1, 0), the loop gives
    // (2, 1, 0); a body scale of 3 then makes it (6, 3, 0).
    Vec3 p = e.col->center;
    Quat r = shape.rotation;
    for (const Object* o = &e.col->object(); o && o != bodyObject; o = o->parent()) {
      const Transform& t = o->transform();
      p = t.localRotation() * scale(t.localScale(), p) + t.localPosition();
      r = t.localRotation() * r;
    }
    // The loop stops short of the body's object, so that object's scale, with all scale above it,
    // is applied here. For a collider on the body's own object this is the only step.
    shape.center = scale(bodyObject->transform().lossyScale(), p);
    shape.rotation = r.normalized();
    pos = {};
    rot = {};
  } else {
    pos = ct.position();
    rot = ct.rotation();
  }
}

void PhysicsService::addCollider(Collider& c) {
  // A key other than 0 marks a collider that is already registered.
  if (c.key_ != 0) return;
  auto* mesh = dynamic_cast<MeshCollider*>(&c);
  // Settles the triangles or the box fallback before computeShape() asks the collider for its
  // shape.
  if (mesh) resolveMesh(*mesh);
  auto h = std::make_unique<Handle>();
  h->object = &c.object();
  h->component = &c;
  h->hasComponent = true;
  h->collider = std::make_unique<ColliderEntry>();
  ColliderEntry& e = *h->collider;
  e.col = &c;
  e.mesh = mesh;
  e.key = nextKey_++;
  e.owner = ownerFor(c);
  e.takeChain();
  computeShape(e, e.shape, e.pos, e.rot);
  e.layer = validLayer(c.object().layer());
  e.trigger = c.isTrigger;
  ColliderDesc d;
  d.shape = e.shape;
  d.trigger = c.isTrigger;
  d.layer = e.layer;
  d.friction = c.friction;
  d.restitution = c.bounciness;
  d.position = e.pos;
  d.rotation = e.rot;
  d.user = e.key;
  e.id = world_->addCollider(e.owner ? e.owner->id : kNoId, d);
  // A refused collider keeps key_ at 0, and its handle goes away with `h`, so nothing stays half
  // registered.
  if (e.id == kNoId) {
    engine_.log().error(c.typeName() + " on '" + c.object().path() + "': " + world_->lastError(), "physics");
    return;
  }
  c.key_ = e.key;
  // The pointer stays good after the handle is moved into the map, because the entry has its own
  // heap allocation.
  colliders_.push_back(&e);
  handles_.emplace(e.key, std::move(h));
}

void PhysicsService::removeCollider(Collider& c) {
  auto it = handles_.find(c.key_);
  c.key_ = 0;
  if (it == handles_.end()) return;
  ColliderEntry* e = it->second->collider.get();
  if (e) {
    // The entry is needed for its id and its place in the list, so the handle that owns it is
    // erased last. The removal is silent: no exit events come from it.
    world_->removeCollider(e->id, ContactEnd::silent);
    colliders_.erase(std::find(colliders_.begin(), colliders_.end(), e));
  }
  handles_.erase(it);
}

// Moves a live collider to another body, or to none when `owner` is null, under the same id. The
// shape is computed again because its centre and rotation are relative to the owner.
void PhysicsService::rehome(ColliderEntry& e, BodyEntry* owner) {
  e.owner = owner;
  e.takeChain();
  computeShape(e, e.shape, e.pos, e.rot);
  if (!world_->moveCollider(e.id, owner ? owner->id : kNoId, e.shape, e.pos, e.rot))
    engine_.log().error(e.col->typeName() + " on '" + e.col->object().path() + "': " + world_->lastError(), "physics");
  // Collider layers are followed only while there is no body (see syncIn), so the stored one may
  // be out of date by now.
  if (!owner) {
    e.layer = validLayer(e.col->object().layer());
    world_->setColliderLayer(e.id, e.layer);
  }
}

// Registers a shape that has no ColliderEntry, such as a 2D box. Keys come from the same counter
// as those of 3D colliders, so both kinds can share handles_.
std::uintptr_t PhysicsService::addExternal(Object& object, Component* component, bool onBody) {
  auto h = std::make_unique<Handle>();
  h->onBody = onBody;
  h->object = &object;
  h->component = component;
  h->hasComponent = component != nullptr;
  std::uintptr_t key = nextKey_++;
  handles_.emplace(key, std::move(h));
  return key;
}

void PhysicsService::removeExternal(std::uintptr_t key) {
  auto it = handles_.find(key);
  // Leaves keys of 3D colliders alone: erasing one here would free an entry that colliders_ still
  // points to.
  if (it != handles_.end() && !it->second->collider) handles_.erase(it);
}

// ---------------------------------------------------------------------------------- stepping

void PhysicsService::syncTransforms() { syncIn(); }

void PhysicsService::syncIn() {
  for (auto& bp : bodies_) {
    BodyEntry& b = *bp;
    if (world_->untouchableKinematic(b.id)) {
      // A ragdoll limb at rest: nothing can meet it, so its pose is brought over only once
      // something is attached to it (or it is let go), and then all at once.
      b.stale = true;
    } else {
      const Transform& t = b.object->transform();
      const Vec3 p = t.position();
      const Quat q = t.rotation();
      // Only a pose that differs from the last exchange is sent, so a body moved by the simulation
      // alone is not set back to where it already is.
      if (b.stale || !(p == b.lastPos) || !(q == b.lastRot)) {
        // A kinematic body is moved to its new pose, while a dynamic one, or one whose pose was
        // left behind, is placed there directly.
        if (world_->kinematic(b.id) && !b.stale) world_->movePose(b.id, p, q);
        else world_->setPose(b.id, p, q);
        b.lastPos = p;
        b.lastRot = q;
        b.stale = false;
      }
    }
    if (int l = validLayer(b.object->layer()); l != b.layer) {
      b.layer = l;
      world_->setBodyLayer(b.id, l);
    }
  }
  for (ColliderEntry* ep : colliders_) {
    ColliderEntry& e = *ep;
    // The search for an owner runs only after a change in the ancestors. If the owner differs,
    // rehome() sends shape and pose itself, so the comparisons below are skipped.
    if (e.chainChanged()) {
      e.takeChain();
      if (BodyEntry* owner = ownerFor(*e.col); owner != e.owner) {
        rehome(e, owner);
        continue;
      }
    }
    // Comes before computeShape(), so a changed mesh name shows up as a changed shape in this same
    // pass.
    if (e.mesh && e.mesh->mesh != e.mesh->resolvedName_) resolveMesh(*e.mesh);
    ShapeDesc shape;
    Vec3 pos;
    Quat rot;
    computeShape(e, shape, pos, rot);
    if (!sameShape(shape, e.shape)) {
      e.shape = shape;  // remembered even when refused, so a bad value is reported once
      if (!world_->setColliderShape(e.id, shape))
        engine_.log().error(e.col->typeName() + " on '" + e.col->object().path() + "': " + world_->lastError(), "physics");
    }
    // For a collider on a body the pose is part of the shape, so only static ones have a pose of
    // their own to follow.
    if (!e.owner && (!(pos == e.pos) || !(rot == e.rot))) {
      e.pos = pos;
      e.rot = rot;
      world_->setColliderPose(e.id, pos, rot);
    }
    if (e.col->isTrigger != e.trigger) {
      e.trigger = e.col->isTrigger;
      world_->setColliderTrigger(e.id, e.trigger);
    }
    if (!e.owner) {
      if (int l = validLayer(e.col->object().layer()); l != e.layer) {
        e.layer = l;
        world_->setColliderLayer(e.id, l);
      }
    }
  }
}

void PhysicsService::syncOut() {
  for (auto& bp : bodies_) {
    BodyEntry& b = *bp;
    // Kinematic bodies follow their transforms, not the other way round, and sleeping ones have
    // not moved.
    if (world_->kinematic(b.id) || world_->sleeping(b.id)) continue;
    Transform& t = b.object->transform();
    t.setPosition(world_->position(b.id));
    t.setRotation(world_->rotation(b.id));
    // What the transform reads back, so that only moves made by code differ next time.
    b.lastPos = t.position();
    b.lastRot = t.rotation();
  }
}

// The order matters: code moves go in before the step, and results come out before the hooks run,
// so hooks see the new poses. The 2D pass comes last and works with whatever the hooks have moved.
void PhysicsService::fixedStep(float dt) {
  syncIn();
  world_->step(dt);
  syncOut();
  deliver(world_->takeEvents());
  step2D();
}

// -------------------------------------------------------------------------------- 2D triggers

namespace {
// The offset follows the sign of the scale but the size does not: at x = 5 with scale -2, offset 1
// and width 1 give a centre of 3 and a width of 2. The object's rotation is not used.
void rect2D(const BoxCollider2D& c, Vec2& center, Vec2& size) {
  const Transform& t = c.transform();
  const Vec3 p = t.position(), s = t.lossyScale();
  center = {p.x + c.offset.x * s.x, p.y + c.offset.y * s.y};
  size = {c.size.x * std::fabs(s.x), c.size.y * std::fabs(s.y)};
}
}  // namespace

void PhysicsService::addCollider2D(BoxCollider2D& c) {
  if (c.rect_ != 0) return;
  Vec2 center, size;
  rect2D(c, center, size);
  // The key is needed before the rectangle, which carries it as its user value; if the rectangle
  // is refused, both are undone below.
  c.key_ = addExternal(c.object(), &c, false);
  c.rect_ = world2d_.add(center, size, c.isTrigger, c.key_);
  if (c.rect_ == 0) {
    engine_.log().error("BoxCollider2D on '" + c.object().path() + "': " + c.check(), "physics");
    removeExternal(c.key_);
    c.key_ = 0;
    return;
  }
  c.lastCenter_ = center;
  c.lastSize_ = size;
  c.lastTrigger_ = c.isTrigger;
  colliders2d_.push_back(&c);
}

void PhysicsService::removeCollider2D(BoxCollider2D& c) {
  // Makes a second removal harmless, as a rectangle id of 0 means not registered.
  if (c.rect_ == 0) return;
  world2d_.remove(c.rect_);
  removeExternal(c.key_);
  c.rect_ = 0;
  c.key_ = 0;
  colliders2d_.erase(std::remove(colliders2d_.begin(), colliders2d_.end(), &c), colliders2d_.end());
}

void PhysicsService::step2D() {
  if (colliders2d_.empty()) return;
  // Loops over a copy, because removing and adding a flipped collider changes colliders2d_ itself.
  for (BoxCollider2D* c : std::vector<BoxCollider2D*>(colliders2d_)) {
    if (c->isTrigger != c->lastTrigger_) {  // a flipped flag takes a fresh rectangle
      removeCollider2D(*c);
      addCollider2D(*c);
      continue;
    }
    Vec2 center, size;
    rect2D(*c, center, size);
    // The assignment inside the call records the new centre as the last one sent; the size below
    // works the same way.
    if (!(center == c->lastCenter_)) world2d_.move(c->rect_, c->lastCenter_ = center);
    if (!(size == c->lastSize_)) world2d_.resize(c->rect_, c->lastSize_ = size);
  }
  world2d_.step();
  for (const RectEnter& e : world2d_.takeEvents()) {
    // The trigger's object is told first, then the other one, each with the opposite side as the
    // contact.
    for (int pass = 0; pass < 2; ++pass) {
      const std::uintptr_t selfKey = pass == 0 ? e.triggerUser : e.otherUser;
      const std::uintptr_t otherKey = pass == 0 ? e.otherUser : e.triggerUser;
      auto si = handles_.find(selfKey), oi = handles_.find(otherKey);
      // Looked up in each pass, since a hook in the first may have removed either collider; the
      // second call is then dropped.
      if (si == handles_.end() || oi == handles_.end()) break;
      Object* self = si->second->object.get();
      Object* other = oi->second->object.get();
      if (!self || !other || !si->second->component || !oi->second->component) break;
      Contact c;
      c.collider = oi->second->component.get();
      c.other = other;
      c.otherRoot = other->root();
      c.point = other->transform().position();
      dispatchContact(*self, ContactEvent::TriggerEnter2D, c);
    }
  }
}

// --------------------------------------------------------------------------------- contacts

namespace {
bool hasBehaviour(const Object* o) {
  if (!o) return false;
  for (const auto& c : o->components())
    if (dynamic_cast<const Behaviour*>(c.get())) return true;
  return false;
}
}  // namespace

// Turns the world's events into hook calls. For each event side A hears first, then B, and on each
// side the collider's object comes before the body's object. Normal and relative velocity change
// sign for B, so each receiver sees them from its own side.
void PhysicsService::deliver(const std::vector<PhysicsEvent>& events) {
  // Held as Refs, because hooks called for one side may destroy objects that the other side still
  // needs.
  struct Side {
    Ref<Object> object, bodyObject;
    Ref<Component> component;
  };
  auto objects = [this](std::uintptr_t key, Object*& object, Object*& bodyObject) {
    auto it = handles_.find(key);
    if (it == handles_.end()) return false;
    const Handle& h = *it->second;
    object = h.object.get();
    // A key still in the map is not enough: the object must exist, and so must the component if
    // there was one.
    if (!object || (h.hasComponent && !h.component)) return false;
    if (h.collider) bodyObject = h.collider->owner ? h.collider->owner->object : nullptr;
    else bodyObject = h.onBody ? object : nullptr;
    return true;
  };
  // Looked up afresh before every call: a hook may disable, destroy or move anything.
  auto live = [this](std::uintptr_t key) {
    auto it = handles_.find(key);
    return it != handles_.end() && it->second->object && !it->second->object->destroyed() &&
           (!it->second->hasComponent || it->second->component);
  };
  for (const PhysicsEvent& ev : events) {
    Object *objA = nullptr, *bodyA = nullptr, *objB = nullptr, *bodyB = nullptr;
    // Skips events whose shapes were unregistered after the step, for example by a hook for an
    // earlier event.
    if (!objects(ev.userA, objA, bodyA) || !objects(ev.userB, objB, bodyB)) continue;
    // Most resting contacts have nobody listening.
    if (!hasBehaviour(objA) && !hasBehaviour(objB) && !(bodyA != objA && hasBehaviour(bodyA)) &&
        !(bodyB != objB && hasBehaviour(bodyB)))
      continue;
    Side a{objA, bodyA, handles_.at(ev.userA)->component}, b{objB, bodyB, handles_.at(ev.userB)->component};
    const ContactEvent kind = toEvent(ev.kind);
    for (int pass = 0; pass < 2; ++pass) {
      const Side& self = pass == 0 ? a : b;
      const Side& other = pass == 0 ? b : a;
      Contact c;
      c.collider = other.component.get();
      c.other = other.object.get();
      if (!c.other) continue;
      c.otherRoot = c.other->root();
      c.otherBody = other.bodyObject.get();
      c.point = ev.point;
      c.normal = pass == 0 ? ev.normal : -ev.normal;  // from the other toward the receiver
      c.relativeVelocity = pass == 0 ? ev.relativeVelocity : -ev.relativeVelocity;  // receiver minus other
      c.impulse = ev.impulse;
      Object* targets[2] = {self.object.get(), self.bodyObject.get()};
      // A collider on the body's own object would otherwise call the same hooks twice. With the
      // collider on a child, both the child and the body's object are called.
      if (targets[1] == targets[0]) targets[1] = nullptr;
      Ref<Object> refs[2] = {targets[0], targets[1]};
      for (auto& r : refs) {
        // Once either shape is gone, nobody else hears of this event, and the second pass ends
        // here as well.
        if (!live(ev.userA) || !live(ev.userB)) break;
        Object* t = r.get();
        if (!t || t->destroyed() || !c.other || c.other->destroyed()) continue;
        dispatchContact(*t, kind, c);
      }
    }
  }
}

const PhysicsService::ColliderEntry* PhysicsService::entryOn(Object& o) const {
  // The object's own collider, else the first one of the body it carries.
  for (Collider* c : o.getComponents<Collider>()) {
    auto it = handles_.find(c->key_);
    // A collider that is disabled or was refused has no handle, so the search goes on to the next
    // one.
    if (it != handles_.end() && it->second->collider) return it->second->collider.get();
  }
  if (auto* rb = o.getComponent<RigidBody>())
    if (BodyEntry* b = findBody(rb))
      for (const ColliderEntry* e : colliders_)
        if (e->owner == b) return e;
  return nullptr;
}

// Builds a contact between two registered colliders whether or not they touch, and calls the hooks
// on the side of `self` only. Returns false, having called nothing, when either object has no
// entry.
bool PhysicsService::deliverContact(Object& self, Object& other, ContactEvent event) {
  // Brings owners and poses up to date first, since the contact is built from them.
  syncIn();
  const ColliderEntry* mine = entryOn(self);
  const ColliderEntry* theirs = entryOn(other);
  if (!mine || !theirs) return false;
  // Kept apart from the entries, because the first hook may remove a collider and free its entry
  // before the second call.
  Ref<Object> selfObj = &mine->col->object();
  Ref<Object> selfBody = mine->owner ? mine->owner->object : nullptr;
  Contact c;
  c.collider = theirs->col;
  c.other = &theirs->col->object();
  c.otherRoot = c.other->root();
  c.otherBody = theirs->owner ? theirs->owner->object : nullptr;
  const Vec3 a = mine->col->transform().position(), b = theirs->col->transform().position();
  // Stands in for a real touching point: with a = (0, 2, 0) and b at the origin, the point is (0,
  // 1, 0) and the normal (0, 1, 0), from the other toward the receiver.
  c.point = lerp(a, b, 0.5f);
  c.normal = (a - b).normalized();
  // A collider without a body counts as standing still.
  const Vec3 va = mine->owner ? world_->pointVelocity(mine->owner->id, c.point) : Vec3{};
  const Vec3 vb = theirs->owner ? world_->pointVelocity(theirs->owner->id, c.point) : Vec3{};
  c.relativeVelocity = va - vb;
  // As in deliver(), a body on the collider's own object is not called a second time.
  Ref<Object> targets[2] = {selfObj, selfBody.get() == selfObj.get() ? Ref<Object>() : selfBody};
  for (auto& t : targets)
    if (Object* o = t.get(); o && !o->destroyed()) dispatchContact(*o, event, c);
  return true;
}

// ----------------------------------------------------------------------------------- queries

bool PhysicsService::raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                             RaycastHit& hit, bool hitTriggers) {
  // Without this, the ray would miss moves made by code since the last step.
  syncIn();
  RayQuery q;
  q.layerMask = layerMask;
  q.hitTriggers = hitTriggers;
  auto r = world_->raycast(origin, direction, maxDistance, q);
  if (!r) return false;
  // Reached only on a hit, so after a miss the caller's `hit` is unchanged; on a hit nothing is
  // left over from an earlier query.
  hit = RaycastHit{};
  hit.point = r->point;
  hit.normal = r->normal;
  hit.distance = r->distance;
  auto it = handles_.find(r->user);
  // If the key leads nowhere, the hit still carries point, normal and distance, but no object.
  if (it != handles_.end()) {
    const Handle& h = *it->second;
    hit.collider = h.component.get();
    hit.object = h.object.get();
    // Colliders take the body from their owner and report none when static; other shapes have a
    // body only if they were registered with onBody.
    if (h.collider) {
      hit.body = h.collider->owner ? h.collider->owner->object : nullptr;
      hit.rigidBody = h.collider->owner ? h.collider->owner->rb : nullptr;
    } else if (h.onBody) {
      hit.body = h.object.get();
      hit.rigidBody = hit.body ? hit.body->getComponent<RigidBody>() : nullptr;
    }
  }
  return true;
}

}  // namespace cc
