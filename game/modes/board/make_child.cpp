/*
 * Reparents the player's object on trigger contacts and ignores objects without the player's tag.
 */
#include "game/modes/board/make_child.hpp"

#include "engine/core/registry.hpp"

namespace cc {

void makeChild::onTriggerStay(const Contact& contact) {
  Object* other = contact.other;
  if (!other || !other->compareTag("Player")) return;
  // Stay contacts repeat, so the parent is compared first and not set again each time.
  if (other->parent() != &object()) other->transform().setParent(&transform(), true);
}

void makeChild::onTriggerExit(const Contact& contact) {
  Object* other = contact.other;
  if (!other || !other->compareTag("Player")) return;
  other->transform().setParent(nullptr, true);
}

void makeChild::registerType(Registry& reg) { reg.add<makeChild>("makeChild"); }

}  // namespace cc
