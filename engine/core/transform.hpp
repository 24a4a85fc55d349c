#pragma once
// Position, rotation and scale of an object relative to its parent. The hierarchy itself lives on
// the object; world values are composed from the parent chain on demand.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace cc {

class Transform : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  void setLocalRotation(Quat q) { localRotation_ = q.normalized(); }
  void setLocalEulerAngles(Vec3 e) { localRotation_ = Quat::euler(e); }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
  void setPositionAndRotation(Vec3 p, Quat q) { setPosition(p); setRotation(q); }

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return rotation().conjugate() * world; }

  void translate(Vec3 delta) { setPosition(position() + delta); }
  void rotate(Vec3 eulerDegrees) { localRotation_ = (localRotation_ * Quat::euler(eulerDegrees)).normalized(); }
  void lookAt(Vec3 target, Vec3 up = Vec3::up());

  Transform* parent() const;
  // Moves the object under `parent` (nullptr: to the scene root). With keepWorld the world pose
  // stays; without it the local values stay.
  void setParent(Transform* parent, bool keepWorld = true);

 private:
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
};

}  // namespace cc
