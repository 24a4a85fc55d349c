/*
 * Drives the animator's "In" flag from a timed routine that onEnable starts and that ends by
 * deactivating the object.
 */
#include "game/fx/fading_process2.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"

namespace cc {

void fadingProcess2::onEnable() {
  anim = object().getComponent<Animator>();
  if (Animator* a = anim.get()) a->setBool("In", false);
  else engine().log().error("fadingProcess2 on \"" + object().path() + "\": no animator; the object still hides after 4 s", "fx");
  startRoutine(Fading());
}

Routine fadingProcess2::Fading() {
  co_await waitSeconds(2);
  // The reference is resolved again after the wait, since the animator may have gone meanwhile;
  // the object hides either way.
  if (Animator* a = anim.get()) a->setBool("In", true);
  co_await waitSeconds(2);
  object().setActive(false);
}

void fadingProcess2::registerType(Registry& reg) {
  reg.add<fadingProcess2>("fadingProcess2").readOnly("anim", [](const fadingProcess2& f) { return f.anim; });
}

}  // namespace cc
