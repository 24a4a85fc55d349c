/*
 * Turns normalised time into progress along a chosen curve, and converts curves to and from their
 * names. evaluateEase clamps the time, settles both endpoints itself and then picks a formula;
 * many out and in-out curves are reflections of the matching in curve, so changing an in function
 * reshapes those too. The name functions share one table indexed by the enum's value, so table and
 * enum must keep the same order.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/math.hpp"

namespace cc {
namespace {

// Sets the overshoot of the back curves: inBack dips to about -0.1 near t = 0.42 before rising to
// 1.
constexpr float kBack = 1.70158f;

// Pieces of one parabola that meet at 1; the offset taken from t centres each later arc on its low
// point. The second arc bottoms out at 0.75 when t = 1.5/2.75 and is back at 0.25 + 0.75 = 1 when
// t = 2/2.75.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out from an "in" curve: first half is in(2t)/2, second half mirrored.
template <typename F>
float inOut(float t, F in) {
  // The halves meet at 0.5 because in(1) is 1. With inQuad, t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
  return t < 0.5f ? in(2 * t) * 0.5f : 1 - in(2 - 2 * t) * 0.5f;
}

float inSine(float t) { return 1 - std::cos(t * kPi * 0.5f); }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float inCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float inBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float inElastic(float t) {
  // The formula below gives about -0.0005 at t = 0, so the ends are returned exactly.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float inBounce(float t) { return 1 - outBounce(1 - t); }

// Reverses an in curve in both time and value: with inQuad, t = 0.25 gives 1 - 0.75 * 0.75 =
// 0.4375.
template <typename F>
float out(float t, F in) { return 1 - in(1 - t); }

// In enum order.
constexpr std::array<std::string_view, 28> kNames{
    "linear",
    "inSine", "outSine", "inOutSine",
    "inQuad", "outQuad", "inOutQuad",
    "inCubic", "outCubic", "inOutCubic",
    "inQuart", "outQuart", "inOutQuart",
    "inExpo", "outExpo", "inOutExpo",
    "inCirc", "outCirc", "inOutCirc",
    "inBack", "outBack", "inOutBack",
    "inElastic", "outElastic", "inOutElastic",
    "inBounce", "outBounce", "inOutBounce",
};
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
  t = clamp01(t);
  // Exact endpoints whatever the curve's rounding.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) * 0.5f;
    case Ease::InQuad: return inQuad(t);
    case Ease::OutQuad: return out(t, inQuad);
    case Ease::InOutQuad: return inOut(t, inQuad);
    case Ease::InCubic: return inCubic(t);
    case Ease::OutCubic: return out(t, inCubic);
    case Ease::InOutCubic: return inOut(t, inCubic);
    case Ease::InQuart: return inQuart(t);
    case Ease::OutQuart: return out(t, inQuart);
    case Ease::InOutQuart: return inOut(t, inQuart);
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return out(t, inExpo);
    case Ease::InOutExpo: return inOut(t, inExpo);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return out(t, inCirc);
    case Ease::InOutCirc: return inOut(t, inCirc);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return out(t, inBack);
    case Ease::InOutBack: return inOut(t, inBack);
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return out(t, inElastic);
    case Ease::InOutElastic: return inOut(t, inElastic);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOut(t, inBounce);
  }
  // Reached only by a value outside the enumerators, which then behaves as linear.
  return t;
}

std::string_view easeName(Ease ease) {
  auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : kNames[0];
}

// The index of the match is the enum value, so "OUTSINE" gives 2, OutSine. The prefix retry
// shortens the name by four characters each time, so it ends; a bare "ease" yields nullopt.
std::optional<Ease> easeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (sameIgnoringCase(kNames[i], name)) return static_cast<Ease>(i);
  }
  // Also accept the "easeOutSine" spelling.
  if (name.size() > 4 && sameIgnoringCase(name.substr(0, 4), "ease")) return easeFromName(name.substr(4));
  return std::nullopt;
}

std::span<const std::string_view> enumNames(Ease) { return kNames; }

}  // namespace cc
