/*
 * Runs an Animator on a small object tree inside a whole Engine and checks the callback log, the
 * pose of the bones and the engine's log lines. The fixture parses one controller from JSON, adds
 * it to the AnimService as "hero" and registers two state behaviours that write into one shared
 * list. Its tests call character() first and then step engine.frame(), because the default state
 * is entered only in the first animation step. The last test builds its own engine over a
 * temporary asset directory to load controllers from files.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/anim/anim_service.hpp"
#include "engine/anim/anim_types.hpp"
#include "engine/anim/animator.hpp"
#include "engine/automation/automation.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/data/scene_loader.hpp"

namespace cc {
namespace {

using Lines = std::vector<std::string>;

// Play starts in the sub-machine Idles, which enters Idle. With run true, Idle leaves through the
// exit of its machine, and that exit leads to Run; with run false, Run blends back over 0.5 s. Hit
// can be reached from any state through the trigger and has no motions. The behaviour name
// "nosuch" is not registered in the fixture, and a test expects the log line this causes.
const char* kController = R"({
  "parameters": [{"name": "run", "type": "bool"}, {"name": "idle", "type": "int"}, {"name": "hit", "type": "trigger"}],
  "ikBones": {"leftHand": "Arm/Hand"},
  "layers": [{
    "ikPass": true,
    "default": "Idles",
    "machines": [{"name": "Idles", "behaviours": ["picker"], "exit": "Run", "states": [
      {"name": "Idle", "behaviours": ["checker"], "motions": [{"type": "bob", "target": "Body", "amplitude": 0.5}],
       "transitions": [{"exit": true, "conditions": [{"param": "run"}]}]}]}],
    "states": [
      {"name": "Run", "behaviours": ["checker", "nosuch"], "motions": [{"type": "swing", "target": "Body", "amplitude": 30, "axis": [1, 0, 0]}],
       "transitions": [{"to": "Idles", "conditions": [{"param": "run", "mode": "ifNot"}], "duration": 0.5}]},
      {"name": "Hit"}
    ],
    "anyState": [{"to": "Hit", "conditions": [{"param": "hit"}]}]
  }]
})";

// Sets "idle" when its sub-machine is entered, like a random idle picker would.
struct Picker : StateBehaviour {
  Lines* log;
  explicit Picker(Lines* l) : log(l) {}
  void onStateMachineEnter(Animator& a, int) override {
    // Counts the entries instead of picking at random, so the value is predictable: 1 after the
    // first entry.
    a.setInteger("idle", a.getInteger("idle") + 1);
    log->push_back("machine enter " + a.object().name());
  }
  // Picker is attached to the machine, not to a state, so this line in the log shows that a
  // machine's behaviour also hears about the states inside it.
  void onStateEnter(Animator&, const AnimatorStateInfo& s, int) override { log->push_back("picker sees " + std::string(s.name())); }
};

// Reads the current state of layer 0 when its state starts and while it runs.
struct Checker : StateBehaviour {
  Lines* log;
  explicit Checker(Lines* l) : log(l) {}
  void onStateEnter(Animator& a, const AnimatorStateInfo& s, int layer) override {
    // Asks the animator itself during the callback, so the log shows whether the new state is
    // already the current one when onStateEnter runs.
    log->push_back("enter " + std::string(s.name()) + " current " + a.currentStateName(layer));
  }
  // The exact logs compared below contain no update line: a frame that enters a state, or leaves
  // it without a blend, is expected to send none.
  void onStateUpdate(Animator&, const AnimatorStateInfo& s, int) override { log->push_back("update " + std::string(s.name())); }
  void onStateExit(Animator&, const AnimatorStateInfo& s, int) override { log->push_back("exit " + std::string(s.name())); }
};

class HandRig : public Behaviour {
 public:
  Vec3 target{1, 2, 3};
  std::vector<int> layers;
  // The goal and its weight are set from inside the IK pass, and weight 1 puts the hand fully on
  // the target. The rig must share its object with an Animator. The recorded layers let a test
  // count the passes.
  void onAnimatorIK(int layer) override {
    layers.push_back(layer);
    auto* a = object().getComponent<Animator>();
    a->setIKPosition(AvatarIKGoal::LeftHand, target);
    a->setIKPositionWeight(AvatarIKGoal::LeftHand, 1);
  }
};

class AnimatorComponent : public ::testing::Test {
 public:
  explicit AnimatorComponent(EngineOptions o = {}) : engine(o) {
    registerAnimTypes(engine.registry());
    engine.registry().add<HandRig>("HandRig");
    anim = &engine.addService(std::make_unique<AnimService>(engine));
    // Each call of a factory makes a new behaviour, but all of them write to the fixture's one
    // log, which keeps the order of calls across behaviours.
    anim->behaviourTypes().add("picker", [this] { return std::make_unique<Picker>(&log); });
    anim->behaviourTypes().add("checker", [this] { return std::make_unique<Checker>(&log); });
    auto c = std::make_shared<AnimatorController>();
    std::string error;
    EXPECT_TRUE(AnimatorController::fromJson(nlohmann::json::parse(kController), *c, error)) << error;
    anim->addController("hero", c);
  }
  // The child names must match the paths in the controller, "Body" and "Arm/Hand", which are
  // relative to the object that holds the Animator.
  Animator& character() {
    Object& o = engine.scene().createObject("Hero");
    Object& body = engine.scene().createObject("Body", &o);
    // A rest height of 1 lets the tests tell a motion added to the rest pose from one that
    // replaces it.
    body.transform().setLocalPosition({0, 1, 0});
    Object& arm = engine.scene().createObject("Arm", &o);
    engine.scene().createObject("Hand", &arm).transform().setLocalPosition({0.5f, 0, 0});
    Animator& a = o.addComponent<Animator>();
    a.setControllerName("hero");
    return a;
  }
  Vec3 body() { return engine.find("Hero/Body")->transform().localPosition(); }
  bool logged(const std::string& part) { return engine.log().contains(part); }

  // Declared before the engine, so it is destroyed after it: behaviours owned by the engine hold a
  // pointer to this list.
  Lines log;
  Engine engine;
  AnimService* anim = nullptr;
};

TEST_F(AnimatorComponent, AutomationReadsTheParametersAndTheState) {
  Animator& a = character();
  engine.frame(0.1f);
  a.setBool("run", true);
  a.setTrigger("hit");
  Automation automation(engine);
  Json p = automation.handle({{"cmd", "get"}, {"path", "Hero"}, {"component", "Animator"}, {"field", "parameters"}});
  // No frame runs after setTrigger, so the trigger is still set and reads as true.
  EXPECT_EQ(p["value"], (Json{{"run", true}, {"idle", a.getInteger("idle")}, {"hit", true}})) << p;
  Json s = automation.handle({{"cmd", "get"}, {"path", "Hero"}, {"component", "Animator"}, {"field", "currentState"}});
  EXPECT_EQ(s["value"], a.currentStateName());
}

TEST_F(AnimatorComponent, StatesBehavioursAndParametersRunInTheAnimationPhase) {
  Animator& a = character();
  EXPECT_EQ(a.currentStateName(), "");  // nothing entered before the first animation step
  engine.frame(0.1f);
  // The order matters: the machine is entered before its state, and the state's own behaviour is
  // called before the one on the machine.
  EXPECT_EQ(log, (Lines{"machine enter Hero", "enter Idle current Idle", "picker sees Idle"}));
  EXPECT_EQ(a.getInteger("idle"), 1);
  log.clear();
  a.setBool("run", true);
  engine.frame(0.1f);
  // One frame carries the animator from Idle through the machine's exit into Run, as that
  // transition has no duration.
  EXPECT_EQ(a.currentStateName(), "Run");
  EXPECT_EQ(log, (Lines{"exit Idle", "enter Run current Run"}));
  // An unknown behaviour costs only a log line: the "enter Run" entry above shows that the other
  // behaviour of Run still works.
  EXPECT_TRUE(logged("Animator on \"Hero\": unknown state behaviour \"nosuch\""));

  // The registry names used by scene data and automation.
  const Registry& reg = engine.registry();
  // An empty string from call() means that the call itself went through.
  EXPECT_EQ(reg.call(a, "setTrigger", "hit"), "");
  engine.frame(0.1f);
  Json state;
  PathCodec codec(engine);
  EXPECT_EQ(reg.find("Animator")->field("currentState")->get(a, codec), "Hit");
  EXPECT_EQ(reg.call(a, "play", "Run"), "");
  // play() takes effect at once, with no frame in between.
  EXPECT_EQ(a.currentStateName(), "Run");
  // An unknown state is not a failed call: the returned error stays empty, and the failure shows
  // in the result, false, and in the log.
  EXPECT_EQ(reg.call(a, "play", "Nowhere", &state), "");
  EXPECT_EQ(state, false);
  EXPECT_TRUE(logged("Animator on \"Hero\": Animator has no state \"Nowhere\""));
}

TEST_F(AnimatorComponent, ProceduralPosesFollowStatesAndBlend) {
  Animator& a = character();
  engine.frame(0.25f);  // entered at 0, advanced to a quarter: the bob is at its top
  // Rest height 1 plus the full amplitude 0.5 gives 1.5.
  EXPECT_NEAR(body().y, 1.5f, 1e-4f);
  a.setBool("run", true);
  engine.frame(0.25f);
  // Run does not move the body, so its height goes back to the rest value and does not keep the
  // last bob.
  EXPECT_NEAR(body().y, 1.0f, 1e-4f);  // the run swings instead of bobbing
  engine.frame(0.25f);
  // Run began at 0 in the frame before, so it is now a quarter of a second in and the swing is at
  // its full 30 degrees.
  EXPECT_NEAR(engine.find("Hero/Body")->transform().localEulerAngles().x, 30.0f, 1e-2f);
  a.setBool("run", false);
  engine.frame(0.25f);  // half-way through a 0.5 s blend back to Idle
  EXPECT_TRUE(a.inTransition());
  EXPECT_NEAR(engine.find("Hero/Body")->transform().localEulerAngles().x, 0.0f, 1e-2f);  // the swing at half way
  // Two frames add 0.6 s, longer than the whole 0.5 s blend, so it has ended however much had
  // already passed.
  engine.frame(0.3f);
  engine.frame(0.3f);
  EXPECT_EQ(a.currentStateName(), "Idle");

  // Disabled and enabled again, it starts over in its default state.
  a.play("Hit");
  a.setEnabled(false);
  a.setEnabled(true);
  // Even a tiny frame is enough, but one is needed, since the default state is entered in the
  // animation step.
  engine.frame(0.01f);
  EXPECT_EQ(a.currentStateName(), "Idle");
  a.speed = 0;  // frozen
  float y = body().y;
  engine.frame(0.1f);
  EXPECT_FLOAT_EQ(body().y, y);
}

TEST_F(AnimatorComponent, IkPassCallsTheObjectsBehavioursAndAppliesGoals) {
  Animator& a = character();
  HandRig& rig = a.object().addComponent<HandRig>();
  engine.frame(0.1f);
  EXPECT_EQ(rig.layers, (std::vector<int>{0}));
  Vec3 hand = engine.find("Hero/Arm/Hand")->transform().position();
  // The target is more than 3 away from the origin while the hand starts 0.5 from its arm, so the
  // goal places the bone without regard to the arm's length.
  EXPECT_NEAR(hand.x, 1, 1e-5f);
  EXPECT_NEAR(hand.y, 2, 1e-5f);
  EXPECT_NEAR(hand.z, 3, 1e-5f);
  EXPECT_EQ(a.ikGoal(AvatarIKGoal::LeftHand).positionWeight, 1);
  a.setEnabled(false);
  engine.frame(0.1f);
  EXPECT_EQ(rig.layers.size(), 1u);  // a disabled animator runs no IK pass
}

TEST(AnimatorAssets, ControllersLoadFromFilesAndBadOnesAreReported) {
  // The process id keeps test runs at the same time out of each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("cc_anim_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "animators");
  // No default is named here, and the test expects the first state, Shut, to be entered.
  std::ofstream(dir / "animators" / "door.json") << R"({"layers": [{"states": [{"name": "Shut"}, {"name": "Open"}]}]})";
  // The transition leads to a state B that does not exist, so parsing must fail and give the place
  // of the bad field.
  std::ofstream(dir / "animators" / "broken.json") << R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})";
  EngineOptions o;
  o.assetDir = dir;
  Engine engine(o);
  registerAnimTypes(engine.registry());
  engine.addService(std::make_unique<AnimService>(engine));
  Object& door = engine.scene().createObject("Door");
  Animator& a = door.addComponent<Animator>();
  a.setControllerName("door");
  engine.frame(0.1f);
  EXPECT_EQ(a.currentStateName(), "Shut");
  a.setControllerName("broken");
  EXPECT_TRUE(engine.log().contains("Animator on \"Door\": " + (dir / "animators" / "broken.json").string() +
                                    ": layers[0].states[0].transitions[0].to: unknown state \"B\""));
  // A name that would climb out of the animators directory is refused as a name, with a different
  // message from that of a file that is not there.
  a.setControllerName("../secrets");
  EXPECT_TRUE(engine.log().contains("Animator on \"Door\": bad controller name \"../secrets\""));
  a.setControllerName("missing");
  EXPECT_TRUE(engine.log().contains("Animator on \"Door\": no controller file " + (dir / "animators" / "missing.json").string()));
  engine.frame(0.1f);  // no controller: nothing runs, nothing breaks
  // The door was running before, so the empty name shows that a failed load also drops the old
  // controller and its state.
  EXPECT_EQ(a.currentStateName(), "");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cc
