#pragma once
// The engine's physics: owns the PhysicsWorld, keeps it in step with the scene's rigid bodies and
// colliders, steps it in the fixed step and hands the contacts to behaviours.
//
// Contacts go to the behaviours of the collider's object and of its rigid body's object. Taking a
// collider out of the simulation (object deactivated or destroyed, collider disabled, body gone)
// ends its contacts without exit calls, as a game engine does; enabling it again while it still
// overlaps gives a fresh enter. Re-parenting a collider under another body keeps its contacts.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/contact.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/service.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/trigger_2d_world.hpp"

namespace cc {

class BoxCollider2D;
class Collider;
class Component;
class Engine;
class MeshCollider;
class Object;
class RigidBody;

struct RaycastHit {
  Component* collider = nullptr;  // the collider component (null for engine-made shapes)
  Object* object = nullptr;       // the object the collider belongs to
  Object* body = nullptr;         // the object carrying its rigid body, if any
  RigidBody* rigidBody = nullptr;
  Vec3 point{}, normal{};
  float distance = 0;
};

class PhysicsService : public Service {
 public:
  using MeshProvider = std::function<std::shared_ptr<const TriangleMesh>(const MeshCollider&)>;

  explicit PhysicsService(Engine& engine, PhysicsWorldSettings settings = {});
  ~PhysicsService() override;
  PhysicsService(const PhysicsService&) = delete;
  PhysicsService& operator=(const PhysicsService&) = delete;

  PhysicsWorld& world() { return *world_; }
  Engine& engine() { return engine_; }

  void fixedStep(float dt) override;

  // --- queries (moves made by code since the last step are taken into account) ---
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
               bool hitTriggers = false);
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) {
    return raycast(origin, direction, maxDistance, kAllLayers, hit);
  }
  void setLayerCollision(int a, int b, bool collide) { world_->setLayerCollision(a, b, collide); }
  bool layersCollide(int a, int b) const { return world_->layersCollide(a, b); }
  void setMeshProvider(MeshProvider p) { meshProvider_ = std::move(p); }

  // Pushes transforms moved by code into the world now (done before every step anyway).
  void syncTransforms();

  // --- for components ---
  BodyId addBody(RigidBody& rb);
  void removeBody(RigidBody& rb);
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  ColliderId colliderId(const Collider& c) const;
  void addCollider2D(BoxCollider2D& c);
  void removeCollider2D(BoxCollider2D& c);
  // Shapes made by engine code rather than collider components (a vehicle's chassis, traffic
  // cars, the ground plane) report contacts as belonging to `object`, with `component` as the
  // collider (may be null) and `object` as the body's object when `onBody`. The key goes into
  // the shapes' user value.
  std::uintptr_t addExternal(Object& object, Component* component = nullptr, bool onBody = true);
  void removeExternal(std::uintptr_t key);
  // Marks that a body's pose was set by code (teleport), so the object follows without a sweep.
  void bodyTeleported(RigidBody& rb);

  // A contact between two objects built as the simulation would report it to `self` (the
  // colliders' components, body objects, velocities) and delivered to self's object and its
  // body's object. False when either object has no collider in the world.
  bool deliverContact(Object& self, Object& other, ContactEvent event);

  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t colliderCount() const;

 private:
  struct BodyEntry;
  struct ColliderEntry;
  struct Handle;

  BodyEntry* findBody(const RigidBody* rb) const;
  BodyEntry* ownerFor(const Collider& c) const;
  void computeShape(ColliderEntry& e, ShapeDesc& shape, Vec3& pos, Quat& rot) const;
  void resolveMesh(MeshCollider& m);
  void rehome(ColliderEntry& e, BodyEntry* owner);
  void syncIn();
  void syncOut();
  void deliver(const std::vector<PhysicsEvent>& events);
  void step2D();
  const ColliderEntry* entryOn(Object& o) const;

  Engine& engine_;
  std::unique_ptr<PhysicsWorld> world_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::unordered_map<const RigidBody*, BodyEntry*> bodyIndex_;
  std::unordered_map<std::uintptr_t, std::unique_ptr<Handle>> handles_;
  std::vector<ColliderEntry*> colliders_;
  Trigger2DWorld world2d_;
  std::vector<BoxCollider2D*> colliders2d_;
  std::uintptr_t nextKey_ = 1;
  MeshProvider meshProvider_;
};

}  // namespace cc
