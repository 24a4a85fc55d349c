/*
 * Describes the three navigation components to the registry: their data members, accessors,
 * callable methods and a validator each. A validator returns an empty string for usable values and
 * otherwise the reason they are refused. Surfaces and obstacles share one size check, as both end
 * up as boxes.
 */
#include "engine/nav/nav_types.hpp"

#include <cmath>

#include "engine/core/registry.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_obstacle.hpp"
#include "engine/nav/nav_surface.hpp"

namespace cc {
namespace {

std::string checkSize(Vec3 size) {
  // Written as a negated test so that NaN, which fails every comparison, is refused. A y of 0
  // passes, giving a flat plate, while x and z need some extent.
  if (!(size.x > 0 && size.y >= 0 && size.z > 0) || !std::isfinite(size.x) || !std::isfinite(size.y) ||
      !std::isfinite(size.z))
    return "size must be finite, with x and z > 0 and y >= 0";
  return {};
}

}  // namespace

void registerNavTypes(Registry& reg) {
  // Writing size, center or fromMesh is a plain member write that doesn't mark the mesh stale by
  // itself, so refresh is registered beside them.
  reg.add<NavSurface>("NavSurface")
      .field("size", &NavSurface::size)
      .field("center", &NavSurface::center)
      .field("fromMesh", &NavSurface::fromMesh)
      .method("refresh", &NavSurface::refresh)
      .validate([](const NavSurface& s) { return checkSize(s.size); });

  reg.add<NavObstacle>("NavObstacle")
      .field("size", &NavObstacle::size)
      .field("center", &NavObstacle::center)
      .method("refresh", &NavObstacle::refresh)
      .validate([](const NavObstacle& o) { return checkSize(o.size); });

  // Entries with a setter run agent code on a write, while plain fields only change the member.
  // The readOnly ones have a getter alone.
  reg.add<NavAgent>("NavAgent")
      .field("speed", &NavAgent::speed)
      .field("acceleration", &NavAgent::acceleration)
      .field("autoBraking", &NavAgent::autoBraking)
      .field("radius", &NavAgent::radius)
      .field("height", &NavAgent::height)
      .field("baseOffset", &NavAgent::baseOffset)
      .field("updateRotation", &NavAgent::updateRotation)
      .field("obstacleAvoidance", &NavAgent::obstacleAvoidance)
      .property("destination", &NavAgent::destination, [](NavAgent& a, Vec3 v) { a.setDestination(v); })
      .property("isStopped", &NavAgent::isStopped, &NavAgent::setStopped)
      .property("enabled", &Component::enabled, &Component::setEnabled)
      .property("nextPosition", &NavAgent::nextPosition, &NavAgent::setNextPosition)
      .readOnly("remainingDistance", &NavAgent::remainingDistance)
      .readOnly("pathPending", &NavAgent::pathPending)
      .readOnly("hasPath", &NavAgent::hasPath)
      .readOnly("isOnNavMesh", &NavAgent::isOnNavMesh)
      .readOnly("velocity", &NavAgent::velocity)
      .method("resetPath", &NavAgent::resetPath)
      .validate([](const NavAgent& a) -> std::string {
        // Negated for the same reason as in checkSize(): a NaN speed is refused, where speed < 0
        // would let it through.
        if (!(a.speed >= 0) || !(a.acceleration >= 0)) return "speed and acceleration must be >= 0";
        if (!(a.radius > 0.01f) || !(a.height > 0)) return "radius and height must be > 0";
        return {};
      });
}

}  // namespace cc
