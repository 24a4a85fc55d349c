/*
 * Plays the target mode in its own scene, with the level chosen through the store. Tests shoot
 * through the director, inject touches, keys and axes, or let the level run by itself, and then
 * compare the remaining targets, the countdown and the flags that decide the level. The level
 * number has to be stored before the scene loads, and shots count only between the closing of the
 * story and the decision. Waits are counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_service.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/modules.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_manager.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/targets/enemy_ai.hpp"
#include "game/modes/targets/target_director.hpp"
#include "game/world/autopilot.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc::test {
namespace {

constexpr int kTargetScene = 13;

class TargetModeTest : public ::testing::Test, public GameFixture {
 protected:
  // Loads the scene for a level and runs one frame before closing the story. With `started` false
  // the story stays open, either to show that shots are refused or to leave the start to the
  // autopilot.
  void open(int level, bool started = true) {
    engine->store().setInt("currentLevel", level);
    ASSERT_EQ(engine->scenes().loadNow(kTargetScene), "");
    frames(1);
    if (started) {
      gc().hidegamestory();
      frames(1);
    }
  }
  // Rounds up to whole frames so that the wait is not shorter than asked: 0.51 s is 30.6 frames
  // and runs 31.
  void advance(double s) { frames(static_cast<int>(std::ceil(s * 60))); }
  // Looked up on each call because a test may call open() again, which loads the scene anew with
  // another controller.
  gameControler& gc() { return *gameControler::Instance.get(); }
  TargetDirector& director() { return *TargetDirector::Instance.get(); }
  // The path must exist, as the result is dereferenced directly; a test that asks whether an
  // object is there calls engine->find itself.
  Object& obj(const char* path) { return *engine->find(path); }
  GameManager& gm() { return GameManager::Instance(); }
  // Runs until the level is decided or `limit` seconds have passed.
  void playOut(double limit) {
    // Reaching the limit is not an error here: the loop just ends with all three flags clear, so
    // callers check the outcome themselves.
    for (int i = 0; i < limit * 60 && !gc().gameWin && !gc().gameOver && !gc().timeOver; ++i) frames(1);
  }

};

TEST_F(TargetModeTest, TheAutopilotTakesEveryTargetDownOnLevelOne) {
  open(1, false);
  setAutopilot(*engine, true);
  playOut(120);
  EXPECT_TRUE(gc().gameWin);
  EXPECT_FALSE(gc().gameOver);
  EXPECT_EQ(director().threatsLeft(), 0);
  EXPECT_EQ(gm().remainingTarget, 0);
  EXPECT_EQ(GameManager2::Instance().deadTargets, 1);
  EXPECT_GT(gc().countdown.left(), 60);  // no innocent was stopped on the way
  advance(2.1);
  EXPECT_TRUE(gc().popUpActive(PopUp::LevelComplete) || gc().popUpActive(PopUp::LastLevelComplete));
}

TEST_F(TargetModeTest, AKillerNobodyStopsHaltsWithinThreeMetresOfItsTargetAndTheLevelIsLost) {
  open(1);
  Object& killer = obj("People/Killer1");
  auto* ai = killer.getComponent<enemyAI>();
  Object* target = engine->scene().findWithTag("target");
  ASSERT_TRUE(target);
  // Waits for the flag rather than for the loss, so that the distance is measured at the moment
  // the killer halts.
  for (int i = 0; i < 90 * 60 && !ai->killTarget; ++i) frames(1);
  ASSERT_TRUE(ai->killTarget);
  const Vec3 a = killer.transform().position(), b = target->transform().position();
  // Measured on the ground plane, leaving out height, with 5 cm of slack on the three metres.
  EXPECT_LE(std::hypot(a.x - b.x, a.z - b.z), 3.05f);
  // A check within a second, an idle of up to nine and three more for the attack make about 13 s,
  // so 15 s are enough.
  playOut(15);
  EXPECT_TRUE(gc().gameOver);
  EXPECT_FALSE(gc().gameWin);
  EXPECT_FALSE(obj("Crosshair").activeSelf());  // the player is taken away by the attack
}

TEST_F(TargetModeTest, AnInnocentCostsTenSecondsAndEachKillerDownBringsTheNext) {
  open(2);
  EXPECT_FALSE(gm().showtag);
  EXPECT_EQ(gm().remainingTarget, 2);
  EXPECT_FALSE(obj("People/Killer2").activeSelf());
  const float before = gc().countdown.left();
  // The return value tells that somebody was hit, not that it was the right person: an innocent
  // also gives true.
  EXPECT_TRUE(director().shoot(obj("People/Person3")));
  // No frame runs between the two readings, so the whole difference is the penalty.
  EXPECT_NEAR(gc().countdown.left(), before - 10, 0.05);
  EXPECT_EQ(gm().remainingTarget, 2);

  EXPECT_TRUE(director().shoot(obj("People/Killer1")));
  EXPECT_EQ(gm().remainingTarget, 1);
  EXPECT_EQ(GameManager2::Instance().deadTargets, 1);
  EXPECT_FALSE(director().shoot(obj("People/Killer1")));  // already down
  // The fallen killer is switched off only after a while, and the next one comes on when he goes.
  advance(3);
  EXPECT_FALSE(obj("People/Killer1").activeSelf());
  EXPECT_TRUE(obj("People/Killer2").activeSelf());
  EXPECT_FALSE(gc().gameWin);
  EXPECT_TRUE(director().shoot(obj("People/Killer2")));
  // The last killer decides the level inside shoot() itself, without waiting for a frame.
  EXPECT_TRUE(gc().gameWin);
  EXPECT_EQ(GameManager2::Instance().deadTargets, 2);
}

TEST_F(TargetModeTest, ATapOnAKillerTakesHimDownAndATapOnEmptyGroundDoesNothing) {
  open(1);
  Camera* cam = engine->service<RenderService>()->mainCamera();
  ASSERT_TRUE(cam);
  Input& in = engine->service<InputService>()->input();
  // Turns a world point into a touch. The y axis is flipped: on a screen 1000 high, a point at 300
  // becomes a touch at 700. Press and release get a frame each so that the input sees both phases.
  auto tap = [&](Vec3 world) {
    const Vec3 s = cam->worldToScreenPoint(world);
    const Vec2 p{s.x, in.screenSize().y - s.y};  // touches count from the bottom-left
    in.injectTouch(0, p, TouchPhase::Began);
    frames(1);
    in.injectTouch(0, p, TouchPhase::Ended);
    frames(1);
  };
  tap({-16.5f, 0, 16.5f});  // a corner of the plaza with nobody in it
  EXPECT_EQ(gm().remainingTarget, 1);
  Object& killer = obj("People/Killer1");
  // Raised one metre above the killer's origin so that the tap meets the body.
  tap(killer.transform().position() + Vec3{0, 1.0f, 0});
  EXPECT_EQ(gm().remainingTarget, 0);
  EXPECT_TRUE(gc().gameWin);
}

TEST_F(TargetModeTest, TheAimMovesWithTheStickOrArrowsAndSpaceFiresAtIt) {
  open(1);
  Input& in = engine->service<InputService>()->input();
  Object& aim = obj("Crosshair");
  const Vec3 start = aim.transform().position();
  in.injectAxis("Horizontal", 1);
  advance(0.5);
  // Centred again so that the stick cannot carry the aim away from the places set by hand below.
  in.injectAxis("Horizontal", 0);
  EXPECT_NEAR(aim.transform().position().x - start.x, 7, 0.5);  // 14 m/s for half a second
  // Aimed at nobody: the shot misses.
  aim.transform().setPosition({-16.5f, 0.06f, 16.5f});
  in.injectKey("space", true);
  frames(1);
  in.injectKey("space", false);
  // The frame with the key up makes the next press a new one instead of a key still held.
  frames(1);
  EXPECT_EQ(gm().remainingTarget, 1);
  const Vec3 k = obj("People/Killer1").transform().position();
  // Half a metre to the side still hits, so the aim need not be exact.
  aim.transform().setPosition({k.x + 0.5f, 0.06f, k.z});
  in.injectKey("space", true);
  frames(1);
  in.injectKey("space", false);
  EXPECT_EQ(gm().remainingTarget, 0);
}

TEST_F(TargetModeTest, LevelOneAsksForTheTagsAndALevelBeyondTheTablePlaysTheLast) {
  open(1);
  EXPECT_TRUE(gm().showtag);
  advance(2);
  EXPECT_FLOAT_EQ(obj("Canvas/Hud/tag1").transform().localScale().x, 1);

  open(40);
  EXPECT_EQ(director().levelNumber(), 6);
  EXPECT_TRUE(engine->log().contains("levels/targets.json: level 40 is beyond the table; playing level 6"));
  EXPECT_TRUE(engine->find("People/Tiger"));
  // showtag was true after level 1, so this also shows that loading a later level clears it.
  EXPECT_FALSE(gm().showtag);
}

TEST_F(TargetModeTest, NoShotCountsBeforeTheStoryIsClosedOrAfterTheLevelIsDecided) {
  open(1, false);
  EXPECT_FALSE(director().shoot(obj("People/Killer1")));
  gc().hidegamestory();
  frames(1);
  gc().gameOver = true;
  EXPECT_FALSE(director().shoot(obj("People/Killer1")));
  // Both refused shots, before the start and after the decision, must leave the count as it was.
  EXPECT_EQ(gm().remainingTarget, 1);
}

// Left alone, killers, runners and the tiger of every level walk up to their targets and strike;
// each one's controller must have what its scripts ask of it (no line from the animation).
TEST_F(TargetModeTest, EveryLevelPlayedToItsLossAsksNothingOfTheAnimatorsThatTheyLack) {
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    // Taken before open() so that lines logged while loading count too, while those of earlier
    // levels do not.
    const std::uint64_t from = engine->log().nextIndex();
    open(level);
    playOut(90);
    EXPECT_TRUE(gc().gameOver || gc().timeOver);
    for (const LogEntry& e : engine->log().since(from))
      EXPECT_FALSE(e.level == LogLevel::Error && e.category == "anim") << e.text;
  }
}

}  // namespace
}  // namespace cc::test
