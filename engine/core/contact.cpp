/*
 * Delivers one contact event to the behaviours of an object by calling the hook that matches it.
 * The behaviours are collected first and called afterwards, so the component list can change
 * during the hooks.
 */
#include "engine/core/contact.hpp"

#include "engine/core/behaviour.hpp"
#include "engine/core/object.hpp"

namespace cc {

void dispatchContact(Object& target, ContactEvent event, const Contact& c) {
  if (target.destroyed() || !target.activeInHierarchy()) return;
  // A snapshot: a hook may add or destroy components.
  std::vector<Ref<Behaviour>> list;
  for (auto& comp : target.components()) {
    if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->destroyed()) list.emplace_back(b);
  }
  for (auto& ref : list) {
    Behaviour* b = ref.get();
    // Checked before each call, since an earlier hook may have destroyed this behaviour or
    // deactivated the object, which silences the rest.
    if (!b || b->destroyed() || !target.activeInHierarchy()) continue;
    switch (event) {
      case ContactEvent::TriggerEnter: b->onTriggerEnter(c); break;
      case ContactEvent::TriggerStay: b->onTriggerStay(c); break;
      case ContactEvent::TriggerExit: b->onTriggerExit(c); break;
      case ContactEvent::CollisionEnter: b->onCollisionEnter(c); break;
      case ContactEvent::CollisionStay: b->onCollisionStay(c); break;
      case ContactEvent::CollisionExit: b->onCollisionExit(c); break;
      case ContactEvent::TriggerEnter2D: b->onTriggerEnter2D(c); break;
    }
  }
}

}  // namespace cc
