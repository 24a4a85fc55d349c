#pragma once
// The shortest rotation taking one direction to another.
#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

namespace cc {

// Opposite directions give a half turn about an axis square to them; a zero direction gives none.
inline Quat fromToRotation(Vec3 from, Vec3 to) {
  const Vec3 u = from.normalized(), v = to.normalized();
  if (u.sqrLength() < 1e-12f || v.sqrLength() < 1e-12f) return {};
  const float d = std::clamp(dot(u, v), -1.0f, 1.0f);
  Vec3 axis = cross(u, v);
  if (axis.sqrLength() < 1e-12f) {
    if (d > 0) return {};
    axis = std::fabs(u.x) < 0.9f ? cross(u, Vec3::right()) : cross(u, Vec3::up());
  }
  return Quat::angleAxis(std::acos(d) * kRad2Deg, axis);
}

}  // namespace cc
