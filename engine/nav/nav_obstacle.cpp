/*
 * Ties an obstacle to the navigation service while it is enabled: refresh() only marks the mesh
 * stale, and the box is read from the transform at the next build.
 */
#include "engine/nav/nav_obstacle.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/nav_service.hpp"
#include "engine/nav/nav_surface.hpp"

namespace cc {

NavBox NavObstacle::box() const { return navBoxOf(transform(), center, size); }

void NavObstacle::refresh() {
  if (service_) service_->markDirty();
}

void NavObstacle::onEnable() {
  service_ = engine().service<NavService>();
  if (service_) service_->attach(*this);
}

void NavObstacle::onDisable() {
  if (service_) service_->detach(*this);
  service_ = nullptr;
}

}  // namespace cc
