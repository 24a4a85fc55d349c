/*
 * Narrows a configured call from path to object to component, then lets the registry run the
 * method; the first step that fails puts its reason in error and stops the call.
 */
#include "engine/ui/scene_call_resolver.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace cc {

bool SceneCallResolver::invoke(const UiCall& call, const UiArgValue& argument, std::string& error) {
  Object* o = engine_.find(call.target, true);
  if (!o) {
    error = "no object at path \"" + call.target + "\"";
    return false;
  }
  const TypeInfo* type = engine_.registry().find(call.component);
  if (!type) {
    error = "unknown component type \"" + call.component + "\"";
    return false;
  }
  Component* c = o->getComponent(*type);
  if (!c) {
    error = "object \"" + o->path() + "\" has no " + call.component;
    return false;
  }
  // An empty argument becomes null JSON; any other alternative converts by its own type.
  Json arg = std::visit(
      [](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) return Json();
        else return Json(v);
      },
      argument);
  // The registry's returned text is the failure reason, and empty means the call ran.
  std::string e = engine_.registry().call(*c, call.method, arg);
  if (!e.empty()) {
    error = e;
    return false;
  }
  return true;
}

}  // namespace cc
