/*
 * Gives a walkable surface its world box and keeps it attached to the navigation service while
 * enabled.
 */
#include "engine/nav/nav_surface.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/nav_service.hpp"

namespace cc {

NavBox navBoxOf(const Transform& t, Vec3 center, Vec3 size) {
  // Half extents must not be negative, which a mirroring scale would cause: scale -2 with size 3
  // gives -6, stored as 3.
  const Vec3 s = scale(t.lossyScale(), size);
  return {t.transformPoint(center), {std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f}, t.rotation()};
}

NavBox NavSurface::box() const { return navBoxOf(transform(), center, size); }

void NavSurface::refresh() {
  if (service_) service_->markDirty();
}

void NavSurface::onEnable() {
  service_ = engine().service<NavService>();
  if (service_) service_->attach(*this);
}

void NavSurface::onDisable() {
  if (service_) service_->detach(*this);
  service_ = nullptr;
}

}  // namespace cc
