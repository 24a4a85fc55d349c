#pragma once
// Reading the world and career tables: each getter throws a TableError naming the full key
// ("levels[3].route[1]: unknown road node \"X\""), which the loaders turn into one error line.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/value_codec.hpp"

namespace cc::table {

struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void fail(const std::string& key, const std::string& why) { throw TableError(key + ": " + why); }

inline const Json& need(const Json& o, const std::string& key, const std::string& at) {
  if (!o.is_object()) fail(at, "expected an object");
  auto it = o.find(key);
  if (it == o.end()) fail(at.empty() ? key : at + "." + key, "missing");
  return *it;
}

// Tables hold metres, seconds and counts: anything past a million is a typing slip, and keeps
// every later sum and cast in range.
constexpr float kLargestValue = 1e6f;

inline float number(const Json& v, const std::string& at) {
  if (!v.is_number()) fail(at, "expected a number");
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > kLargestValue) fail(at, "expected a finite number from -1000000 to 1000000");
  return static_cast<float>(d);
}

// A whole number within lo..hi.
inline int integer(const Json& v, const std::string& at, int lo, int hi) {
  const float f = number(v, at);
  if (f != std::floor(f) || f < static_cast<float>(lo) || f > static_cast<float>(hi)) {
    fail(at, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  return static_cast<int>(f);
}

// At most `max` entries: lists that become objects or loops at load.
inline const Json& list(const Json& v, const std::string& at, std::size_t max) {
  if (!v.is_array()) fail(at, "expected an array");
  if (v.size() > max) fail(at, "more than " + std::to_string(max) + " entries");
  return v;
}

inline float number(const Json& o, const std::string& key, const std::string& at, float fallback) {
  if (!o.contains(key)) return fallback;
  return number(o[key], at.empty() ? key : at + "." + key);
}

inline std::string text(const Json& v, const std::string& at) {
  if (!v.is_string()) fail(at, "expected a string");
  return v.get<std::string>();
}

inline Vec2 vec2(const Json& v, const std::string& at) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) fail(at, "expected [x, z]");
  return {number(v[0], at + "[0]"), number(v[1], at + "[1]")};
}

inline Vec3 vec3(const Json& v, const std::string& at) {
  if (!v.is_array() || v.size() != 3) fail(at, "expected [x, y, z]");
  for (const auto& e : v) {
    if (!e.is_number()) fail(at, "expected [x, y, z]");
  }
  return {number(v[0], at + "[0]"), number(v[1], at + "[1]"), number(v[2], at + "[2]")};
}

inline std::vector<std::string> texts(const Json& v, const std::string& at) {
  if (!v.is_array()) fail(at, "expected an array of strings");
  std::vector<std::string> out;
  for (std::size_t i = 0; i < v.size(); ++i) out.push_back(text(v[i], at + "[" + std::to_string(i) + "]"));
  return out;
}

inline const Json& array(const Json& v, const std::string& at) {
  if (!v.is_array()) fail(at, "expected an array");
  return v;
}

}  // namespace cc::table
