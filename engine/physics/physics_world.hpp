#pragma once
// The rigid-body world on Bullet: bodies, colliders (solid and trigger), layers, contact events
// and ray casts. Headless and self-contained; the engine's physics service steps one of these.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/physics_types.hpp"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btGhostPairCallback;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace cc {

struct PhysicsWorldSettings {
  Vec3 gravity{0, -9.81f, 0};
  int substeps = 1;  // Bullet steps per step() call
};

class PhysicsWorld {
 public:
  using Settings = PhysicsWorldSettings;

  PhysicsWorld() : PhysicsWorld(PhysicsWorldSettings{}) {}
  explicit PhysicsWorld(PhysicsWorldSettings settings);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Empty when the description is usable, otherwise a one-line reason.
  static std::string validate(const BodyDesc& d);
  static std::string validate(const ShapeDesc& d);
  // Why the last add or set was refused.
  const std::string& lastError() const { return lastError_; }

  // --- bodies (poses are of the object frame; the centre of mass may be offset) ---
  BodyId addBody(const BodyDesc& d);  // kNoId when refused (see lastError)
  void removeBody(BodyId id, ContactEnd end = ContactEnd::exitEvents);
  bool hasBody(BodyId id) const { return bodies_.count(id) != 0; }
  // A disabled body and its colliders leave the simulation until enabled again.
  void setBodyEnabled(BodyId id, bool enabled, ContactEnd end = ContactEnd::exitEvents);
  bool bodyEnabled(BodyId id) const;

  Vec3 position(BodyId id) const;
  Quat rotation(BodyId id) const;
  void setPose(BodyId id, Vec3 position, Quat rotation);   // teleport
  void movePose(BodyId id, Vec3 position, Quat rotation);  // kinematic: swept through the next step
  Vec3 velocity(BodyId id) const;
  void setVelocity(BodyId id, Vec3 v);
  Vec3 angularVelocity(BodyId id) const;
  void setAngularVelocity(BodyId id, Vec3 w);
  Vec3 pointVelocity(BodyId id, Vec3 worldPoint) const;
  Vec3 worldCenterOfMass(BodyId id) const;

  void addForce(BodyId id, Vec3 force, ForceMode mode = ForceMode::force);
  void addRelativeForce(BodyId id, Vec3 force, ForceMode mode = ForceMode::force);
  void addTorque(BodyId id, Vec3 torque, ForceMode mode = ForceMode::force);
  void addRelativeTorque(BodyId id, Vec3 torque, ForceMode mode = ForceMode::force);
  void addForceAtPosition(BodyId id, Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::force);

  float mass(BodyId id) const;
  bool setMass(BodyId id, float mass);
  float drag(BodyId id) const;
  void setDrag(BodyId id, float drag);
  float angularDrag(BodyId id) const;
  void setAngularDrag(BodyId id, float drag);
  bool kinematic(BodyId id) const;
  // A kinematic body with no shape and no trigger attached: nothing can touch it, so its pose in
  // the simulation may lag its object's until something is attached (then set it at once).
  bool untouchableKinematic(BodyId id) const;
  void setKinematic(BodyId id, bool kinematic);
  bool useGravity(BodyId id) const;
  void setUseGravity(BodyId id, bool use);
  unsigned freeze(BodyId id) const;
  void setFreeze(BodyId id, unsigned flags);
  float maxAngularVelocity(BodyId id) const;
  void setMaxAngularVelocity(BodyId id, float w);
  Vec3 centerOfMass(BodyId id) const;
  void setCenterOfMass(BodyId id, Vec3 local);
  bool neverSleep(BodyId id) const;
  void setNeverSleep(BodyId id, bool never);
  int bodyLayer(BodyId id) const;
  void setBodyLayer(BodyId id, int layer);
  bool sleeping(BodyId id) const;
  void wakeUp(BodyId id);
  std::uintptr_t bodyUser(BodyId id) const;
  // Sum of contact impulses on the body during the last step (N s).
  float lastImpulse(BodyId id) const;
  const std::vector<ColliderId>& bodyColliders(BodyId id) const;

