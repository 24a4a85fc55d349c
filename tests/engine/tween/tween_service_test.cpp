/*
 * Drives tweens through a whole engine rather than stepping them directly: the tests create scene
 * objects, start tweens by code or by TweenPlayer components in JSON, advance fixed 60 Hz frames
 * and then read the transforms. Completion callbacks are observed through a counter on recorder
 * components. The last tests go through the scene loader, which returns an error text, empty on
 * success.
 */
#include "engine/tween/tween_service.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/tween/tween_player.hpp"
#include "engine/tween/tween_types.hpp"
#include "tests/support/recorder.hpp"

namespace cc {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The engine owns the service, so tweens is a plain pointer that must not be used after engine is
// gone. Members are destroyed in reverse order, which lets journal outlive the engine.
struct TweenServiceTest : ::testing::Test {
  test::Journal journal;
  Engine engine;
  TweenService* tweens = nullptr;

  TweenServiceTest() {
    test::registerTestTypes(engine.registry());
    registerTweenTypes(engine.registry());
    tweens = &engine.addService(std::make_unique<TweenService>(engine));
  }
  // This body runs before the members are destroyed, so the change to an empty scene is asked for
  // while engine and journal still exist.
  ~TweenServiceTest() override { engine.scenes().switchTo(std::make_unique<Scene>(engine, "end", -1)); }

