#include "engine/tween/tweener.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/tween/fake_tween_target.hpp"

namespace cc {
namespace {

using test::FakeTweenTarget;

constexpr float kFrame = 1.0f / 60.0f;

class TweenerTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeTweenTarget> obj = std::make_shared<FakeTweenTarget>();
  Tweener tw;

  // Runs `seconds` of 60 Hz frames at the given time scale.
  void run(float seconds, float timeScale = 1) {
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) tw.step(kFrame * timeScale, kFrame);
  }
};

void expectVec(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TweenerTest, MoveByTimeReachesTargetAndCompletesOnce) {
  int done = 0;
  tw.moveTo(obj, {10, 0, -4}).time(1).onComplete([&] { ++done; }).onComplete("arrived");
  run(0.5f);
  expectVec(obj->worldPos, {5, 0, -2}, 1e-3f);
  EXPECT_EQ(done, 0);
  run(0.5f);
  expectVec(obj->worldPos, {10, 0, -4}, 1e-3f);
  run(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(obj->calls, std::vector<std::string>{"arrived"});
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(TweenerTest, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
  auto other = std::make_shared<FakeTweenTarget>();
  tw.moveTo(obj, {1, 0, 0}).time(1).delay(0.2f);
  tw.moveTo(other, {1, 0, 0}).time(1).ignoreTimeScale();
  run(0.5f, 0);
  EXPECT_EQ(obj->worldPos.x, 0);
  EXPECT_NEAR(other->worldPos.x, 0.5f, 1e-3f);
  run(0.7f, 1);  // 0.2 s delay, then 0.5 s of motion
  EXPECT_NEAR(obj->worldPos.x, 0.5f, 1e-3f);
}

TEST_F(TweenerTest, DelayTakesTheStartValueWhenTheMotionBegins) {
  tw.moveTo(obj, {10, 0, 0}).time(1).delay(0.5f);
  run(0.25f);
  obj->worldPos = {6, 0, 0};  // moved by something else during the delay
  run(0.25f);
  run(0.5f);
  EXPECT_NEAR(obj->worldPos.x, 8, 1e-3f);
}

TEST_F(TweenerTest, RateSetsTheDurationFromTheDistance) {
  // Swing from +5 to -5 degrees at 45 degrees per second.
  obj->worldEuler = {0, 0, 5};
  Tween& t = tw.rotateTo(obj, {0, 0, -5}).axes(TweenAxis::Z).speed(45).loop(LoopType::PingPong);
  tw.step(0, 0);
  EXPECT_NEAR(t.duration(), 10.0f / 45.0f, 1e-5f);
  // A rate wins over a time given alongside it.
  auto other = std::make_shared<FakeTweenTarget>();
  Tween& u = tw.moveTo(other, {0, 3, 4}).time(9).speed(2.5f);
  tw.step(0, 0);
  EXPECT_NEAR(u.duration(), 2.0f, 1e-5f);
}

TEST_F(TweenerTest, RotationBeyondOneTurnSpinsWholeTurnsAndRestarts) {
  // Three turns at 45 degrees per second: 24 s a loop, then from the start again.
  obj->localEuler = {0, 30, 0};
  tw.rotateTo(obj, {0, 0, -1080}).axes(TweenAxis::Z).speed(45).local().loop(LoopType::Restart);
  run(12);
  EXPECT_NEAR(obj->localEuler.z, -540, 0.05f);
  EXPECT_NEAR(obj->localEuler.y, 30, 1e-4f);  // other axes kept
  run(12.5f);
  EXPECT_NEAR(obj->localEuler.z, -22.5f, 0.05f);
  EXPECT_EQ(tw.count(), 1u);
}

TEST_F(TweenerTest, RotationWithinOneTurnTakesTheShortWay) {
  struct Case { float from, to, degrees; };
  for (Case c : {Case{355, 5, 10}, Case{5, -5, 10}, Case{200, 90, 110}, Case{10, 350, 20}, Case{0, 180, 180},
                 Case{350, -1080, 1070}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    auto o = std::make_shared<FakeTweenTarget>();
    o->worldEuler = {0, c.from, 0};
    Tween& t = tw.rotateTo(o, {0, c.to, 0}).axes(TweenAxis::Y).speed(10);
    tw.step(0, 0);
    EXPECT_NEAR(t.duration() * 10, c.degrees, 1e-3f);
    run(t.duration() + 0.1f);
    // Lands on the target as written, or on an equivalent angle.
    float d = std::fmod(o->worldEuler.y - c.to, 360.0f);
    EXPECT_NEAR(std::fabs(d) > 180 ? 360 - std::fabs(d) : std::fabs(d), 0, 0.01f);
  }
}

TEST_F(TweenerTest, PingPongGoesForthAndBackOnTheMaskedAxisOnly) {
  obj->scale = {1, 2, 3};
  tw.scaleTo(obj, {0.98f, 9, 9}).axes(TweenAxis::X).speed(0.1f).loop(LoopType::PingPong);  // 0.2 s a way
  run(0.1f);
  EXPECT_NEAR(obj->scale.x, 0.99f, 1e-4f);
  run(0.1f);
  EXPECT_NEAR(obj->scale.x, 0.98f, 1e-4f);
  run(0.1f);
  EXPECT_NEAR(obj->scale.x, 0.99f, 1e-4f);
  run(0.1f);
  EXPECT_NEAR(obj->scale.x, 1.0f, 1e-4f);
  EXPECT_EQ(obj->scale.y, 2);
  EXPECT_EQ(obj->scale.z, 3);
}

TEST_F(TweenerTest, EaseShapesTheBackwardLegAsTheReverseOfTheForwardOne) {
  tw.moveTo(obj, {1, 0, 0}).time(1).ease(Ease::OutSine).loop(LoopType::PingPong);
  run(0.25f);
  float forth = obj->worldPos.x;
  run(1.5f);  // 0.75 s into the way back: mirror of 0.25 s
  EXPECT_NEAR(obj->worldPos.x, forth, 1e-3f);
  EXPECT_NEAR(forth, std::sin(0.25f * kPi / 2), 1e-3f);
}

struct LoopCase {
  LoopType type;
  int passes;
  float endX;
};

TEST_F(TweenerTest, CountedLoopsEndWhereTheLastPassEnds) {
  for (LoopCase c : {LoopCase{LoopType::PingPong, 2, 0}, LoopCase{LoopType::PingPong, 3, 4},
                     LoopCase{LoopType::Restart, 3, 4}, LoopCase{LoopType::None, 5, 4}}) {
    auto o = std::make_shared<FakeTweenTarget>();
    int done = 0;
    tw.moveTo(o, {4, 0, 0}).time(0.5f).loop(c.type, c.passes).onComplete([&] { ++done; });
    int expectedPasses = c.type == LoopType::None ? 1 : c.passes;
    for (int i = 0; i < expectedPasses * 30 - 3; ++i) tw.step(kFrame, kFrame);
    EXPECT_EQ(done, 0);
    for (int i = 0; i < 60; ++i) tw.step(kFrame, kFrame);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(o->worldPos.x, c.endX, 1e-5f);
  }
}

TEST_F(TweenerTest, LongFrameCrossesManyPassesAtOnce) {
  int done = 0;
  tw.moveTo(obj, {1, 0, 0}).time(0.1f).loop(LoopType::PingPong, 7).onComplete([&] { ++done; });
  tw.step(0.25f, 0.25f);  // 2.5 passes: on the third pass, forwards, halfway
  EXPECT_NEAR(obj->worldPos.x, 0.5f, 1e-3f);
  tw.step(100, 100);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(obj->worldPos.x, 1, 1e-6f);  // seven passes end forwards
  // An endless loop with a huge frame does not spin.
  tw.moveTo(obj, {2, 0, 0}).time(0.001f).loop(LoopType::Restart);
  tw.step(0, 0);
  tw.step(1e6f, 1e6f);
  EXPECT_EQ(tw.count(), 1u);
  // Nor does one so short that the passes crossed outnumber any integer (a scene file's time of
  // 1e-30 s): the count is held, the tween stays within its pass.
  auto tiny = std::make_shared<FakeTweenTarget>();
  tw.moveTo(tiny, {2, 0, 0}).time(1e-30f).loop(LoopType::PingPong);
  tw.step(0, 0);
  tw.step(1e6f, 1e6f);
  EXPECT_EQ(tw.count(), 2u);
  EXPECT_TRUE(std::isfinite(tiny->worldPos.x));
  EXPECT_GE(tiny->worldPos.x, 0.0f);
  EXPECT_LE(tiny->worldPos.x, 2.0f);
}

TEST_F(TweenerTest, JumpLandsOnTheTargetAfterItsHops) {
  obj->worldPos = {0, 1, 0};
  int done = 0;
  tw.jumpTo(obj, {4, 3, 8}, 2, 1, 2).onComplete([&] { ++done; });
  run(1);
  // Halfway: the ground line is at y = 2 and the hop adds its full height.
  expectVec(obj->worldPos, {2, 4, 4}, 1e-3f);
  run(1);
  expectVec(obj->worldPos, {4, 3, 8});
  run(0.5f);
  EXPECT_EQ(done, 1);

  auto two = std::make_shared<FakeTweenTarget>();
  tw.jumpTo(two, {0, 0, 4}, 1.5f, 2, 1);
  run(0.25f);
  EXPECT_NEAR(two->worldPos.y, 1.5f, 1e-3f);  // top of the first hop
  run(0.25f);
  EXPECT_NEAR(two->worldPos.y, 0, 1e-3f);  // touches down between hops
  run(0.5f);
  expectVec(two->worldPos, {0, 0, 4});
}

TEST_F(TweenerTest, LocalSpaceRelativeAndFreeAxes) {
  obj->localPos = {1, 1, 1};
  obj->worldPos = {50, 50, 50};
  tw.moveTo(obj, {5, 7, 9}).local().axes(TweenAxis::XZ).time(1);
  run(0.5f);
  obj->localPos.y = 3;  // another mover owns y meanwhile
  run(0.5f);
  expectVec(obj->localPos, {5, 3, 9});
  expectVec(obj->worldPos, {50, 50, 50});

  tw.moveTo(obj, {1, -1, 0}).local().relative().time(0.5f);
  run(0.5f);
  expectVec(obj->localPos, {6, 2, 9});
}

TEST_F(TweenerTest, SnappingRoundsPositions) {
  tw.moveTo(obj, {10, 0, 0}).time(1).snapping();
  run(0.33f);
  EXPECT_EQ(obj->worldPos.x, 3);
}

TEST_F(TweenerTest, ValueAndColourTweensFeedTheirSetters) {
  float alpha = -1;
  Color c;
  tw.value(1, 0, 2, [&](float v) { alpha = v; });
  tw.color(Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, 1, [&](Color v) { c = v; }).ease(Ease::InQuad);
  run(0.5f);
  EXPECT_NEAR(alpha, 0.75f, 1e-3f);
  EXPECT_NEAR(c.r, 0.25f, 1e-3f);
  EXPECT_NEAR(c.g, 0.125f, 1e-3f);
  EXPECT_NEAR(c.a, 0.25f, 1e-3f);
  run(2);
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(c, (Color{1, 0.5f, 0, 1}));
}

TEST_F(TweenerTest, TweensDieSilentlyWithTheirObject) {
  int done = 0;
  float v = 0;
  tw.moveTo(obj, {1, 0, 0}).time(1).onComplete([&] { ++done; }).onComplete("never");
  tw.value(0, 1, 1, [&](float x) { v = x; }, obj);
  run(0.5f);
  obj->isAlive = false;
  EXPECT_FALSE(tw.isTweening(obj.get()));
  float seen = v;
  run(1);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(obj->calls.empty());
  EXPECT_EQ(v, seen);
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(TweenerTest, KillByIdOrByObject) {
  auto other = std::make_shared<FakeTweenTarget>();
  TweenId a = tw.moveTo(obj, {1, 0, 0}).time(1).id();
  tw.scaleTo(obj, {2, 2, 2}).time(1);
  tw.moveTo(other, {1, 0, 0}).time(1);
  EXPECT_TRUE(tw.kill(a));
  EXPECT_FALSE(tw.kill(a));
  EXPECT_TRUE(tw.isTweening(obj.get()));
  EXPECT_EQ(tw.killAll(obj.get()), 1);
  EXPECT_FALSE(tw.isTweening(obj.get()));
  run(1);
  EXPECT_EQ(obj->worldPos.x, 0);
  EXPECT_EQ(obj->scale.x, 1);
  EXPECT_NEAR(other->worldPos.x, 1, 1e-4f);
}

TEST_F(TweenerTest, CompletionMayStartAndKillTweens) {
  // A grow that, when done, calls a method starting a shrink: the pattern of labels that pop in
  // and out. The receiver is another object.
  auto receiver = std::make_shared<FakeTweenTarget>();
  auto victim = std::make_shared<FakeTweenTarget>();
  tw.moveTo(victim, {1, 0, 0}).time(5);
  tw.scaleTo(obj, {0, 0, 0}).time(0.5f).onComplete([&] {
    tw.scaleTo(obj, {2, 2, 2}).time(0.5f).delay(0.5f);
    tw.killAll(victim.get());
  }).onComplete("hidetags", receiver);
  run(0.52f);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"hidetags"});
  EXPECT_TRUE(obj->calls.empty());
  EXPECT_FALSE(tw.isTweening(victim.get()));
  run(1.05f);
  expectVec(obj->scale, {2, 2, 2});
}

TEST_F(TweenerTest, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
  int firstDone = 0;
  tw.scaleTo(obj, {2, 2, 2}).time(1).onComplete([&] { ++firstDone; });
  tw.moveTo(obj, {5, 0, 0}).axes(TweenAxis::X).time(1);
  tw.moveTo(obj, {0, 0, 5}).axes(TweenAxis::Z).time(1);  // other axis: both run
  run(0.5f);
  tw.scaleTo(obj, {1, 1, 1}).time(0.5f).delay(0.25f);
  run(0.2f);
  EXPECT_EQ(tw.count(), 4u);  // the newcomer waits out its delay, the old one still runs
  run(0.1f);
  EXPECT_EQ(tw.count(), 3u);
  run(1);
  EXPECT_EQ(firstDone, 0);
  expectVec(obj->scale, {1, 1, 1});
  expectVec(obj->worldPos, {5, 0, 5});
  // A jump takes over a move of the same object.
  tw.moveTo(obj, {9, 9, 9}).time(2);
  tw.step(kFrame, kFrame);
  tw.jumpTo(obj, {0, 0, 0}, 1, 1, 0.5f);
  run(0.6f);
  expectVec(obj->worldPos, {0, 0, 0});
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(TweenerTest, ZeroDistanceAtARateEndsAtOnce) {
  int done = 0;
  obj->scale = {1.1f, 1.1f, 1};
  tw.scaleTo(obj, {1.1f, 1.1f, 1}).speed(3).loop(LoopType::PingPong).onComplete([&] { ++done; });
  tw.step(kFrame, kFrame);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(TweenerTest, BadNumbersAreTreatedAsZero) {
  tw.moveTo(obj, {1, 0, 0}).time(std::nanf("")).delay(-4);
  tw.step(kFrame, kFrame);
  EXPECT_EQ(obj->worldPos.x, 1);
  tw.moveTo(obj, {2, 0, 0}).time(1);
  tw.step(std::numeric_limits<float>::infinity(), 0);
  tw.step(std::nanf(""), 0);
  EXPECT_EQ(obj->worldPos.x, 1);
}

}  // namespace
}  // namespace cc