  // --- colliders (body kNoId: a static collider posed in the world) ---
  ColliderId addCollider(BodyId body, const ColliderDesc& d);  // kNoId when refused
  ColliderId addGroundPlane(float height = 0, int layer = 0, std::uintptr_t user = 0);
  void removeCollider(ColliderId id, ContactEnd end = ContactEnd::exitEvents);
  bool hasCollider(ColliderId id) const { return colliders_.count(id) != 0; }
  void setColliderEnabled(ColliderId id, bool enabled, ContactEnd end = ContactEnd::exitEvents);
  bool colliderEnabled(ColliderId id) const;
  void setColliderTrigger(ColliderId id, bool trigger);
  bool colliderTrigger(ColliderId id) const;
  bool setColliderShape(ColliderId id, const ShapeDesc& shape);
  void setColliderPose(ColliderId id, Vec3 position, Quat rotation);  // static colliders
  void setColliderLayer(ColliderId id, int layer);                    // static colliders, triggers
  // Hands a collider to another body (kNoId: static, posed at position/rotation) with a new
  // shape, keeping its id and the contacts it has; they end at the next step if no longer true.
  bool moveCollider(ColliderId id, BodyId body, const ShapeDesc& shape, Vec3 position = {}, Quat rotation = {});
  BodyId colliderBody(ColliderId id) const;
  std::uintptr_t colliderUser(ColliderId id) const;

  // --- layers ---
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const { return layers_.collides(a, b); }
  void resetLayerCollisions();  // everything collides again
  const LayerMatrix& layers() const { return layers_; }

  // --- stepping and events ---
  void step(float dt);
  std::uint64_t stepCount() const { return stepCount_; }
  // Hands over the events of the last steps and of removals since, oldest first.
  std::vector<PhysicsEvent> takeEvents();
  const std::vector<PhysicsEvent>& events() const { return events_; }
  bool touching(ColliderId a, ColliderId b) const { return tracker_.touching(a, b); }
  std::size_t contactPairCount() const { return tracker_.pairCount(); }

  // --- queries ---
  std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                const RayQuery& q = {}) const;

  // --- for the vehicle layer ---
  btDiscreteDynamicsWorld& bullet() { return *world_; }
  btRigidBody* bulletBody(BodyId id) const;
  bool rayAccepts(const btCollisionObject* o, const RayQuery& q) const;
  float substepTime() const { return substepTime_; }
  Vec3 gravity() const { return settings_.gravity; }
  void setGravity(Vec3 g);

 private:
  struct Rec;
  struct BodyRec;
  struct ColliderRec;
  struct Filter;
  friend struct Filter;

  BodyRec* body(BodyId id) const;
  ColliderRec* collider(ColliderId id) const;
  bool buildShape(ColliderRec& c, bool forBody);
  void attach(ColliderRec& c);
  void detach(ColliderRec& c, ContactEnd end);
  void unlink(ColliderRec& c);
  void addBodyToWorld(BodyRec& b);
  void removeBodyFromWorld(BodyRec& b);
  void refreshBody(BodyRec& b);
  void rebuildCompound(BodyRec& b);
  void updateMass(BodyRec& b);
  // A kinematic body with no shape and no trigger attached cannot touch anything: Bullet leaves
  // it asleep (no bounds refreshed, no motion kept) and moves put it in place at once.
  bool untouchable(const BodyRec& b) const;
  void refreshKinematicSleep(BodyRec& b);
  void applyDamping(BodyRec& b);
  void syncTriggers();
  void scanContacts(bool track);
  ColliderId resolve(const btCollisionObject* o, int index) const;
  bool fail(std::string why);

  Settings settings_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btGhostPairCallback> ghostCallback_;
  std::unique_ptr<Filter> filter_;

  std::unordered_map<BodyId, std::unique_ptr<BodyRec>> bodies_;
  std::unordered_map<ColliderId, std::unique_ptr<ColliderRec>> colliders_;
  std::vector<BodyRec*> live_;              // bodies in the simulation
  std::vector<ColliderRec*> bodyTriggers_;  // triggers that follow a body
  BodyId nextBody_ = 1;
  ColliderId nextCollider_ = 1;
  LayerMatrix layers_;
  ContactTracker tracker_;
  std::vector<PhysicsEvent> events_;
  std::string lastError_;
  float substepTime_ = 0.02f;
  std::uint64_t stepCount_ = 0;
};

}  // namespace cc
