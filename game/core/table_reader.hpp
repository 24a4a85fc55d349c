#pragma once
// Reading the world and career tables: each getter throws a TableError naming the full key
// ("levels[3].route[1]: unknown road node \"X\""), which the loaders turn into one error line.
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

inline float number(const Json& v, const std::string& at) {
  if (!v.is_number()) fail(at, "expected a number");
  return v.get<float>();
}

inline float number(const Json& o, const std::string& key, const std::string& at, float fallback) {
  if (!o.contains(key)) return fallback;
  return number(o[key], at + "." + key);
}

inline std::string text(const Json& v, const std::string& at) {
  if (!v.is_string()) fail(at, "expected a string");
  return v.get<std::string>();
}

inline Vec2 vec2(const Json& v, const std::string& at) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) fail(at, "expected [x, z]");
  return {v[0].get<float>(), v[1].get<float>()};
}

inline Vec3 vec3(const Json& v, const std::string& at) {
  if (!v.is_array() || v.size() != 3) fail(at, "expected [x, y, z]");
  for (const auto& e : v) {
    if (!e.is_number()) fail(at, "expected [x, y, z]");
  }
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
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
