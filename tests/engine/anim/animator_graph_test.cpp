/*
 * Drives AnimatorGraph through a small character controller written as JSON and compares the exact
 * order of its callbacks. The fixture parses the JSON, then connects a Recorder as listener and a
 * list that collects error texts; a test begins with start or play, sets parameters and calls
 * update with a time step. The transitions are taken inside update, so a parameter change shows no
 * effect before the next one. The tests after the fixture check the reader's error messages and
 * evaluateMotion, which work without a graph.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animator_graph.hpp"
#include "engine/anim/procedural_motion.hpp"

namespace cc {
namespace {

// A character: idle (a sub-machine of idles), run on speed, jump on a bool, win on a trigger,
// hit from any state, and a landing that leaves after its exit time.
const char* kCharacter = R"({
  "name": "character",
  "parameters": [
    {"name": "speed", "type": "float"},
    {"name": "jump", "type": "bool"},
    {"name": "win", "type": "trigger"},
    {"name": "hit", "type": "trigger"},
    {"name": "idle", "type": "int", "default": 2}
  ],
  "layers": [{
    "name": "Base",
    "default": "Idles",
    "machines": [{
      "name": "Idles", "default": "Idle0", "behaviours": ["picker"],
      "states": [
        {"name": "Idle0", "transitions": [{"to": "Idle1", "conditions": [{"param": "idle", "mode": "equals", "threshold": 1}]},
                                          {"exit": true, "conditions": [{"param": "speed", "mode": "greater", "threshold": 0.1}]}]},
        {"name": "Idle1", "behaviours": ["checker"]}
      ],
      "exit": "Run"
    }],
    "states": [
      {"name": "Run", "length": 0.5, "transitions": [
        {"to": "Jump", "conditions": [{"param": "jump"}]},
        {"to": "Idles", "conditions": [{"param": "speed", "mode": "less", "threshold": 0.1}]}]},
      {"name": "Jump", "loop": false, "transitions": [{"to": "Land", "conditions": [{"param": "jump", "mode": "ifNot"}]}]},
      {"name": "Land", "length": 2, "transitions": [{"to": "Run", "exitTime": 0.75}]},
      {"name": "Win", "transitions": [{"to": "Run", "exitTime": 0.5, "duration": 0.2}]},
      {"name": "Hit"}
    ],
    "anyState": [
      {"to": "Win", "conditions": [{"param": "win"}], "canTransitionToSelf": false},
      {"to": "Hit", "conditions": [{"param": "hit"}]}
    ]
  }]
})";

// Logs callbacks as text, turning layer, state and machine indices into names through c. The
// pointer does not own the controller, so it must be set before the first callback, and the
// controller has to stay alive as long as the recorder is used.
struct Recorder : AnimatorGraph::Listener {
  const AnimatorController* c = nullptr;
  std::vector<std::string> log;
  std::string name(int l, int s) const { return c->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(s)].name; }
  std::string machine(int l, int m) const { return c->layers[static_cast<std::size_t>(l)].machines[static_cast<std::size_t>(m)].name; }
  void stateEnter(int l, int s) override { log.push_back("enter " + name(l, s)); }
  void stateExit(int l, int s) override { log.push_back("exit " + name(l, s)); }
  void stateUpdate(int l, int s) override { log.push_back("update " + name(l, s)); }
  void machineEnter(int l, int m) override { log.push_back("machine enter " + machine(l, m)); }
  void machineExit(int l, int m) override { log.push_back("machine exit " + machine(l, m)); }
  // Hands over the log and leaves it empty, so the next check sees only what happened since. Calls
  // that ignore the result are there to discard the entries of the set-up steps.
  std::vector<std::string> take() { return std::exchange(log, {}); }
};

class Graph : public ::testing::Test {
 protected:
  // The listener and error sink are connected before the controller, so nothing reported from then
  // on is lost. The graph is not started here, because some tests enter a state directly with
  // play.
  void SetUp() override {
    auto c = std::make_shared<AnimatorController>();
    std::string error;
    ASSERT_TRUE(AnimatorController::fromJson(nlohmann::json::parse(kCharacter), *c, error)) << error;
    // The local shared pointer ends with SetUp, so this pointer stays valid because the graph
    // holds on to the controller.
    rec.c = c.get();
    g.setListener(&rec);
    g.setErrorSink([this](const std::string& m) { errors.push_back(m); });
    g.setController(c);
  }
  AnimatorGraph g;
  Recorder rec;
  std::vector<std::string> errors;
  using Log = std::vector<std::string>;
};

TEST_F(Graph, StartsInTheDefaultThroughItsSubMachine) {
  g.start();
  EXPECT_EQ(g.currentStateName(), "Idle0");
  // The layer's default names a machine and not a state, so entry goes through Idles to its own
  // default, and the machine is reported before the state.
  EXPECT_EQ(rec.take(), (Log{"machine enter Idles", "enter Idle0"}));
  EXPECT_EQ(g.getInteger("idle"), 2);  // parameter default
  g.update(0.1f);
  EXPECT_EQ(rec.take(), (Log{"update Idle0"}));
  // Idle0 gives no length and so lasts 1 s, which makes 0.1 s equal to 0.1 of its normalized time.
  EXPECT_NEAR(g.currentState(0).normalizedTime, 0.1f, 1e-6f);
}

TEST_F(Graph, ConditionsTakeTransitionsAndExitLeavesTheSubMachine) {
  g.start();
  rec.take();
  g.setInteger("idle", 1);
  g.update(0.1f);
  EXPECT_EQ(g.currentStateName(), "Idle1");
  EXPECT_EQ(rec.take(), (Log{"exit Idle0", "enter Idle1"}));  // no update on the frame of entry
  // play goes straight to the state, without looking at any condition.
  g.play("Idle0");
  rec.take();
  // Idle0 lists its move to Idle1 before its exit, and idle is still 1. Left as it is, that first
  // transition would be taken and the exit never reached.
  g.setInteger("idle", 0);
  g.setFloat("speed", 0.5f);
  g.update(0.1f);
  EXPECT_EQ(g.currentStateName(), "Run");  // the machine's exit target
  EXPECT_EQ(rec.take(), (Log{"exit Idle0", "machine exit Idles", "enter Run"}));
  g.setFloat("speed", 0);
  g.update(0.1f);
  EXPECT_EQ(g.currentStateName(), "Idle0");  // back through the machine's entry
  EXPECT_EQ(rec.take(), (Log{"exit Run", "machine enter Idles", "enter Idle0"}));
}

TEST_F(Graph, TriggersStaySetUntilATransitionConsumesThem) {
  g.play("Run");
  // Keeps Run where it is: with speed below 0.1 its own transition back to Idles would be open.
  g.setFloat("speed", 1);
  g.setTrigger("win");
  // A trigger can be read with getBool, which shows whether it is still waiting.
  EXPECT_TRUE(g.getBool("win"));
  g.update(0.01f);
  EXPECT_EQ(g.currentStateName(), "Win");
  EXPECT_FALSE(g.getBool("win"));  // consumed
  // Set again while in Win: this any-state transition may not re-enter Win, so the trigger waits.
  g.setTrigger("win");
  g.update(0.01f);
  EXPECT_EQ(g.currentStateName(), "Win");
  EXPECT_TRUE(g.getBool("win"));
  g.resetTrigger("win");
  EXPECT_FALSE(g.getBool("win"));
  // Hit may re-enter itself: each trigger gives one entry.
  g.setTrigger("hit");
  // Takes the graph from Win to Hit, so the next trigger finds Hit already current.
  g.update(0.01f);
  g.setTrigger("hit");
  rec.take();
  g.update(0.01f);
  // Re-entering the current state is a full exit and entry. Hit does not set canTransitionToSelf,
  // so allowing this is the default.
  EXPECT_EQ(rec.take(), (Log{"exit Hit", "enter Hit"}));
  g.update(0.01f);
  EXPECT_EQ(rec.take(), (Log{"update Hit"}));
}

TEST_F(Graph, ExitTimeFiresWhenNormalizedTimeCrossesIt) {
  g.play("Land");  // 2 s long, leaves at 0.75 = 1.5 s
  // 1.4 s of 2 s is 0.7, short of 0.75; the next 0.2 s bring it to 0.8 and so across the exit
  // point.
  g.update(1.4f);
  EXPECT_EQ(g.currentStateName(), "Land");
  g.update(0.2f);
  // Speed is 0, so the way from Run to Idles is open already. Finding Run here shows that this
  // update stopped after one transition.
  EXPECT_EQ(g.currentStateName(), "Run");
  // Below 1, the exit point comes round each loop: entering late still waits for the next one.
  g.play("Land", 0, 0.8f);
  g.update(0.2f);  // 0.8 -> 0.9
  EXPECT_EQ(g.currentStateName(), "Land");
  g.update(1.8f);  // 0.9 -> 1.8 crosses 1.75
  EXPECT_EQ(g.currentStateName(), "Run");
}

TEST_F(Graph, BlendedTransitionsEnterFirstAndExitWhenDone) {
  g.play("Win");
  rec.take();
  g.update(0.6f);  // exit time 0.5 reached: a 0.2 s blend to Run starts
  // On the frame where a blend starts, the target is entered and the source still gets its update;
  // the source's exit waits until the blend is over.
  EXPECT_EQ(rec.take(), (Log{"enter Run", "update Win"}));
  EXPECT_TRUE(g.inTransition(0));
  EXPECT_EQ(g.currentStateName(), "Win");  // the source stays current while blending
  EXPECT_EQ(g.nextState(0).name(), "Run");
  g.update(0.1f);
  // Win had overshot its exit time by 0.1 s, but that is not credited to the blend: 0.1 s of 0.2 s
  // gives 0.5.
  EXPECT_NEAR(g.transitionProgress(0), 0.5f, 1e-5f);
  EXPECT_EQ(rec.take(), (Log{"update Win", "update Run"}));
  g.update(0.1f);
  EXPECT_FALSE(g.inTransition(0));
  EXPECT_EQ(g.currentStateName(), "Run");
  // Run's clock starts with the blend and not at its end, so the state is already partly played
  // when it becomes current.
  EXPECT_NEAR(g.currentState(0).normalizedTime, 0.4f, 1e-5f);  // 0.2 s of a 0.5 s state
  // The finished blend reports the source's exit before the target's update. Speed is still 0, yet
  // Run is not left for Idles in this same update.
  EXPECT_EQ(rec.take(), (Log{"exit Win", "update Run"}));
}

TEST_F(Graph, BadNamesAreReportedAndIgnored) {
  g.start();
  // An unknown state gives false and one error text, and the current state stays as it was.
  EXPECT_FALSE(g.play("Fly"));
  g.setBool("jumpp", true);
  g.setFloat("jump", 1);  // a bool, not a float
  g.setInteger("speed", 3);
  // The refused integer write must leave the float at 0, not convert the 3 and store it.
  EXPECT_EQ(g.getFloat("speed"), 0);
  EXPECT_EQ(errors, (Log{"Animator has no state \"Fly\"", "Animator parameter \"jumpp\" does not exist",
                         "Animator parameter \"jump\" is not a float", "Animator parameter \"speed\" is not an int"}));
  EXPECT_EQ(g.currentStateName(), "Idle0");
  // A graph without a controller must bear the same calls: play refuses, update does nothing and
  // the state name is empty.
  AnimatorGraph empty;
  empty.setErrorSink([this](const std::string& m) { errors.push_back(m); });
  EXPECT_FALSE(empty.play("Run"));
  empty.update(0.1f);
  EXPECT_EQ(empty.currentStateName(), "");
}

TEST_F(Graph, CallbacksMaySwitchStatesSafely) {
  // Calls play from inside an enter callback, while update is still carrying out the step from Run
  // to Jump. The enter is logged first and the switch made second; the state chosen in the
  // callback, Hit, is the current one once update returns.
  struct Switcher : Recorder {
    AnimatorGraph* g = nullptr;
    void stateEnter(int l, int s) override {
      Recorder::stateEnter(l, s);
      if (name(l, s) == "Jump") g->play("Hit");
    }
  } sw;
  // The new recorder needs its own copy of the controller pointer, since its callbacks look up
  // names through it.
  sw.c = rec.c;
  sw.g = &g;
  g.setListener(&sw);
  g.play("Run");
  g.setBool("jump", true);
  g.update(0.1f);
  // The transition's destination wins over the switch made inside its enter callback.
  EXPECT_EQ(g.currentStateName(), "Hit");
}

TEST(AnimatorControllerJson, ErrorsNameThePath) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Paths count from 0 and point at the entry where the fault shows: of two states named A, the
  // second, states[1], is reported. The rows are well-formed JSON with one fault each, and the
  // misspelt "lenght" is meant, to show that unknown fields are refused and not ignored.
  const Case cases[] = {
      {R"({"layers": []})", "layers: expected a list of at least one layer"},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})",
       "layers[0].states[0].transitions[0].to: unknown state \"B\""},
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "layers[0].states[1].name: duplicate name \"A\""},
      {R"({"parameters": [{"name": "p", "type": "bool"}], "layers": [{"states": [{"name": "A",
          "transitions": [{"to": "A", "conditions": [{"param": "p", "mode": "greater"}]}]}]}]})",
       "layers[0].states[0].transitions[0].conditions[0].mode: \"greater\" does not fit parameter \"p\""},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"exit": true}]}]}]})",
       "layers[0].states[0].transitions[0].exit: only states inside a sub-state machine can exit"},
      {R"({"layers": [{"states": [{"name": "A", "motions": [{"type": "wobble"}]}]}]})",
       "layers[0].states[0].motions[0].type: expected \"bob\", \"swing\", \"spin\", \"pulse\" or \"keys\""},
      {R"({"layers": [{"states": [{"name": "A", "motions": [{"type": "keys"}]}]}]})", "layers[0].states[0].motions[0].keys: missing"},
      {R"({"layers": [{"states": [{"name": "A", "motions": [{"type": "keys", "keys": [[0.5, 1, 2, 3], [0.2, 0, 0, 0]]}]}]}]})",
       "layers[0].states[0].motions[0].keys[1]: times must not go down"},
      {R"({"layers": [{"states": [{"name": "A", "motions": [{"type": "keys", "keys": [[1.5, 1, 2, 3]]}]}]}]})",
       "layers[0].states[0].motions[0].keys[0]: time must be within 0..1"},
      {R"({"layers": [{"states": [{"name": "A", "motions": [{"type": "bob", "keys": [[0, 1, 2, 3]]}]}]}]})",
       "layers[0].states[0].motions[0].keys: only a \"keys\" motion has keys"},
      {R"({"layers": [{"states": [{"name": "A", "lenght": 2}]}]})", "layers[0].states[0].lenght: unknown field"},
      {R"({"layers": [{"default": "Z", "states": [{"name": "A"}]}]})", "layers[0].default: unknown state \"Z\""},
      {R"({"layers": [{"machines": [{"name": "M"}]}]})", "layers[0].machines[0]: a state machine needs at least one state"},
      {R"({"parameters": [{"name": "t", "type": "text"}], "layers": [{"states": [{"name": "A"}]}]})",
       "parameters[0].type: expected \"float\", \"int\", \"bool\" or \"trigger\""},
      {R"([1, 2])", "expected an object"},
  };
  for (const Case& c : cases) {
    AnimatorController out;
    std::string error;
    EXPECT_FALSE(AnimatorController::fromJson(nlohmann::json::parse(c.json), out, error)) << c.json;
    // Compares the whole text, so a change of wording or path in the reader has to be made here as
    // well.
    EXPECT_EQ(error, c.error);
  }
}

TEST(ProceduralMotionTest, WavesSpinsAndHeldEnds) {
  // One cycle with height 0.5: a quarter of the way it is at its peak, and at three quarters at
  // its lowest point. The axis has length 2, yet the peak is 0.5, so the axis gives just a
  // direction.
  ProceduralMotion bob{MotionKind::Bob, "Body", {0, 2, 0}, 0.5f, 1, 0, {}, false};
  EXPECT_NEAR(evaluateMotion(bob, 0.25f, true).position.y, 0.5f, 1e-5f);
  EXPECT_NEAR(evaluateMotion(bob, 1.25f, true).position.y, 0.5f, 1e-5f);  // loops
  EXPECT_NEAR(evaluateMotion(bob, 0.75f, true).position.y, -0.5f, 1e-5f);
  // Two turns per cycle: half a cycle gives 360 degrees. Without looping, time 3 is held at 1,
  // which gives 720 and not 2160.
  ProceduralMotion spin{MotionKind::Spin, "", {0, 1, 0}, 0, 2, 0, {}, false};
  EXPECT_NEAR(evaluateMotion(spin, 0.5f, true).euler.y, 360.0f, 1e-3f);
  EXPECT_NEAR(evaluateMotion(spin, 3.0f, false).euler.y, 720.0f, 1e-3f);  // held at its end
  // The start is shifted by a quarter cycle, so the wave is at its peak at time 0. The scale is
  // the change, 0.1, and not the factor 1.1.
  ProceduralMotion pulse{MotionKind::Pulse, "", {0, 1, 0}, 0.1f, 1, 0.25f, {}, false};
  EXPECT_NEAR(evaluateMotion(pulse, 0, true).scale, 0.1f, 1e-5f);
}

TEST(ProceduralMotionTest, KeysInterpolateHoldAndLoop) {
  ProceduralMotion k;
  k.kind = MotionKind::Keys;
  // The keys leave gaps at both ends on purpose: times before 0.2 and after 0.6 have no key to
  // blend towards.
  k.keys = {{0.2f, {10, 0, 0}}, {0.6f, {-30, 4, 0}}};
  struct Case {
    float time;
    bool loop;
    float x;
  };
  // Time 0.4 lies halfway between the keys, so x is halfway from 10 to -30, which is -10; with
  // looping, 1.4 is the same point. Outside the keys the nearest one holds, so 0.9 gives -30.
  // Without looping, time is held within 0 to 1: 3 gives the last key and -1 the first.
  const Case cases[] = {{0, true, 10}, {0.4f, true, -10}, {0.6f, true, -30}, {0.9f, true, -30},
                        {1.4f, true, -10}, {3, false, -30}, {-1, false, 10}};
  for (const Case& c : cases) {
    MotionOffset o = evaluateMotion(k, c.time, c.loop);
    EXPECT_NEAR(o.euler.x, c.x, 1e-4f) << c.time;
    EXPECT_EQ(o.position, Vec3{}) << "keys turn unless they move";
  }
  // The same keys now fill the position in place of the angles, so y at the second key is its 4.
  k.move = true;
  EXPECT_NEAR(evaluateMotion(k, 0.6f, true).position.y, 4, 1e-5f);
}

}  // namespace
}  // namespace cc
