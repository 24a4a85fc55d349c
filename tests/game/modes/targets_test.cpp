/*
 * Tests the target mode's scripts one at a time in tiny scenes, away from a full level. Most tests
 * set the starting state by hand, step simulated time and check on both sides of a deadline; where
 * a script draws random values, they check a range instead. Scene objects are replaced by every
 * open(), but flags on the shared GameManager, such as showtag, carry over from one scene to the
 * next, so a test that opens twice must allow for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/targets/enemy_ai.hpp"
#include "game/modes/targets/tag_scrript.hpp"
#include "game/modes/targets/threat_bar_handler.hpp"
#include "game/modes/targets/tiger_attack.hpp"
#include "tests/game/modes/people_fixture.hpp"

namespace cc::test {
namespace {

// A killer halted next to nobody in particular, a knife and the player.
const char* kKiller = R"(
  {"name": "Player", "tag": "Player"},
  {"name": "Knife", "tag": "knife", "components": [{"type": "MeshRenderer", "enabled": false}]},
  {"name": "Killer", "tag": "killer", "position": [2, 0, 2], "components": [
    {"type": "NavAgent"}, {"type": "Animator", "controller": "killer"}, {"type": "threatBarHandler"}, {"type": "enemyAI"}]})";

// Starts each test with a killer whose agent is already stopped, so killTarget alone decides
// whether the attack begins. The `enemy` pointer belongs to the current scene and is fetched again
// whenever SetUp opens a new one.
class EnemyTest : public PeopleFixture {
 protected:
  void SetUp() override {
    open(kKiller);
    gc().gamePlayer = &obj("Player");
    enemy = &get<enemyAI>("Killer");
    get<NavAgent>("Killer").setStopped(true);
  }
  bool knifeShown() { return get<MeshRenderer>("Knife").enabled(); }
  enemyAI* enemy = nullptr;
};

TEST_F(EnemyTest, WithKillTargetClearAHaltedEnemyKeepsWatchingAndNeverAttacks) {
  // Forty seconds are far more than a full attack takes, which is about 13 s with the check, the
  // longest idle and the final three seconds.
  advance(40);
  EXPECT_FALSE(enemy->stop);
  EXPECT_FALSE(get<Animator>("Killer").getBool("idle"));
  EXPECT_FALSE(knifeShown());
  EXPECT_TRUE(obj("Player").activeSelf());
  EXPECT_FALSE(gc().gameOver);
  // Still watching: setting the flag now starts the attack within the next check.
  enemy->killTarget = true;
  advance(1.05);
  EXPECT_TRUE(enemy->stop);
  EXPECT_TRUE(get<Animator>("Killer").getBool("idle"));
}

TEST_F(EnemyTest, AHaltedKillerIdlesFourToNineSecondsThenShowsTheKnifeAndLosesThreeSecondsLater) {
  enemy->killTarget = true;
  // The enemy looks at the flag about once a second, so 1.05 s is sure to contain one look.
  advance(1.05);
  ASSERT_TRUE(enemy->stop);
  advance(3.9);  // the shortest idle
  EXPECT_FALSE(knifeShown());
  EXPECT_TRUE(obj("Player").activeSelf());
  double idled = 3.9;
  // The idle has a random length, so its end is searched for in steps of 0.05 s. The cap of 9.2 s
  // lies a little above the longest idle and ends the loop if the knife never shows.
  while (!knifeShown() && idled < 9.2) {
    advance(0.05);
    idled += 0.05;
  }
  ASSERT_TRUE(knifeShown());
  EXPECT_GE(idled, 3.95);
  EXPECT_FALSE(obj("Player").activeSelf());
  EXPECT_TRUE(GameManager::Instance().hideController);
  // Times from here on count from the knife's appearance: the attack flag is still clear at 1.45 s
  // and set at 1.55, and the loss is absent at 2.95 s and there at 3.05.
  advance(1.45);
  EXPECT_FALSE(get<Animator>("Killer").getBool("attack"));
  advance(0.1);
  EXPECT_TRUE(get<Animator>("Killer").getBool("attack"));
  EXPECT_FALSE(gc().gameOver);
  advance(1.4);
  EXPECT_FALSE(lossShown());
  advance(0.1);
  EXPECT_TRUE(gc().gameOver);
  EXPECT_TRUE(lossShown());
}

TEST_F(EnemyTest, TargetAlreadyDeadOrNoThreatWhenTheIdleEndsKeepsTheEnemyIdling) {
  for (bool noThreat : {false, true}) {
    SCOPED_TRACE(noThreat ? "no threat value" : "target dead");
    // Opens a fresh scene for each reason, so the second pass does not inherit an enemy that is
    // already idling.
    SetUp();
    // With the component gone the enemy has no threat value to read when its idle ends.
    if (noThreat) engine->destroyNow(get<threatBarHandler>("Killer"));
    else GameManager::Instance().targetDead = true;
    enemy->killTarget = true;
    // One second for the check and nine for the longest idle make ten, so by 12 s the decision to
    // attack or not has been taken.
    advance(12);
    EXPECT_TRUE(enemy->stop);
    EXPECT_EQ(get<Animator>("Killer").currentStateName(), "idle");
    EXPECT_FALSE(knifeShown());
    EXPECT_TRUE(obj("Player").activeSelf());
    EXPECT_FALSE(gc().gameOver);
    // The manager outlives the scene; left true, this flag would hold the enemy back in the second
    // pass and hide whether the missing threat value does so.
    GameManager::Instance().targetDead = false;
  }
}

class ThreatTest : public PeopleFixture {};

TEST_F(ThreatTest, HighThreatTagsRiseToSevenToNineTenthsAndStayOrdinaryOnesKeepUnderTheLimit) {
  open(R"(
    {"name": "Bomber", "tag": "bomber", "components": [{"type": "threatBarHandler"}]},
    {"name": "Killer", "tag": "killer", "components": [{"type": "threatBarHandler"}]},
    {"name": "Runner", "tag": "run", "components": [{"type": "threatBarHandler"}]},
    {"name": "A", "components": [{"type": "threatBarHandler"}]},
    {"name": "B", "components": [{"type": "threatBarHandler"}]},
    {"name": "C", "components": [{"type": "threatBarHandler"}]})");
  const float limit = GameManager::Instance().threatBarLimit;
  float highest = 0;
  for (int i = 0; i < 60 * 90; ++i) {
    frames(1);
    // Sampled on every frame, because an ordinary threat rises and falls and its peak could be
    // gone by the end.
    for (const char* n : {"A", "B", "C"}) highest = std::max(highest, get<threatBarHandler>(n).threat);
  }
  EXPECT_LE(highest, limit + 0.001f);
  for (const char* n : {"A", "B", "C"}) EXPECT_LE(get<threatBarHandler>(n).setValue, limit);
  for (const char* n : {"Bomber", "Killer", "Runner"}) {
    const auto& t = get<threatBarHandler>(n);
    EXPECT_GE(t.setValue, 0.7f) << n;
    EXPECT_LE(t.setValue, 0.9f) << n;
    // The value moves by about 0.001 a frame, so it can rest up to one step away from its goal.
    EXPECT_NEAR(t.threat, t.setValue, 0.0011f) << n;
    EXPECT_FALSE(t.check) << n;
  }
}

TEST_F(ThreatTest, AFallingThreatGoesToZeroAndRisesAgainOnlyWhenTheFlagClears) {
  open(R"({"name": "A", "components": [{"type": "threatBarHandler"}]})");
  auto& t = get<threatBarHandler>("A");
  t.stopAllRoutines();  // the draws are the routine's; here the flag is set by hand
  t.setValue = 0.3f;
  t.threat = 0.3f;
  t.check = true;
  // Falling from 0.3 by 0.001 a frame takes about 300 frames; the other 100 show that it stays at
  // zero, at most one step below.
  frames(400);
  EXPECT_LE(t.threat, 0.0f);
  EXPECT_GT(t.threat, -0.0011f);
  t.check = false;
  frames(100);
  // A hundred frames at 0.001 each give 0.1.
  EXPECT_NEAR(t.threat, 0.1f, 0.002f);
}

class TagTest : public PeopleFixture {
 protected:
  // Stores the level before opening the scene and adds tag1 to tag8 at scale zero, so any other
  // scale is the script's work.
  void openAt(int level) {
    engine->store().setInt("currentLevel", level);
    std::string objects = R"({"name": "Tags", "components": [{"type": "tagScrript"}]})";
    for (int i = 1; i <= 8; ++i) objects += R"(, {"name": "tag)" + std::to_string(i) + R"(", "scale": [0, 0, 0]})";
    open(objects);
  }
  float scale(int i) { return obj("tag" + std::to_string(i)).transform().localScale().x; }
};

TEST_F(TagTest, TagsGrowOnLevelOneOnlyAndOncePerRun) {
  GameManager::Instance().showtag = true;
  openAt(2);
  advance(3);
  EXPECT_EQ(scale(1), 0);
  // Level 2 leaves the flag set, so the one showing of this run is still to come.
  EXPECT_TRUE(GameManager::Instance().firsttimetag);

  openAt(1);
  // Opening level 1 uses the flag up at once, before the tags have begun to grow.
  EXPECT_FALSE(GameManager::Instance().firsttimetag);
  advance(0.45);
  EXPECT_EQ(scale(8), 0);
  advance(1.1);  // 0.5 s delay, 1 s grow
  for (int i = 1; i <= 8; ++i) EXPECT_FLOAT_EQ(scale(i), 1) << i;
  // This makes 6.05 s since opening, when the tags are already shrinking; one second later they
  // are gone.
  advance(4.5);
  EXPECT_LT(scale(3), 1);
  advance(1);
  for (int i = 1; i <= 8; ++i) EXPECT_FLOAT_EQ(scale(i), 0) << i;

  openAt(1);  // replaying level 1 in the same run
  advance(2);
  // showtag is still true here, so the cleared firsttimetag alone keeps the tags hidden.
  EXPECT_EQ(scale(1), 0);
}

TEST_F(TagTest, WithoutShowtagTheTagsStayHidden) {
  openAt(1);
  advance(2);
  EXPECT_EQ(scale(1), 0);
  EXPECT_TRUE(GameManager::Instance().firsttimetag);
}

TEST_F(PeopleFixture, PredatorColliderIsOnForThreeSecondsInEveryNineAfterTheFirstFour) {
  open(R"(
    {"name": "Tiger", "components": [{"type": "Animator", "controller": "killer"}, {"type": "AudioSource"},
      {"type": "TigerAttack", "attackCollider": "Tiger/Claws"}],
     "children": [{"name": "Claws", "active": false}]})");
  Object& claws = obj("Tiger/Claws");
  const double dt = 1.0 / 60;
  double t = dt;  // open ran one frame
  for (int i = 0; i < 60 * 40; ++i) {
    frames(1);
    t += dt;
    const double phase = t - 4;
    // Position within the nine-second cycle. At t = 15 the phase is 11 and this gives 2, so the
    // claws are on; at t = 18 it gives 5 and they are off. Before the first four seconds the phase
    // is negative and would wrap to a false position, which is why `on` also asks for phase > 0.
    const double inCycle = phase - 9 * std::floor(phase / 9);
    // Leaves out three frames on either side of each switch, since the exact frame of the change
    // is not fixed.
    if (std::abs(inCycle) < 0.05 || std::abs(inCycle - 3) < 0.05 || std::abs(inCycle - 9) < 0.05) continue;  // edges
    const bool on = phase > 0 && inCycle < 3;
    ASSERT_EQ(claws.activeSelf(), on) << "at " << t << " s";
    ASSERT_EQ(get<Animator>("Tiger").getBool("attack"), on) << "at " << t << " s";
  }
}

TEST_F(PeopleFixture, SwitchingOffAnEnemyBringsTheNextAlongTheChain) {
  open(R"(
    {"name": "E1", "components": [{"type": "nextEnemy", "nextObject": "E2"}]},
    {"name": "E2", "active": false, "components": [{"type": "nextEnemy", "nextObject": "E3"}]},
    {"name": "E3", "active": false})");
  obj("E1").setActive(false);
  // Checked without running a frame: the next enemy comes on within the setActive call itself.
  EXPECT_TRUE(obj("E2").activeSelf());
  // Coming on must not pass the chain further; only switching E2 off does that.
  EXPECT_FALSE(obj("E3").activeSelf());
  obj("E2").setActive(false);
  EXPECT_TRUE(obj("E3").activeSelf());
}

TEST_F(PeopleFixture, AKnifeReachingATargetPlaysItsDeathAndLosesAtOnce) {
  open(R"(
    {"name": "Knife", "tag": "knife"},
    {"name": "Stone"},
    {"name": "Target", "components": [{"type": "Animator", "controller": "person"}, {"type": "targetHandler"}]})");
  trigger(obj("Target"), obj("Stone"));
  EXPECT_FALSE(gc().gameOver);
  trigger(obj("Target"), obj("Knife"));
  EXPECT_TRUE(gc().gameOver);
  // No time has passed since the hit, unlike an escape, where the loss shows six seconds later.
  EXPECT_TRUE(lossShown());
  // The animator needs frames to act on the death trigger before its state name changes.
  frames(2);
  EXPECT_EQ(get<Animator>("Target").currentStateName(), "death");
}

}  // namespace
}  // namespace cc::test
