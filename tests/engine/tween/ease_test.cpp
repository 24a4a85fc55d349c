/*
 * Checks the easing functions and their names at three levels: rules that hold for each curve,
 * sampled values for the curves listed in a table, and the shape of the elastic and in-out curves.
 * Name lookup is tested both as the inverse of easeName and against spellings typed by hand. The
 * tests share only the constant table, so their order does not matter.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.hpp"

namespace cc {
namespace {

// One row gives a curve and its expected values at a quarter, half and three quarters of the time.
// Values may leave the range 0 to 1: OutBack is already at about 1.088 halfway.
struct EaseCase {
  Ease ease;
  float at25, at50, at75;
};

// Reference values of the standard curves.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f, 0.75f},
    {Ease::InSine, 1 - std::cos(0.125f * kPi), 1 - std::cos(0.25f * kPi), 1 - std::cos(0.375f * kPi)},
    {Ease::OutSine, std::sin(0.125f * kPi), std::sin(0.25f * kPi), std::sin(0.375f * kPi)},
    {Ease::InOutSine, 0.5f * (1 - std::cos(0.25f * kPi)), 0.5f, 0.5f * (1 - std::cos(0.75f * kPi))},
    {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
    {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
    {Ease::OutBounce, 0.4726563f, 0.765625f, 0.9726563f},
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The walk by number relies on the enumerators running from 0 without gaps and on InOutBounce
  // being the last; a curve placed after it would not be visited.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    auto ease = static_cast<Ease>(e);
    SCOPED_TRACE(std::string(easeName(ease)));
    EXPECT_FLOAT_EQ(evaluateEase(ease, 0), 0);
    EXPECT_FLOAT_EQ(evaluateEase(ease, 1), 1);
    // Out of range times clamp.
    EXPECT_FLOAT_EQ(evaluateEase(ease, -3), 0);
    EXPECT_FLOAT_EQ(evaluateEase(ease, 7), 1);
    // Continuous near the ends (no jump at 0 or 1).
    EXPECT_NEAR(evaluateEase(ease, 1e-5f), 0, 0.01f);
    EXPECT_NEAR(evaluateEase(ease, 1 - 1e-5f), 1, 0.01f);
    EXPECT_EQ(easeFromName(easeName(ease)), ease);
  }
}

TEST(Ease, ShapesMatchTheStandardCurves) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(std::string(easeName(c.ease)));
    EXPECT_NEAR(evaluateEase(c.ease, 0.25f), c.at25, 1e-4f);
    EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.at50, 1e-4f);
    EXPECT_NEAR(evaluateEase(c.ease, 0.75f), c.at75, 1e-4f);
  }
}

TEST(Ease, ElasticOutOvershootsAndSettles) {
  float maxV = 0;
  for (int i = 0; i <= 100; ++i) maxV = std::max(maxV, evaluateEase(Ease::OutElastic, i / 100.0f));
  EXPECT_GT(maxV, 1.05f);
  // The swing must have died down by 0.9 of the time.
  EXPECT_NEAR(evaluateEase(Ease::OutElastic, 0.9f), 1, 0.01f);
  // Symmetric in-out curves pass through the middle.
  for (Ease e : {Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce, Ease::InOutExpo, Ease::InOutCirc})
    EXPECT_NEAR(evaluateEase(e, 0.5f), 0.5f, 1e-4f);
}

TEST(Ease, NamesParseInEitherSpelling) {
  EXPECT_EQ(easeFromName("outSine"), Ease::OutSine);
  EXPECT_EQ(easeFromName("OUTSINE"), Ease::OutSine);
  EXPECT_EQ(easeFromName("easeInOutBack"), Ease::InOutBack);
  EXPECT_EQ(easeFromName("linear"), Ease::Linear);
  // An unknown or empty name yields no value rather than a default curve.
  EXPECT_FALSE(easeFromName("wobbly").has_value());
  EXPECT_FALSE(easeFromName("").has_value());
}

}  // namespace
}  // namespace cc
