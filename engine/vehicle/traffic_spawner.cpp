/*
 * Turns a traffic manager's spawning on when enabled and off when disabled.
 */
#include "engine/vehicle/traffic_spawner.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/vehicle/traffic_manager.hpp"

namespace cc {

TrafficManager* TrafficSpawner::resolve() {
  if (TrafficManager* m = manager.get()) return m;
  return object().getComponentInParent<TrafficManager>();
}

void TrafficSpawner::onEnable() {
  TrafficManager* m = resolve();
  if (!m) {
    engine().log().error("TrafficSpawner on '" + object().path() + "': no TrafficManager to switch", "vehicle");
    return;
  }
  // Remembers which manager was switched on, so that onDisable turns off that same one even if
  // `manager` has changed or this object has moved in the hierarchy since.
  active_ = m;
  m->setSpawnerActive(true);
}

void TrafficSpawner::onDisable() {
  if (TrafficManager* m = active_.get()) m->setSpawnerActive(false);
  active_.reset();
}

}  // namespace cc
