#include "engine/anim/anim_types.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/registry.hpp"

namespace cc {

void registerAnimTypes(Registry& reg) {
  reg.add<Animator>("Animator")
      .field("speed", &Animator::speed)
      .property("controller", &Animator::controllerName, &Animator::setControllerName, true)
      .readOnly("currentState", [](const Animator& a) { return a.currentStateName(0); })
      .method("play", &Animator::playByName)
      .method("setTrigger", &Animator::setTriggerByName)
      .method("resetTrigger", &Animator::resetTriggerByName);
}

}  // namespace cc
