/*
 * Copies the local rotation of the tire's parent onto this object every frame. getPivot looks that
 * parent up one second after start; until then, or if it finds none, update leaves the rotation
 * alone.
 */
#include "game/fx/assign_rotation.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"

namespace cc {

void assignRotation::start() { invoke("getPivot", 1); }

void assignRotation::getPivot() {
  Object* t = tire.get();
  // A missing tire and a tire without a parent both end as null, so one error covers both.
  pivot = t ? t->parent() : nullptr;
  if (!pivot) engine().log().error("assignRotation on \"" + object().path() + "\": no tire with a parent to follow", "fx");
}

void assignRotation::update() {
  if (const Object* p = pivot.get()) transform().setLocalRotation(p->transform().localRotation());
}

void assignRotation::registerType(Registry& reg) {
  reg.add<assignRotation>("assignRotation")
      .field("tire", &assignRotation::tire)
      .readOnly("pivot", [](const assignRotation& a) { return a.pivot; })
      .method("getPivot", &assignRotation::getPivot);
}

}  // namespace cc
