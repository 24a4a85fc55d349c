/*
 * Derives world values by walking from the object up to its root, and turns world values back into
 * local ones through the parent. Nothing is cached, so a change to an ancestor shows at once and
 * each query costs one step per level. Reparenting moves the owning pointer between child lists or
 * the scene's roots, then restores the world pose if asked.
 */
#include "engine/core/transform.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"

namespace cc {

Transform* Transform::parent() const {
  Object* p = object().parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
  Vec3 p = localPosition_;
  for (Object* o = object().parent(); o; o = o->parent()) {
    const Transform& t = o->transform();
    // Scale, then rotate, then move: local (1,0,0) under an unrotated parent at (5,0,0) with scale
    // 2 gives (7,0,0).
    p = t.localRotation_ * scale(t.localScale_, p) + t.localPosition_;
  }
  return p;
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (Object* o = object().parent(); o; o = o->parent()) q = o->transform().localRotation_ * q;
  return q;
}

// Multiplies the scales axis by axis, leaving out the rotations between levels.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Object* o = object().parent(); o; o = o->parent()) s = scale(o->transform().localScale_, s);
  return s;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = local;
  for (const Object* o = &object(); o; o = o->parent()) {
    const Transform& t = o->transform();
    p = t.localRotation_ * scale(t.localScale_, p) + t.localPosition_;
  }
  return p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 d = rotation().conjugate() * (world - position());
  Vec3 s = lossyScale();
  // An axis scaled to almost nothing cannot be inverted, so its coordinate becomes 0 instead of
  // infinite.
  auto inv = [](float v) { return std::fabs(v) > 1e-12f ? 1.0f / v : 0.0f; };
  return {d.x * inv(s.x), d.y * inv(s.y), d.z * inv(s.z)};
}

void Transform::setPosition(Vec3 p) {
  if (Transform* par = parent()) {
    localPosition_ = par->inverseTransformPoint(p);
  } else {
    localPosition_ = p;
  }
}

void Transform::setRotation(Quat q) {
  if (Transform* par = parent()) {
    localRotation_ = (par->rotation().conjugate() * q).normalized();
  } else {
    localRotation_ = q.normalized();
  }
}

void Transform::lookAt(Vec3 target, Vec3 up) {
  Vec3 d = target - position();
  // A target within about a millionth of a unit gives no direction, so the rotation stays.
  if (d.sqrLength() < 1e-12f) return;
  setRotation(Quat::lookRotation(d, up));
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
  Object& self = object();
  Object* np = newParent ? &newParent->object() : nullptr;
  if (np == self.parent()) return;
  // The walk starts at the new parent itself, so this also refuses making an object its own child.
  for (Object* a = np; a; a = a->parent()) {
    if (a == &self) {
      self.scene().engine().log().error("setParent: '" + self.name() + "' cannot become a child of its own descendant", "core");
      return;
    }
  }
  if (Object* old = self.parent(); old && old->childrenBusy()) {
    // Taking it out now would shift the siblings under the walk.
    self.scene().engine().log().error("setParent: '" + self.path() + "' stays under '" + old->path() +
                                          "': its children are being walked; move it after the walk", "core");
    return;
  }
  // Taken before the move, since these values depend on the old parent chain.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();

  std::unique_ptr<Object> owned;
  if (Object* old = self.parent()) {
    for (auto it = old->children_.begin(); it != old->children_.end(); ++it) {
      if (it->get() == &self) {
        // The local pointer keeps the object alive while it belongs to no list.
        owned = std::move(*it);
        old->children_.erase(it);
        break;
      }
    }
  } else {
    owned = self.scene().takeRoot(self);
  }
  if (!owned) return;
  if (np) {
    if (&np->scene() != &self.scene()) self.setScene(np->scene());
    self.parent_ = np;
    np->children_.push_back(std::move(owned));
  } else {
    self.parent_ = nullptr;
    self.scene().addRoot(std::move(owned));
  }
  if (keepWorld) {
    // Needs parent_ to be updated already, because the setters convert through the new parent.
    setPosition(wp);
    setRotation(wr);
    Vec3 ps = np ? np->transform().lossyScale() : Vec3::one();
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    // World scale 3 under a parent scale of 2 becomes local 1.5; under a parent scale of 0 it
    // stays 3.
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  // A root has no parent to switch it off, hence true.
  self.refreshActive(np ? np->activeInHierarchy() : true);
}

}  // namespace cc
