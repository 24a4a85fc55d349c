/*
 * Lets a tween read and write a scene object's transform, choosing the world or local accessors by
 * the space asked for. Access goes through object(), which gives null once the reference is empty
 * or the object is marked destroyed. Reads then return a default vector, or Vec3::one() for scale,
 * and writes do nothing, so a late call from a tween is harmless to the caller.
 */
#include "engine/tween/object_tween_target.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"

namespace cc {

Object* ObjectTweenTarget::object() const {
  Object* o = object_.get();
  return o && !o->destroyed() ? o : nullptr;
}

Vec3 ObjectTweenTarget::position(TweenSpace space) const {
  Object* o = object();
  if (!o) return {};
  return space == TweenSpace::World ? o->transform().position() : o->transform().localPosition();
}

void ObjectTweenTarget::setPosition(TweenSpace space, Vec3 p) {
  if (Object* o = object()) {
    if (space == TweenSpace::World) o->transform().setPosition(p);
    else o->transform().setLocalPosition(p);
  }
}

Vec3 ObjectTweenTarget::eulerAngles(TweenSpace space) const {
  Object* o = object();
  if (!o) return {};
  return space == TweenSpace::World ? o->transform().eulerAngles() : o->transform().localEulerAngles();
}

void ObjectTweenTarget::setEulerAngles(TweenSpace space, Vec3 degrees) {
  if (Object* o = object()) {
    if (space == TweenSpace::World) o->transform().setEulerAngles(degrees);
    else o->transform().setLocalEulerAngles(degrees);
  }
}

Vec3 ObjectTweenTarget::localScale() const {
  Object* o = object();
  return o ? o->transform().localScale() : Vec3::one();
}

void ObjectTweenTarget::setLocalScale(Vec3 s) {
  if (Object* o = object()) o->transform().setLocalScale(s);
}

// Looks for the method on a live component before sending, so that a misspelt name is logged with
// the object's path. Components without type info are passed over in that search.
bool ObjectTweenTarget::callMethod(const std::string& method) {
  Object* o = object();
  if (!o) return false;
  bool found = false;
  for (const auto& c : o->components()) {
    if (!c->destroyed() && c->typeInfo() && c->typeInfo()->method(method)) found = true;
  }
  if (!found) {
    o->engine().log().error("tween completion: no method \"" + method + "\" on \"" + o->path() + "\"", "tween");
    return false;
  }
  o->sendMessage(method);
  return true;
}

}  // namespace cc
