/*
 * On enabling, looks up the listed names among its object's components and enables those it finds
 * disabled; a name that matches nothing is skipped without a log line.
 */
#include "game/fx/rearm_on_enable.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"

namespace cc {

void RearmOnEnable::onEnable() {
  for (const std::string& name : behaviours) {
    if (Component* c = object().getComponent(name); c && !c->enabled()) c->setEnabled(true);
  }
}

void RearmOnEnable::registerType(Registry& reg) {
  reg.add<RearmOnEnable>("RearmOnEnable").field("behaviours", &RearmOnEnable::behaviours);
}

}  // namespace cc
