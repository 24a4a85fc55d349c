/*
 * Checks the engine clock, the fixed step and the random draws. A Counter component counts its
 * fixedUpdate and update calls while a test feeds in frames of a chosen length at a chosen time
 * scale. The fixture runs no frame itself, so a test starts at frame 0 and time 0.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "tests/support/recorder.hpp"

namespace cc {
namespace {

struct Counter : Behaviour {
  int fixed = 0, updates = 0;
  void fixedUpdate() override { ++fixed; }
  void update() override { ++updates; }
};

struct TimeTest : ::testing::Test {
  Engine engine;
  Counter* counter = nullptr;
  TimeTest() {
    engine.registry().add<Counter>("Counter");
    counter = &engine.scene().createObject("C").addComponent<Counter>();
  }
};

TEST_F(TimeTest, ScaledAndRealTimeFollowTheTimeScale) {
  engine.frame(0.1f);
  engine.setTimeScale(0.5f);
  engine.frame(0.1f);
  // 0.1 s at full scale plus 0.1 s at half scale gives 0.15 scaled against 0.2 real.
  EXPECT_NEAR(engine.clock().time, 0.15, 1e-6);
  EXPECT_NEAR(engine.clock().unscaledTime, 0.2, 1e-6);
  EXPECT_NEAR(engine.clock().deltaTime, 0.05, 1e-6);
  EXPECT_NEAR(engine.clock().unscaledDeltaTime, 0.1, 1e-6);
  EXPECT_EQ(engine.clock().frameCount, 2u);
}

TEST_F(TimeTest, FixedStepIsTwoHundredthsOfScaledTime) {
  for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60.0f);  // one second
  // A step of 0.02 s fits 50 times into one second; at half scale the same 60 frames hold 0.5 s,
  // hence 25 steps below.
  EXPECT_EQ(counter->fixed, 50);
  EXPECT_EQ(counter->updates, 60);
  engine.setTimeScale(0.5f);
  counter->fixed = 0;
  for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60.0f);
  EXPECT_EQ(counter->fixed, 25);
}

TEST_F(TimeTest, TimeScaleZeroRunsNoPhysicsStepButFrames) {
  engine.setTimeScale(0);
  for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
  EXPECT_EQ(counter->fixed, 0);
  EXPECT_EQ(counter->updates, 30);
  EXPECT_EQ(engine.clock().time, 0.0);
}

TEST_F(TimeTest, RandomIntegerDrawsIncludeBothEnds) {
  // The seed is fixed, so whether both ends turn up does not change from run to run.
  Random r(7);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.rangeInclusive(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    sawMin |= v == 1;
    sawMax |= v == 4;
    int x = r.rangeExclusive(0, 3);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 3);
  }
  EXPECT_TRUE(sawMin && sawMax);
  Random a(99), b(99);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.rangeInclusive(0, 1000), b.rangeInclusive(0, 1000)) << "same seed, same draws";
}

}  // namespace
}  // namespace cc