  Object& make(const char* name, Object* parent = nullptr) { return engine.scene().createObject(name, parent); }
  test::Recorder& recorder(Object& o) {
    auto& r = o.addComponent<test::Recorder>();
    r.journal = nullptr;
    return r;
  }
  void run(float seconds) {
    // Rounding to the nearest frame keeps a quotient such as 29.9999 from losing a frame: 0.5 s is
    // 30 frames, 0.25 s is 15.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) engine.frame(kFrame);
  }
};

void expectVec(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// At 6 units per second, A gets to 3 in the first half second, stands still during the pause, and
// covers the last 3 in 0.25 s at double speed. B ignores the scale, so the pause carries it on to
// 4.5.
TEST_F(TweenServiceTest, MovesOnScaledTimeAndHoldsWhileTheTimeScaleIsZero) {
  Object& a = make("A");
  Object& b = make("B");
  tweens->moveTo(a, {6, 0, 0}).time(1);
  tweens->moveTo(b, {6, 0, 0}).time(1).ignoreTimeScale();
  run(0.5f);
  engine.setTimeScale(0);
  run(0.25f);
  EXPECT_NEAR(a.transform().position().x, 3, 1e-3f);
  EXPECT_NEAR(b.transform().position().x, 4.5f, 1e-3f);
  engine.setTimeScale(2);
  run(0.25f);
  expectVec(a.transform().position(), {6, 0, 0});
}

TEST_F(TweenServiceTest, CompletionCallsTheMethodByNameOnceOnEveryBehaviourThatHasIt) {
  Object& a = make("A");
  auto& r1 = recorder(a);
  auto& r2 = recorder(a);
  Object& other = make("Other");
  auto& r3 = recorder(other);
  // The scale names no receiver, so its ping goes to A and reaches both recorders there. The move
  // ends first and must ping only Other, or the counters on A would show 2.
  tweens->scaleTo(a, {2, 2, 2}).time(0.5f).onComplete("ping");
  tweens->moveTo(a, {0, 1, 0}).time(0.25f).onComplete("ping", TweenService::target(other));
  run(1);
  EXPECT_EQ(r1.counter, 1);
  EXPECT_EQ(r2.counter, 1);
  EXPECT_EQ(r3.counter, 1);
  expectVec(a.transform().localScale(), {2, 2, 2});
  // A method nobody has is an authoring fault: one error line naming the object.
  tweens->moveTo(a, {0, 2, 0}).time(0.1f).onComplete("noSuchMethod");
  run(0.2f);
  EXPECT_TRUE(engine.log().contains("tween completion: no method \"noSuchMethod\" on \"A\""));
}

TEST_F(TweenServiceTest, DestroyingTheObjectEndsItsTweensWithoutCompletion) {
  Object& a = make("A");
  Object& watcher = make("W");
  auto& r = recorder(watcher);
  float alpha = 0;
  tweens->moveTo(a, {1, 0, 0}).time(1).onComplete("ping", TweenService::target(watcher));
  tweens->value(a, 0, 1, 1, [&](float v) { alpha = v; });
  run(0.5f);
  EXPECT_TRUE(tweens->isTweening(a));
  engine.destroyLater(a);
  run(1);
  EXPECT_EQ(tweens->count(), 0u);
  EXPECT_EQ(r.counter, 0);
  // The value tween is tied to A and stops with it; one further frame would add 1/60, about 0.017,
  // which the tolerance of 0.02 still admits.
  EXPECT_NEAR(alpha, 0.5f, 0.02f);
  // So does a scene change for the objects of the old scene.
  Object& b = make("B");
  tweens->rotateTo(b, {0, 90, 0}).time(5);
  engine.scenes().switchTo(std::make_unique<Scene>(engine, "next", 1));
  run(kFrame);
  EXPECT_EQ(tweens->count(), 0u);
}

TEST_F(TweenServiceTest, LocalAndWorldSpaceUnderAParent) {
  Object& parent = make("P");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  Object& child = make("C", &parent);
  tweens->moveTo(child, {0, 0, 2}).local().time(0.5f);
  run(0.5f);
  expectVec(child.transform().localPosition(), {0, 0, 2});
  expectVec(child.transform().position(), {12, 0, 0});  // local +z is world +x under the parent
  tweens->moveTo(child, {10, 5, 0}).time(0.5f);
  run(0.5f);
  expectVec(child.transform().position(), {10, 5, 0});
  // Local rotation about z with the other axes kept.
  child.transform().setLocalEulerAngles({0, 30, 5});
  // From 5 to -5 degrees at 60 degrees per second takes 1/6 s, which is the ten frames run here,
  // so the check falls at the end of the first leg, where -5 reads back as 355.
  tweens->rotateTo(child, {0, 0, -5}).local().axes(TweenAxis::Z).speed(60).loop(LoopType::PingPong);
  run(10.0f / 60.0f);
  Vec3 e = child.transform().localEulerAngles();
  EXPECT_NEAR(e.y, 30, 0.01f);
  EXPECT_NEAR(e.z, 355, 0.05f);
}

TEST_F(TweenServiceTest, JumpHopsAndLandsThenCallsBack) {
  Object& player = make("Player");
  auto& r = recorder(player);
  player.transform().setPosition({0, 2, 0});
  // One hop of height 2 lasting 2 s: after 1 s the straight path is at (1.5, 2, 2) and the hop
  // adds 2 to y.
  tweens->jumpTo(player, {3, 2, 4}, 2, 1, 2).onComplete("ping");
  run(1);
  expectVec(player.transform().position(), {1.5f, 4, 2}, 0.01f);
  run(1.1f);
  expectVec(player.transform().position(), {3, 2, 4});
  EXPECT_EQ(r.counter, 1);
}

TEST_F(TweenServiceTest, TweenPlayerFromSceneDataRunsByItself) {
  SceneLoader loader(engine.options().assetDir);
  Json doc = Json::parse(R"({"objects": [
    {"name": "Arrow", "position": [1, 2, 3], "components": [
      {"type": "TweenPlayer", "kind": "move", "target": [1, 1.8, 0], "time": 0.5, "ease": "outSine",
       "loop": "pingPong"}]},
    {"name": "Spinner", "components": [
      {"type": "TweenPlayer", "kind": "rotate", "target": [0, 0, -1080], "axes": "z", "speed": 45,
       "space": "local", "loop": "restart"}]},
    {"name": "Once", "components": [
      {"type": "Recorder"},
      {"type": "TweenPlayer", "kind": "scale", "target": [2, 2, 2], "time": 0.2, "delay": 0.1,
       "onComplete": "ping"}]}]})");
  ASSERT_EQ(loader.buildInto(engine, engine.scene(), doc, "t.json"), "");
  run(0.5f);
  expectVec(engine.find("Arrow")->transform().position(), {1, 1.8f, 0});
  // Arrow needs 0.5 s each way, so one full second brings it back to its start. By then Spinner
  // has turned 45 degrees backwards and Once has ended, at 0.3 s with its delay.
  run(0.5f);
  expectVec(engine.find("Arrow")->transform().position(), {1, 2, 3});
  EXPECT_NEAR(engine.find("Spinner")->transform().localEulerAngles().z, 360 - 45, 0.1f);
  auto* once = engine.find("Once");
  EXPECT_EQ(once->getComponent<test::Recorder>()->counter, 1);
  EXPECT_FALSE(once->getComponent<TweenPlayer>()->isPlaying());
  EXPECT_TRUE(engine.find("Spinner")->getComponent<TweenPlayer>()->isPlaying());
  // Stopped through the registry, as a control or automation would.
  auto* spin = engine.find("Spinner")->getComponent<TweenPlayer>();
  EXPECT_EQ(engine.registry().call(*spin, "stop", Json(nullptr)), "");
  float z = spin->transform().localEulerAngles().z;
  run(0.5f);
  EXPECT_EQ(spin->transform().localEulerAngles().z, z);
}

TEST_F(TweenServiceTest, TweenPlayerRefusesImpossibleValues) {
  SceneLoader loader(engine.options().assetDir);
  // Each entry holds one bad value, so a load that succeeds points to the single check that let it
  // through.
  for (const char* bad : {R"({"type": "TweenPlayer", "axes": "xw"})", R"({"type": "TweenPlayer", "kind": "value"})",
                          R"({"type": "TweenPlayer", "ease": "wobbly"})", R"({"type": "TweenPlayer", "loop": 9})",
                          R"({"type": "TweenPlayer", "jumps": 0})"}) {
    SCOPED_TRACE(bad);
    Json doc = {{"objects", Json::array({{{"name", "X"}, {"components", Json::array({Json::parse(bad)})}}})}};
    EXPECT_NE(loader.buildInto(engine, engine.scene(), doc, "t.json"), "");
  }
}

}  // namespace
}  // namespace cc
