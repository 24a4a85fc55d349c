/*
 * Moves a component between live and not live as its enabled flag changes. setEnabled decides
 * whether the change matters now, and goLive and goDead carry it out together with the engine's
 * bookkeeping for behaviours.
 */
#include "engine/core/component.hpp"

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"

namespace cc {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
Scene& Component::scene() const { return object_->scene(); }

const std::string& Component::typeName() const {
  static const std::string unknown = "Component";
  return type_ ? type_->name : unknown;
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on || dynamic_cast<Transform*>(this)) return;
  enabled_ = on;
  if (!object_->activeInHierarchy() || destroyed_) return;
  if (on) {
    // A component disabled since its creation gets awake here, before its first onEnable.
    if (!awoken_) {
      awoken_ = true;
      awake();
    }
    // Checked again because awake may have disabled the component, deactivated the object or
    // already made it live.
    if (enabled_ && !live_ && object_->activeInHierarchy()) goLive();
  } else if (live_) {
    goDead();
  }
}

void Component::goLive() {
  live_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(this)) engine().behaviourLive(*b);
  onEnable();
}

void Component::goDead() {
  live_ = false;
  if (auto* b = dynamic_cast<Behaviour*>(this)) engine().behaviourDead(*b);
  onDisable();
}

}  // namespace cc
