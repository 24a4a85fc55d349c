/*
 * Pins down which hooks a behaviour gets and in what order, as it is created, switched on and off,
 * stepped and destroyed. Recorder behaviours write each hook to a shared journal as "name:hook"; a
 * test acts, then take() hands over the lines so far and empties it for the next step. Frame
 * lengths matter here: a fixed update falls due every 0.02 s, so a frame of 0.01 s brings one only
 * every second time. The last test swaps the recorders for a behaviour that loads a scene from its
 * own update.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/recorder.hpp"

namespace cc {
namespace {

using test::Journal;
using test::Recorder;
using Lines = std::vector<std::string>;

struct LifecycleTest : ::testing::Test {
  Journal journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  LifecycleTest() {
    test::registerTestTypes(engine.registry());
    Recorder::defaultJournal = &journal;
  }
  // Switching to an empty scene tears down the test's objects while the journal is still set. The
  // static pointer is cleared afterwards, or it would point to a dead journal in the next test.
  ~LifecycleTest() override {
    engine.scenes().switchTo(std::make_unique<Scene>(engine, "end", -1));
    Recorder::defaultJournal = nullptr;
  }
  // In the active scene, awake and enable run inside addComponent, before the journal and label
  // are set here; defaultJournal is what catches those first lines. With an empty label the lines
  // carry the object's name.
  Recorder& add(Object& o, const std::string& label = "") {
    auto& r = o.addComponent<Recorder>();
    r.journal = &journal;
    r.label = label;
    return r;
  }
};

TEST_F(LifecycleTest, FrameOrderIsStartFixedUpdateLate) {
  Object& o = engine.scene().createObject("A");
  add(o);
  EXPECT_EQ(journal.take(), (Lines{"A:awake", "A:enable"}));
  engine.frame(0.02f);
  EXPECT_EQ(journal.take(), (Lines{"A:start", "A:fixed", "A:update", "A:late"}));
  engine.frame(0.02f);
  EXPECT_EQ(journal.take(), (Lines{"A:fixed", "A:update", "A:late"}));
}

TEST_F(LifecycleTest, SceneBuiltThenActivatedCreatesAndEnablesAllBeforeAnyStart) {
  // A scene that isn't active yet holds all hooks back. The switch then runs awake and enable
  // object by object, parent before child, and start waits for the next frame.
  auto scene = std::make_unique<Scene>(engine, "s", 0);
  Object& a = scene->createObject("A");
  Object& b = scene->createObject("B", &a);
  add(a);
  add(b);
  EXPECT_TRUE(journal.lines.empty()) << "nothing runs while the scene is being built";
  engine.scenes().switchTo(std::move(scene));
  EXPECT_EQ(journal.take(), (Lines{"A:awake", "A:enable", "B:awake", "B:enable"}));
  engine.frame(0.01f);
  // No fixed lines, since 0.01 s is only half a step.
  EXPECT_EQ(journal.take(), (Lines{"A:start", "B:start", "A:update", "B:update", "A:late", "B:late"}));
}

TEST_F(LifecycleTest, DeactivationDisablesSubtreeAndReactivationDoesNotRestart) {
  Object& a = engine.scene().createObject("A");
  Object& b = engine.scene().createObject("B", &a);
  add(a);
  add(b);
  engine.frame(0.01f);
  journal.take();
  a.setActive(false);
  EXPECT_FALSE(b.activeInHierarchy());
  // Switching the parent off leaves the child's own flag alone, which is how the child comes back
  // on with it.
  EXPECT_TRUE(b.activeSelf());
  EXPECT_EQ(journal.take(), (Lines{"A:disable", "B:disable"}));
  engine.frame(0.01f);
  EXPECT_TRUE(journal.lines.empty()) << "inactive behaviours get no frame hooks";
  a.setActive(true);
  EXPECT_EQ(journal.take(), (Lines{"A:enable", "B:enable"}));
  engine.frame(0.01f);
  // No start, as both had theirs before. No fixed either: the step fell due in the frame before,
  // 0.01 + 0.01 s, while both were inactive.
  EXPECT_EQ(journal.take(), (Lines{"A:update", "B:update", "A:late", "B:late"}));
}

TEST_F(LifecycleTest, InactiveObjectIsNotAwokenUntilFirstActive) {
  Object& a = engine.scene().createObject("A");
  a.setActive(false);
  add(a);
  EXPECT_TRUE(journal.lines.empty());
  a.setActive(true);
  EXPECT_EQ(journal.take(), (Lines{"A:awake", "A:enable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwokenButNotEnabledOrStarted) {
  auto scene = std::make_unique<Scene>(engine, "s", 0);
  Object& a = scene->createObject("A");
  // Disabled before the scene is activated, so enable never runs. Awake depends on the object
  // being active, not on this flag.
  add(a).setEnabled(false);
  engine.scenes().switchTo(std::move(scene));
  engine.frame(0.01f);
  EXPECT_EQ(journal.take(), (Lines{"A:awake"}));
  a.getComponent<Recorder>()->setEnabled(true);
  EXPECT_EQ(journal.take(), (Lines{"A:enable"}));
  engine.frame(0.01f);
  EXPECT_EQ(journal.take(), (Lines{"A:start", "A:fixed", "A:update", "A:late"})) << "two 0.01 s frames make one step";
}

TEST_F(LifecycleTest, DestroyTakesEffectAtFrameEndAndImmediateAtOnce) {
  Object& a = engine.scene().createObject("A");
  Object& b = engine.scene().createObject("B");
  add(a);
  add(b);
  engine.frame(0.01f);
  journal.take();
  Ref<Object> ra = &a, rb = &b;
  engine.destroyLater(a);
  EXPECT_TRUE(ra) << "still there until the end of the frame";
  engine.destroyNow(b);
  EXPECT_FALSE(rb);
  EXPECT_EQ(journal.take(), (Lines{"B:disable", "B:destroy"}));
  engine.frame(0.01f);
  EXPECT_FALSE(ra);
  // An object marked for destruction still gets the whole frame, and only then disable and
  // destroy.
  EXPECT_EQ(journal.take(), (Lines{"A:fixed", "A:update", "A:late", "A:disable", "A:destroy"}));
  EXPECT_EQ(engine.scene().roots().size(), 0u);
}

TEST_F(LifecycleTest, DestroyDuringUpdateOfAnotherSkipsItSafely) {
  struct Killer : Behaviour {
    Ref<Object> victim;
    void update() override {
      // The Ref reads null once the victim is gone, so later updates do nothing.
      if (victim) object().engine().destroyNow(*victim);
    }
  };
  engine.registry().add<Killer>("Killer");
  Object& k = engine.scene().createObject("K");
  Object& v = engine.scene().createObject("V");
  // K gets its behaviour first and so updates first. V has already started, as starts come before
  // updates, but it gets neither update nor late.
  k.addComponent<Killer>().victim = &v;
  add(v);
  engine.frame(0.01f);  // starts, then K destroys V before V's update
  EXPECT_EQ(journal.take(), (Lines{"V:awake", "V:enable", "V:start", "V:disable", "V:destroy"}));
}

TEST_F(LifecycleTest, OnlyBehavioursWithAFrameHookAreVisited) {
  for (int i = 0; i < 5; ++i) engine.scene().createObject("q").addComponent<test::Quiet>();
  Object& r = engine.scene().createObject("R");
  add(r);
  engine.frame(0.01f);
  // Six behaviours exist, but the five Quiet ones have no frame hook and aren't counted.
  EXPECT_EQ(engine.updateCount(), 1u);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneSwitch) {
  Object& keep = engine.scene().createObject("Keep");
  Object& gone = engine.scene().createObject("Gone");
  add(keep);
  add(gone);
  engine.dontDestroyOnLoad(keep);
  engine.frame(0.01f);
  journal.take();
  Ref<Object> rk = &keep, rg = &gone;
  engine.scenes().switchTo(std::make_unique<Scene>(engine, "next", 1));
  EXPECT_TRUE(rk);
  EXPECT_FALSE(rg);
  // "Keep" adds no lines: it moves to the next scene without being disabled, enabled or woken
  // again, and keeps its address.
  EXPECT_EQ(journal.take(), (Lines{"Gone:disable", "Gone:destroy"}));
  EXPECT_EQ(engine.find("Keep"), &keep);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// Switching scenes from inside an update must not free the caller under its feet.
struct Switcher : Behaviour {
  void update() override { object().engine().scenes().loadNow(0); }
};

TEST(SceneSwitchInFrame, LoadNowFromAHookIsDeferredToTheFrameEnd) {
  Engine engine;
  engine.registry().add<Switcher>("Switcher");
  engine.scenes().setSceneList({"unused"});
  // Takes the place of scene files: the text is ignored, and build() makes a scene whose single
  // object proves that the load took place.
  struct Source : SceneSource {
    std::string read(const std::string&, std::string& text) override {
      text = "{}";
      return {};
    }
    std::unique_ptr<Scene> build(Engine& e, const std::string& name, int index, const std::string&, std::string&) override {
      auto s = std::make_unique<Scene>(e, name, index);
      s->createObject("Fresh");
      return s;
    }
  };
  engine.scenes().setSource(std::make_unique<Source>());
  Ref<Object> old = &engine.scene().createObject("Old");
  old->addComponent<Switcher>();
  // A single frame is enough: the switch asked for in update happens before frame() returns.
  engine.frame(0.016f);
  EXPECT_FALSE(old);
  EXPECT_NE(engine.find("Fresh"), nullptr);
  EXPECT_EQ(engine.scenes().activeIndex(), 0);
}

}  // namespace
}  // namespace cc
