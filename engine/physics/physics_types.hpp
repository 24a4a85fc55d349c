#pragma once
// Plain values shared by the physics world, its users and the vehicle layer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace cc {

using BodyId = std::uint32_t;
using ColliderId = std::uint32_t;
inline constexpr std::uint32_t kNoId = 0;
inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

enum class ForceMode { force, acceleration, impulse, velocityChange };

// Freeze flags, combined as a bit set (world axes, like Bullet's linear/angular factors).
enum Freeze : unsigned {
  freezeNone = 0,
  freezePositionX = 1, freezePositionY = 2, freezePositionZ = 4,
  freezeRotationX = 8, freezeRotationY = 16, freezeRotationZ = 32,
  freezePosition = 7, freezeRotation = 56, freezeAll = 63,
};

enum class ShapeType { box, sphere, capsule, mesh };

struct TriangleMesh {
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

// A collider's shape in its owner's frame (the body's object frame, or the world for a
// collider without a body).
struct ShapeDesc {
  ShapeType type = ShapeType::box;
  Vec3 center{};
  Quat rotation{};
  Vec3 size{1, 1, 1};   // box: full extents
  float radius = 0.5f;  // sphere, capsule
  float height = 2.0f;  // capsule: full height including the caps
  int axis = 1;         // capsule: 0 x, 1 y, 2 z
  std::shared_ptr<const TriangleMesh> mesh;
};

struct ColliderDesc {
  ShapeDesc shape;
  bool trigger = false;
  bool enabled = true;
  int layer = 0;  // used for colliders without a body; a body's colliders take the body's layer
  float friction = 0.5f;
  float restitution = 0.0f;
  Vec3 position{};  // world pose of a collider without a body
  Quat rotation{};
  std::uintptr_t user = 0;
};

struct BodyDesc {
  Vec3 position{};  // object frame (not the centre of mass)
  Quat rotation{};
  float mass = 1.0f;
  float drag = 0.0f;          // linear, per second (velocity scaled by 1 / (1 + dt * drag))
  float angularDrag = 0.05f;  // likewise for spin
  bool kinematic = false;
  bool useGravity = true;
  int layer = 0;
  Vec3 centerOfMass{};  // in the object frame
  float maxAngularVelocity = 7.0f;  // rad/s
  unsigned freeze = freezeNone;
  bool neverSleep = false;
  std::uintptr_t user = 0;
};

enum class ContactKind : std::uint8_t {
  triggerEnter, triggerStay, triggerExit, collisionEnter, collisionStay, collisionExit
};

inline bool isTrigger(ContactKind k) { return k <= ContactKind::triggerExit; }
inline bool isExit(ContactKind k) { return k == ContactKind::triggerExit || k == ContactKind::collisionExit; }

// One event per collider pair per step. Point and normal are world space; the normal points
// from b toward a; relativeVelocity is a's velocity minus b's at the point.
struct PhysicsEvent {
  ContactKind kind = ContactKind::collisionEnter;
  ColliderId a = kNoId, b = kNoId;
  BodyId bodyA = kNoId, bodyB = kNoId;
  std::uintptr_t userA = 0, userB = 0;
  Vec3 point{}, normal{}, relativeVelocity{};
  float impulse = 0;
  bool removed = false;  // an exit caused by removing or disabling one side
};

// How removing a collider ends the contacts it had.
enum class ContactEnd { exitEvents, silent };

struct RayHit {
  ColliderId collider = kNoId;
  BodyId body = kNoId;
  Vec3 point{}, normal{};
  float distance = 0;
  std::uintptr_t user = 0;
};

struct RayQuery {
  std::uint32_t layerMask = kAllLayers;
  bool hitTriggers = false;
  BodyId ignoreBody = kNoId;
};

}  // namespace cc
