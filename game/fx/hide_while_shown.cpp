#include "game/fx/hide_while_shown.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"

namespace cc {

void HideWhileShown::onEnable() {
  hidden_.clear();
  for (const Ref<Object>& r : objects) {
    if (Object* o = r.get(); o && o->activeSelf()) {
      o->setActive(false);
      hidden_.push_back(o);
    }
  }
}

// Only what it hid comes back: an object switched off by the screen meanwhile stays off.
void HideWhileShown::onDisable() {
  for (const Ref<Object>& r : hidden_) {
    if (Object* o = r.get()) o->setActive(true);
  }
  hidden_.clear();
}

void HideWhileShown::registerType(Registry& reg) { reg.add<HideWhileShown>("HideWhileShown").field("objects", &HideWhileShown::objects); }

}  // namespace cc
