#pragma once
// Numbers read from outside (scene and level files, automation lines, the store's callers):
// a value that does not fit the type it is read into is refused with a reason, never wrapped,
// rounded to infinity or cast out of range.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace cc {

// Empty when `j` is a whole number (an integer, or a float with no fraction) that fits T.
template <std::integral T>
std::string jsonInteger(const nlohmann::json& j, T& out) {
  using L = std::numeric_limits<T>;
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(L::max())) return "out of range (" + std::to_string(L::min()) + " to " + std::to_string(L::max()) + ")";
    out = static_cast<T>(v);
    return {};
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if ((L::is_signed && v < static_cast<std::int64_t>(L::min())) || (!L::is_signed && v < 0) ||
        (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(L::max()))) {
      return "out of range (" + std::to_string(L::min()) + " to " + std::to_string(L::max()) + ")";
    }
    out = static_cast<T>(v);
    return {};
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    if (!std::isfinite(d) || d != std::floor(d)) return "expected an integer, got number";
    // The bounds are exact in double for every type up to 32 bits and safe (one past) for 64.
    if (d < static_cast<double>(L::min()) || d >= static_cast<double>(L::max()) + 1.0) {
      return "out of range (" + std::to_string(L::min()) + " to " + std::to_string(L::max()) + ")";
    }
    out = static_cast<T>(d);
    return {};
  }
  return std::string("expected an integer, got ") + (j.is_null() ? "null" : j.type_name());
}

// Empty when `j` is a finite number that fits T (a float beyond its largest value would be
// infinity).
template <std::floating_point T>
std::string jsonFinite(const nlohmann::json& j, T& out) {
  if (!j.is_number()) return std::string("expected a number, got ") + (j.is_null() ? "null" : j.type_name());
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
    return "not a finite number (" + j.dump() + ")";
  }
  out = static_cast<T>(d);
  return {};
}

// Empty when `j` (a number, or an array of numbers) lies within lo..hi; other shapes pass, for the
// type's own decoder to judge.
inline std::string jsonWithin(const nlohmann::json& j, double lo, double hi) {
  auto shown = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return std::string(buf);
  };
  auto inside = [&](const nlohmann::json& v) { return !v.is_number() || (v.get<double>() >= lo && v.get<double>() <= hi); };
  bool ok = inside(j);
  if (j.is_array()) {
    for (const auto& e : j) ok = ok && inside(e);
  }
  if (ok) return {};
  return "must be from " + shown(lo) + " to " + shown(hi) + " (got " + j.dump() + ")";
}

}  // namespace cc
