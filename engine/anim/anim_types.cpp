/*
 * Describes Animator to the registry, so that its speed and controller can be set, its state and
 * parameters read, and its play and trigger methods called by name.
 */
#include "engine/anim/anim_types.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

namespace {

// Every parameter of the controller by name, with its current value (triggers as bools).
Json animatorParameters(const Animator& a) {
  // Without a controller the result is an empty object, not null.
  Json out = Json::object();
  const AnimatorController* c = a.controller();
  if (!c) return out;
  for (const AnimParameter& p : c->parameters) {
    switch (p.type) {
      case AnimParamType::Float: out[p.name] = a.getFloat(p.name); break;
      case AnimParamType::Int: out[p.name] = a.getInteger(p.name); break;
      case AnimParamType::Bool:
      case AnimParamType::Trigger: out[p.name] = a.getBool(p.name); break;
    }
  }
  return out;
}

}  // namespace

// currentState reports layer 0 only. Setting the controller goes through setControllerName(),
// which reloads it at once on an animator that is already awake.
void registerAnimTypes(Registry& reg) {
  reg.add<Animator>("Animator")
      .field("speed", &Animator::speed)
      .property("controller", &Animator::controllerName, &Animator::setControllerName, true)
      .readOnly("currentState", [](const Animator& a) { return a.currentStateName(0); })
      .readOnly("parameters", [](const Animator& a) { return animatorParameters(a); })
      .method("play", &Animator::playByName)
      .method("setTrigger", &Animator::setTriggerByName)
      .method("resetTrigger", &Animator::resetTriggerByName);
}

}  // namespace cc
