/*
 * Registers colliders with the physics service while they are enabled and describes their shapes
 * to it. shape() turns the component's values and a scale into a ShapeDesc, and check() gives the
 * first reason the values are unusable, or an empty string. Each derived check() tests its own
 * dimensions before the shared center, friction and bounciness. Mesh colliders also cache a scaled
 * copy of their triangles.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_text.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace cc {

namespace {
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// The finite test also rules out infinity, which would pass v > 0.
bool positive(float v) { return std::isfinite(v) && v > 0; }
}  // namespace

PhysicsService* Collider::service() const { return engine().service<PhysicsService>(); }

void Collider::onEnable() {
  PhysicsService* s = service();
  if (!s) {
    engine().log().error(typeName() + " on '" + object().path() + "': no physics service", "physics");
    return;
  }
  s->addCollider(*this);
}

void Collider::onDisable() {
  // Stays silent without a service, as onEnable() has already logged that.
  if (PhysicsService* s = service()) s->removeCollider(*this);
}

RigidBody* Collider::attachedRigidBody() const {
  for (const Object* o = &object(); o; o = o->parent()) {
    // A body without an id is passed over and the search goes on upwards, so a registered body
    // further up can still be found.
    if (auto* rb = o->getComponent<RigidBody>(); rb && rb->bodyId() != kNoId) return rb;
  }
  return nullptr;
}

ColliderId Collider::colliderId() const {
  PhysicsService* s = service();
  return s ? s->colliderId(*this) : kNoId;
}

std::string Collider::check() const {
  if (!finite(center)) return "center must be a finite vector";
  if (!std::isfinite(friction) || friction < 0) return "friction must be zero or more (got " + formatNumber(friction) + ")";
  if (!std::isfinite(bounciness) || bounciness < 0) return "bounciness must be zero or more (got " + formatNumber(bounciness) + ")";
  return {};
}

ShapeDesc BoxCollider::shape(Vec3 s) const {
  ShapeDesc d;
  d.type = ShapeType::box;
  d.center = scale(center, s);
  d.size = scale(size, s);
  return d;
}

std::string BoxCollider::check() const {
  if (!positive(size.x) || !positive(size.y) || !positive(size.z))
    return "size must be positive on every axis (got " + formatVector(size) + ")";
  return Collider::check();
}

ShapeDesc SphereCollider::shape(Vec3 s) const {
  ShapeDesc d;
  d.type = ShapeType::sphere;
  d.center = scale(center, s);
  // A sphere can't stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3) gives 1.5.
  d.radius = radius * std::max({s.x, s.y, s.z});
  return d;
}

std::string SphereCollider::check() const {
  if (!positive(radius)) return "radius must be positive (got " + formatNumber(radius) + ")";
  return Collider::check();
}

ShapeDesc CapsuleCollider::shape(Vec3 s) const {
  ShapeDesc d;
  d.type = ShapeType::capsule;
  d.center = scale(center, s);
  // check() refuses other directions, but the clamp keeps the index into along valid even if
  // shape() is called regardless.
  d.axis = std::clamp(direction, 0, 2);
  const float along[3] = {s.x, s.y, s.z};
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != d.axis) across = std::max(across, along[i]);
  d.radius = radius * across;
  // The height includes both caps, so it can't be less than the diameter. Radius 0.5 and height 2
  // along y at scale (3, 1, 1) give radius 1.5 and height max(2, 3) = 3, which is a sphere.
  d.height = std::max(height * along[d.axis], 2 * d.radius);
  return d;
}

std::string CapsuleCollider::check() const {
  if (!positive(radius)) return "radius must be positive (got " + formatNumber(radius) + ")";
  if (!positive(height)) return "height must be positive (got " + formatNumber(height) + ")";
  if (direction < 0 || direction > 2) return "direction must be 0 (x), 1 (y) or 2 (z) (got " + std::to_string(direction) + ")";
  return Collider::check();
}

// Passing null clears given_ and leaves shape() with the box until triangles are set again.
void MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> m) {
  triangles_ = std::move(m);
  given_ = triangles_ != nullptr;
  fallback_ = false;
  scaled_.reset();
}

ShapeDesc MeshCollider::shape(Vec3 s) const {
  ShapeDesc d;
  if (!triangles_) {
    d.type = ShapeType::box;
    d.center = scale(center, s);
    d.size = scale(size, s);
    return d;
  }
  d.type = ShapeType::mesh;
  d.center = scale(center, s);
  if (s == Vec3::one()) {
    d.mesh = triangles_;
    return d;
  }
  // Scaled copies are cached: shapes are compared every step.
  if (!scaled_ || !(scaledFor_ == s) || scaledSource_ != triangles_.get()) {
    // The source is const and may be shared with other colliders, so the scaling works on a copy.
    auto copy = std::make_shared<TriangleMesh>(*triangles_);
    for (Vec3& v : copy->vertices) v = scale(v, s);
    scaled_ = std::move(copy);
    scaledFor_ = s;
    scaledSource_ = triangles_.get();
  }
  d.mesh = scaled_;
  return d;
}

std::string MeshCollider::check() const {
  // Checked even when triangles are present, because the box of this size stands in whenever they
  // are not.
  if (!positive(size.x) || !positive(size.y) || !positive(size.z))
    return "size must be positive on every axis (got " + formatVector(size) + ")";
  return Collider::check();
}

}  // namespace cc
