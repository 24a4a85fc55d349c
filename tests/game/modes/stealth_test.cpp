/*
 * Exercises the stealth mode's helper scripts in small scenes written as JSON text. Each test
 * opens its scene, sets off a trigger, an animator parameter or a controller flag, lets simulated
 * time run, and then reads the resulting fields and transforms. The checker tests share one scene,
 * opened in SetUp, in which scripts attached to animator states switch agents and AI components on
 * and off. Timed behaviour is pinned by looking just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/anim_service.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store.hpp"
#include "game/fx/billboard_bar.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/stealth/prisoner_patroling.hpp"
#include "game/modes/stealth/state_checkers.hpp"
#include "game/modes/targets/enemy_ai.hpp"
#include "game/modes/targets/run_ai.hpp"
#include "tests/game/modes/people_fixture.hpp"

namespace cc::test {
namespace {

// A comma-separated run of objects, without enclosing brackets, which is the form open() takes.
// The sign starts inactive so that its appearance can be seen, and the guard carries a tag that
// must not count as an escape.
const char* kGate = R"(
  {"name": "Gate", "components": [{"type": "prisonEscapeChecker"}], "children": [{"name": "Sign", "active": false}]},
  {"name": "Prisoner", "tag": "run"}, {"name": "Friend", "tag": "companion"}, {"name": "Guard", "tag": "guard"})";

class EscapeTest : public PeopleFixture {};

TEST_F(EscapeTest, AnEscapeByTheRunnerOrTheCompanionEndsTheLevelSixSecondsLater) {
  for (const char* who : {"Prisoner", "Friend"}) {
    SCOPED_TRACE(who);
    open(kGate);
    // The guard goes first, while the level is undecided; after the real escape gameOver would be
    // true whatever the guard did.
    trigger(obj("Gate"), obj("Guard"));
    EXPECT_FALSE(gc().gameOver);
    trigger(obj("Gate"), obj(who));
    EXPECT_TRUE(gc().gameOver);
    EXPECT_TRUE(obj("Gate/Sign").activeSelf());
    // gameOver is set at once but the loss display waits: 5.95 s is just short of six seconds, and
    // 0.1 s more makes 6.05.
    advance(5.95);
    EXPECT_FALSE(lossShown());
    advance(0.1);
    EXPECT_TRUE(lossShown());
    // Puts the stored value back so that the second name starts from the same state as the first.
    engine->store().setInt("levelRestarted", 0);
  }
}

TEST_F(EscapeTest, AfterAWinAnEscapeDoesNothing) {
  open(kGate);
  gc().gameWin = true;
  trigger(obj("Gate"), obj("Prisoner"));
  EXPECT_FALSE(gc().gameOver);
  EXPECT_FALSE(obj("Gate/Sign").activeSelf());
  // Seven seconds outlast the six-second delay, so a loss that had been scheduled in spite of the
  // win would show by now.
  advance(7);
  EXPECT_FALSE(lossShown());
}

TEST_F(PeopleFixture, APatrolTakesItsPointsInTurnAndNeverTheOneItJustLeft) {
  open(R"(
    {"name": "P0", "position": [-8, 0, -8]}, {"name": "P1", "position": [8, 0, -8]}, {"name": "P2", "position": [8, 0, 8]},
    {"name": "Guard", "position": [-8, 0, -8], "components": [{"type": "NavAgent", "speed": 6},
      {"type": "prisonerPatroling", "points": ["P0", "P1", "P2"]}]})");
  auto& p = get<prisonerPatroling>("Guard");
  EXPECT_FALSE(get<NavAgent>("Guard").autoBraking);
  // The guard stands on P0 when the scene opens, so its first destination is already index 1.
  EXPECT_EQ(p.destPoint, 1);
  std::vector<int> visited{p.destPoint};
  // The six entries need five arrivals: 16 + 16 + 22.6 + 16 + 16 m, about 87 m or 14.4 s at 6 m/s.
  // The cap of 1800 frames is 30 s, so a stuck patrol ends the loop instead of hanging it.
  for (int i = 0; i < 60 * 30 && visited.size() < 6; ++i) {
    frames(1);
    if (p.destPoint != visited.back()) {
      // visited.back() is still the previous destination here, because the new one is pushed only
      // afterwards.
      EXPECT_EQ(p.lastPoint, visited.back());
      visited.push_back(p.destPoint);
    }
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1, 2, 0}));
}

TEST_F(PeopleFixture, WithOnePointAPatrolKeepsToIt) {
  open(R"({"name": "P0", "position": [3, 0, 0]},
    {"name": "Guard", "components": [{"type": "NavAgent"}, {"type": "prisonerPatroling", "points": ["P0"]}]})");
  advance(5);
  auto& p = get<prisonerPatroling>("Guard");
  EXPECT_EQ(p.destPoint, 0);
  EXPECT_NEAR(obj("Guard").transform().position().x, 3, 0.6);
}

TEST_F(PeopleFixture, OnlookersTurnToThePlayerWithoutTiltingUntilTheLevelEnds) {
  open(R"({"name": "Player", "position": [5, 3, 0]},
    {"name": "Onlooker", "components": [{"type": "publicDetect"}]})");
  gc().gamePlayer = &obj("Player");
  frames(1);
  // The player is at (5, 3, 0). Turning straight at it would give a forward of about (0.86, 0.51,
  // 0), while ignoring the height gives (1, 0, 0).
  const Vec3 f = obj("Onlooker").transform().forward();
  EXPECT_NEAR(f.x, 1, 1e-4);
  EXPECT_NEAR(f.y, 0, 1e-4);
  gc().gameOver = true;
  obj("Player").transform().setPosition({0, 0, -5});
  frames(1);
  // Following the player to -z would bring x to 0, so a value of 1 shows that the onlooker held
  // its old direction.
  EXPECT_NEAR(obj("Onlooker").transform().forward().x, 1, 1e-4);
}

TEST_F(PeopleFixture, BillboardFacesTheWayTheCameraLooks) {
  open(R"({"name": "Cam", "position": [0, 10, -10], "euler": [45, 20, 0], "components": [{"type": "Camera"}]},
    {"name": "Bar", "position": [3, 2, 1], "components": [{"type": "BillboardBar", "m_Camera": "Cam"}]})");
  frames(1);
  const Transform& cam = obj("Cam").transform();
  const Transform& bar = obj("Bar").transform();
  // The bar must copy the camera's axes, not point along the line between the two. That line is
  // (3, -8, 11) here and differs from the camera's forward, so the two ways can be told apart.
  EXPECT_NEAR((bar.forward() - cam.forward()).length(), 0, 1e-4);
  EXPECT_NEAR((bar.up() - cam.up()).length(), 0, 1e-4);
}

// The person's agent and both AI scripts start disabled, so when one of them is found enabled a
// state script must have done it.
class CheckerTest : public PeopleFixture {
 protected:
  // A killer and a crowd person standing still on the floor.
  void SetUp() override {
    open(R"(
      {"name": "Killer", "components": [{"type": "NavAgent", "speed": 1}, {"type": "Animator", "controller": "killer"},
        {"type": "enemyAI"}]},
      {"name": "Person", "position": [4, 0, 0], "components": [{"type": "NavAgent", "enabled": false},
        {"type": "Animator", "controller": "person"}, {"type": "runAI", "enabled": false}, {"type": "enemyAI", "enabled": false}]})");
  }
  NavAgent& agent(const char* p) { return get<NavAgent>(p); }
};

TEST_F(CheckerTest, LyingDownHaltsTheEnemyAndRunningLetsItMoveAndWatchAgain) {
  Animator& a = get<Animator>("Killer");
  a.setTrigger("death");
  advance(2.5);  // the fall, then lying down
  ASSERT_EQ(a.currentStateName(), "layDown");
  EXPECT_FALSE(get<enemyAI>("Killer").enabled());
  EXPECT_TRUE(agent("Killer").isStopped());

  a.setBool("run", true);  // getting up and running off
  advance(0.5);
  ASSERT_EQ(a.currentStateName(), "run");
  EXPECT_TRUE(get<enemyAI>("Killer").enabled());
  EXPECT_FALSE(agent("Killer").isStopped());
  // The scene gave this agent a speed of 1, so 2 comes from the run state.
  EXPECT_EQ(agent("Killer").speed, 2);
}

TEST_F(CheckerTest, StateScriptsOfTheRunStateSwitchAgentAndChaseBackOn) {
  Animator& p = get<Animator>("Person");
  p.setBool("run", true);
  advance(0.5);
  ASSERT_EQ(p.currentStateName(), "run");
  EXPECT_TRUE(agent("Person").enabled());
  EXPECT_TRUE(get<runAI>("Person").enabled());

  // statechecker3 on the run state too: the agent moves at 2 m/s, a watch is left alone.
  agent("Person").setStopped(true);
  // The animator was already in the run state before the agent was stopped, so the release has to
  // come while the state goes on, not only on entering it.
  frames(1);
  EXPECT_FALSE(agent("Person").isStopped());
  EXPECT_EQ(agent("Person").speed, 2);
  EXPECT_FALSE(get<enemyAI>("Person").enabled());
}

TEST_F(CheckerTest, TheIdlePickIsOneOfFiveAndNeverFive) {
  Animator& p = get<Animator>("Person");
  std::set<int> seen;
  // If each return to idle makes one even draw, a given value is missed in all 60 rounds with a
  // chance of 0.8^60, about 1.5 in a million.
  for (int i = 0; i < 60; ++i) {
    p.setBool("walk", true);
    advance(0.3);
    p.setBool("walk", false);
    advance(0.3);
    const int pick = p.getInteger("idle");
    ASSERT_GE(pick, 0);
    ASSERT_LE(pick, 4);
    seen.insert(pick);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
  frames(5);
  // The parameter chooses the state by number: a pick of 3 must end in idle3.
  EXPECT_EQ(p.currentStateName(), "idle" + std::to_string(p.getInteger("idle")));
}

}  // namespace
}  // namespace cc::test
