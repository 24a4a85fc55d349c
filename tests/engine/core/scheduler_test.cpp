/*
 * Checks delayed method calls and coroutine routines against an engine stepped by hand with frames
 * of a set length. The fixture builds one object with a Recorder, whose counter shows the calls
 * made by name, and a Stepper, whose routines write lines into the journal. A test starts
 * something, runs some frames and compares what take() returns, which also empties the journal for
 * the next stage.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "tests/support/recorder.hpp"

namespace cc {
namespace {

using test::Journal;
using test::Recorder;
using Lines = std::vector<std::string>;

// A behaviour with step routines.
struct Stepper : Behaviour {
  Journal* journal = nullptr;
  int finished = 0;
  // Adds the frame number to the line, so "b@6" means b was reached in frame 6 and one comparison
  // checks order and timing together. The journal pointer must be set before a routine starts.
  void note(const std::string& s) { journal->add(s + "@" + std::to_string(object().engine().clock().frameCount)); }
  Routine scaled() {
    note("a");
    co_await waitSeconds(0.5);
    note("b");
    co_await waitSeconds(0.5);
    note("c");
    ++finished;
  }
  Routine real() {
    co_await waitRealSeconds(0.5);
    note("real");
  }
  Routine frames() {
    note("f0");
    co_await nextFrame();
    note("f1");
    co_await endOfFrame();
    note("eof");
  }
  Routine child() {
    co_await waitSeconds(0.25);
    note("child done");
  }
  Routine parent() {
    note("parent");
    co_await startRoutine(child());
    note("parent resumed");
  }
  Routine selfStop() {
    note("s");
    // The running code is not cut short: it goes on to the next co_await and is not resumed from
    // there.
    stopAllRoutines();
    co_await nextFrame();
    note("never");
  }
};

struct SchedulerTest : ::testing::Test {
  // Declared before the engine, so it is destroyed after the engine and outlives the Stepper that
  // points to it.
  Journal journal;
  Engine engine;
  Object* obj = nullptr;
  Recorder* rec = nullptr;
  Stepper* st = nullptr;
  SchedulerTest() {
    test::registerTestTypes(engine.registry());
    engine.registry().add<Stepper>("Stepper");
    obj = &engine.scene().createObject("O");
    rec = &obj->addComponent<Recorder>();
    st = &obj->addComponent<Stepper>();
    st->journal = &journal;
    // Test bodies therefore begin at frame 1 with 0.1 s on the clock.
    engine.frame(0.1f);
  }
  void run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) engine.frame(dt);
  }
};

TEST_F(SchedulerTest, InvokeCallsTheMethodByNameWhenDue) {
  rec->invoke("ping", 0.35f);
  EXPECT_TRUE(rec->isInvoking("ping"));
  // Three frames reach 0.3 s, short of 0.35; the fourth reaches 0.4 and makes the call.
  run(3);
  EXPECT_EQ(rec->counter, 0);
  run(1);
  EXPECT_EQ(rec->counter, 1);
  EXPECT_FALSE(rec->isInvoking("ping"));
}

TEST_F(SchedulerTest, InvokeHoldsAtTimeScaleZero) {
  rec->invoke("ping", 0.1f);
  engine.setTimeScale(0);
  run(20);
  EXPECT_EQ(rec->counter, 0);
  engine.setTimeScale(1);
  run(2);
  EXPECT_EQ(rec->counter, 1);
}

TEST_F(SchedulerTest, CancelOneCancelAllAndRepeating) {
  rec->invoke("ping", 0.1f);
  rec->invoke("ping", 0.2f);
  rec->invoke("getSpeed", 0.1f);
  // Drops both pending pings at once and leaves getSpeed alone.
  rec->cancelInvoke("ping");
  EXPECT_FALSE(rec->isInvoking("ping"));
  EXPECT_TRUE(rec->isInvoking("getSpeed"));
  rec->cancelInvoke();
  EXPECT_FALSE(rec->isInvoking());
  run(5);
  EXPECT_EQ(rec->counter, 0);
  rec->invokeRepeating("ping", 0.1f, 0.2f);
  run(10);  // due at 0.1, 0.3, 0.5, 0.7, 0.9 after now
  EXPECT_EQ(rec->counter, 5);
}

TEST_F(SchedulerTest, InvokeSurvivesDisableAndInactiveButNotDestroy) {
  rec->invoke("ping", 0.1f);
  rec->setEnabled(false);
  run(2);
  EXPECT_EQ(rec->counter, 1);
  rec->setEnabled(true);
  rec->invoke("ping", 0.1f);
  obj->setActive(false);
  run(2);
  EXPECT_EQ(rec->counter, 2);
  obj->setActive(true);
  rec->invoke("ping", 0.1f);
  Ref<Object> r = obj;
  engine.destroyNow(*obj);
  run(3);
  EXPECT_FALSE(r);
  EXPECT_EQ(engine.scheduler().pendingInvokes(), 0u);
}

TEST_F(SchedulerTest, UnknownMethodIsLoggedNotFatal) {
  rec->invoke("noSuchMethod", 0);
  run(1);
  EXPECT_NE(engine.log().entries().back().text.find("noSuchMethod"), std::string::npos);
}

TEST_F(SchedulerTest, RoutineWaitsScaledSeconds) {
  st->startRoutine(st->scaled());
  EXPECT_EQ(journal.take(), (Lines{"a@1"})) << "runs at once up to the first wait";
  run(5);
  EXPECT_EQ(journal.take(), (Lines{"b@6"}));
  engine.setTimeScale(0);
  // These ten frames move the count from 6 to 16 but not the wait, so c needs five more and lands
  // on 21.
  run(10);
  EXPECT_TRUE(journal.lines.empty()) << "held at time scale 0";
  engine.setTimeScale(1);
  run(5);
  EXPECT_EQ(journal.take(), (Lines{"c@21"}));
}

TEST_F(SchedulerTest, RealSecondsIgnoreTheTimeScale) {
  engine.setTimeScale(0);
  st->startRoutine(st->real());
  run(4);
  EXPECT_TRUE(journal.lines.empty());
  run(1);
  EXPECT_EQ(journal.take(), (Lines{"real@6"}));
}

TEST_F(SchedulerTest, NextFrameAndEndOfFrame) {
  st->startRoutine(st->frames());
  // One frame is enough for both waits: endOfFrame resumes later in the same frame 2 that
  // nextFrame resumed in.
  run(1);
  EXPECT_EQ(journal.take(), (Lines{"f0@1", "f1@2", "eof@2"}));
}

TEST_F(SchedulerTest, ARoutineWaitsForTheOneItStarted) {
  st->startRoutine(st->parent());
  // The child's 0.25 s starts at 0.1 s and is due at 0.35, which frame 4 (0.4 s) is the first to
  // pass. The parent resumes one frame later.
  run(4);
  EXPECT_EQ(journal.take(), (Lines{"parent@1", "child done@4", "parent resumed@5"}));
}

TEST_F(SchedulerTest, RoutinesSurviveDisableButEndWhenInactive) {
  st->startRoutine(st->scaled());
  st->setEnabled(false);
  run(5);
  EXPECT_EQ(journal.take(), (Lines{"a@1", "b@6"}));
  // Going inactive ends the routine for good; switching the object back on does not bring it back,
  // so c is not written.
  obj->setActive(false);
  obj->setActive(true);
  run(10);
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_EQ(engine.scheduler().pendingRoutines(), 0u);
}

TEST_F(SchedulerTest, StopOneStopAllAndStopFromInside) {
  auto h = st->startRoutine(st->scaled());
  st->startRoutine(st->real());
  st->stopRoutine(h);
  run(10);
  EXPECT_EQ(journal.take(), (Lines{"a@1", "real@6"}));
  st->startRoutine(st->selfStop());
  run(3);
  EXPECT_EQ(journal.take(), (Lines{"s@11"}));
  EXPECT_EQ(engine.scheduler().pendingRoutines(), 0u);
}

TEST_F(SchedulerTest, RoutineOnInactiveObjectIsRefused) {
  obj->setActive(false);
  // Calling scaled() does not run its body, startRoutine does, so a refusal leaves even the first
  // note unwritten.
  EXPECT_FALSE(st->startRoutine(st->scaled()));
  EXPECT_TRUE(journal.lines.empty());
}

}  // namespace
}  // namespace cc
