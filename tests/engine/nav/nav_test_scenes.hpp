#pragma once
// Small walkable layouts shared by the navigation tests.
#include <cmath>

#include "engine/nav/nav_geometry.hpp"

namespace cc::navtest {

// A 40 x 40 m floor with its top at y = 0.
inline NavBox floorBox(Vec3 center = {}, float halfX = 20, float halfZ = 20) {
  return {center + Vec3{0, -0.5f, 0}, {halfX, 0.5f, halfZ}, {}};
}

// The floor with a 16 m wall across the middle (|x| < 8, |z| < 1).
inline NavGeometry floorWithWall() {
  NavGeometry g;
  g.addBox(floorBox());
  g.addObstacle({{0, 1, 0}, {8, 1, 1}, {}});
  return g;
}

// Distance on the ground plane; mesh heights sit up to one cell height above the surface.
inline float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

inline bool insideWall(Vec3 p) { return std::fabs(p.x) < 8 && std::fabs(p.z) < 1; }

// Two 20 x 20 m platforms with a 10 m gap between them along x.
inline NavGeometry twoPlatforms() {
  NavGeometry g;
  g.addBox(floorBox({-15, 0, 0}, 10, 10));
  g.addBox(floorBox({15, 0, 0}, 10, 10));
  return g;
}

}  // namespace cc::navtest
