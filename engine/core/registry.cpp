/*
 * Answers lookups of types, fields and methods, and runs a method by name on a component. A call
 * goes from the component's type to the method entry, checks the JSON argument against the kind
 * the method declared, and then runs the stored wrapper. Unknown names give null from the lookups
 * and an error text from call().
 */
#include "engine/core/registry.hpp"

#include "engine/core/transform.hpp"

namespace cc {

// The first match wins. base() inserts inherited fields at the front, so an inherited field hides
// one of the same name added by the derived type.
const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (const auto& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
  for (const auto& m : methods) {
    if (m.name == n) return &m;
  }
  return nullptr;
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(const std::type_info& t) const {
  auto it = byType_.find(t);
  return it == byType_.end() ? nullptr : it->second;
}

std::string Registry::call(Component& c, std::string_view name, const Json& arg, Json* result) const {
  const TypeInfo* t = c.typeInfo();
  if (!t) return "component has no registered type";
  const MethodInfo* m = t->method(name);
  if (!m) return t->name + " has no method \"" + std::string(name) + "\"";
  // A working copy, because the number cases replace it with the converted int or float that the
  // wrapper will read.
  Json a = arg;
  using Arg = MethodInfo::Arg;
  switch (m->arg) {
    case Arg::None:
      break;
    case Arg::Bool:
      if (!a.is_boolean()) return std::string(name) + " takes a bool";
      break;
    case Arg::Int: {
      int v = 0;
      if (auto e = jsonInteger(a, v); !e.empty()) return std::string(name) + " takes an integer: " + e;
      a = v;
      break;
    }
    case Arg::Float: {
      float v = 0;
      if (auto e = jsonFinite(a, v); !e.empty()) return std::string(name) + " takes a number: " + e;
      a = v;
      break;
    }
    case Arg::String:
      if (!a.is_string()) return std::string(name) + " takes a string";
      break;
  }
  Json r = m->call(c, a);
  // Reached only on success: after an error the caller's result keeps its old value.
  if (result) *result = std::move(r);
  return {};
}

namespace {
Vec3 getPos(const Transform& t) { return t.localPosition(); }
void setPos(Transform& t, Vec3 v) { t.setLocalPosition(v); }
Vec3 getEuler(const Transform& t) { return t.localEulerAngles(); }
void setEuler(Transform& t, Vec3 v) { t.setLocalEulerAngles(v); }
Vec3 getScale(const Transform& t) { return t.localScale(); }
void setScale(Transform& t, Vec3 v) { t.setLocalScale(v); }
Vec3 getWorldPos(const Transform& t) { return t.position(); }
void setWorldPos(Transform& t, Vec3 v) { t.setPosition(v); }
Vec3 getWorldEuler(const Transform& t) { return t.eulerAngles(); }
void setWorldEuler(Transform& t, Vec3 v) { t.setEulerAngles(v); }
}  // namespace

// These are properties, not configured fields, so the field loop in Scene::instantiate skips them
// and the clone step there copies the local pose itself.
void registerCoreTypes(Registry& reg) {
  reg.add<Transform>("Transform")
      .property("localPosition", &getPos, &setPos)
      .property("localEulerAngles", &getEuler, &setEuler)
      .property("localScale", &getScale, &setScale)
      .property("position", &getWorldPos, &setWorldPos)
      .property("eulerAngles", &getWorldEuler, &setWorldEuler);
}

}  // namespace cc
