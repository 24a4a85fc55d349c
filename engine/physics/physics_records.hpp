#pragma once
// Private to the physics world's sources: what each Bullet object's user pointer leads to.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/physics_world.hpp"

namespace cc {

// Every Bullet object we create points back at one of these through its user pointer.
struct PhysicsWorld::Rec {
  bool isBody = false;
};

struct PhysicsWorld::ColliderRec : Rec {
  ColliderId id = kNoId;
  BodyRec* owner = nullptr;  // null: static collider
  ColliderDesc desc;
  // Declared so that the object goes first, then the shape, then the mesh data it reads.
  std::vector<btScalar> meshVerts;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // static collider or trigger
  bool linked = false;
  bool plane = false;
};

struct PhysicsWorld::BodyRec : Rec {
  BodyId id = kNoId;
  BodyDesc desc;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rb;
  std::vector<ColliderId> colliders;
  std::vector<ColliderRec*> solids;  // compound children, in child order
  bool enabled = true, inWorld = false;
  Vec3 force{}, torque{};
  bool hasForce = false;
  bool moving = false;
  btTransform moveFrom, moveTo;
  float impulse = 0, stepImpulse = 0;
};

inline btTransform comOffset(Vec3 com) { return btTransform(btQuaternion::getIdentity(), toBt(com)); }

inline bool finiteQuatNonZero(Quat q) {
  return allFinite(q) && (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w) > 1e-8f;
}

}  // namespace cc
