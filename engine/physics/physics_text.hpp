#pragma once
// Numbers and vectors in physics messages, written short ("-5", "(1, 0, 2.5)").
#include <cstdio>
#include <string>

#include "engine/core/math.hpp"

namespace cc {

inline std::string formatNumber(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", double(v));
  return buf;
}

inline std::string formatVector(Vec3 v) {
  return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ", " + formatNumber(v.z) + ")";
}

}  // namespace cc
