#pragma once
// Collider components. A collider belongs to the nearest rigid body at or above its object, or
// is static when there is none; the physics service keeps the Bullet side in step with the
// component's values, its object's pose and scale, layer and hierarchy.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics_types.hpp"

namespace cc {

class PhysicsService;
class RigidBody;

class Collider : public Component {
 public:
  Vec3 center{};
  bool isTrigger = false;
  float friction = 0.5f;
  float bounciness = 0;

  // The shape in the collider object's frame, scaled by `scale` (its lossy scale).
  virtual ShapeDesc shape(Vec3 scale) const = 0;
  // Empty when the configured values are usable, otherwise a one-line reason.
  virtual std::string check() const;

  RigidBody* attachedRigidBody() const;
  ColliderId colliderId() const;
  PhysicsService* service() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsService;
  std::uintptr_t key_ = 0;  // the service's handle while registered
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  ShapeDesc shape(Vec3 scale) const override;
  std::string check() const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ShapeDesc shape(Vec3 scale) const override;
  std::string check() const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // 0 x, 1 y, 2 z
  ShapeDesc shape(Vec3 scale) const override;
  std::string check() const override;
};

// Triangles from setMesh(), else from the service's mesh provider (the render layer knows the
// object's model), else a box of `size` with one log line saying so. On a rigid body the mesh
// collides as its convex hull.
class MeshCollider : public Collider {
 public:
  std::string mesh;     // a name for the mesh provider; empty: the object's own model
  Vec3 size{1, 1, 1};   // the fallback box
  void setMesh(std::shared_ptr<const TriangleMesh> m);
  const std::shared_ptr<const TriangleMesh>& triangles() const { return triangles_; }
  bool usingFallback() const { return fallback_; }
  ShapeDesc shape(Vec3 scale) const override;
  std::string check() const override;

 private:
  friend class PhysicsService;
  std::shared_ptr<const TriangleMesh> triangles_;
  bool given_ = false, fallback_ = false;
  std::string resolvedName_;  // the name the triangles were looked up for
  mutable Vec3 scaledFor_{};
  mutable std::shared_ptr<const TriangleMesh> scaled_;
  mutable const TriangleMesh* scaledSource_ = nullptr;
};

}  // namespace cc
