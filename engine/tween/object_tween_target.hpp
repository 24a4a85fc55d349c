#pragma once
// Tween target over a scene object's transform. It reads as gone once the object is destroyed,
// and completion calls go by method name to the object's behaviours.
#include "engine/core/object.hpp"
#include "engine/tween/tween_target.hpp"

namespace cc {

class ObjectTweenTarget : public TweenTarget {
 public:
  explicit ObjectTweenTarget(Object& object) : object_(&object) {}

  Object* object() const;
  bool alive() const override { return object() != nullptr; }
  const void* key() const override { return object(); }
  Vec3 position(TweenSpace space) const override;
  void setPosition(TweenSpace space, Vec3 p) override;
  Vec3 eulerAngles(TweenSpace space) const override;
  void setEulerAngles(TweenSpace space, Vec3 degrees) override;
  Vec3 localScale() const override;
  void setLocalScale(Vec3 s) override;
  // Every behaviour of the object that has the method is called; an error line names the
  // object when none has it.
  bool callMethod(const std::string& method) override;

 private:
  Ref<Object> object_;
};

}  // namespace cc
