/*
 * Converts vectors, quaternions and poses in both directions and tests values for being finite.
 */
#pragma once
// Conversions between our value types and Bullet's; both use the same axes and handedness.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/math.hpp"

namespace cc {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
// btTransform takes the rotation first, the reverse of this function's parameters.
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }
// Bullet's scalar is double in double-precision builds, so the narrowing has to be explicit inside
// the braces.
inline Vec3 toCc(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat toCc(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }

inline bool allFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool allFinite(Quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace cc
