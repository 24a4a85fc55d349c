/*
 * Plays the stealth scene with the real game modules and checks how a level ends: lost when the
 * prisoner gets out of the gate, won when the player reaches him. open() stores the level, loads
 * the scene and normally closes the story so that play begins. The tests then run frames until the
 * controller reports an outcome, and wait further for the delayed loss or pop-up. The last test
 * checks what differs between levels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/core/engine.hpp"
#include "engine/modules.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_manager.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/stealth/flee_route.hpp"
#include "game/modes/stealth/prisoner_patroling.hpp"
#include "game/modes/stealth/stealth_director.hpp"
#include "game/world/autopilot.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc::test {
namespace {

// This is the number loadNow() takes, so it must follow any change in the order of the scene list.
constexpr int kStealthScene = 12;

class StealthModeTest : public ::testing::Test, public GameFixture {
 protected:
  // With started false the story stays up, which lets the autopilot test begin from the opening
  // state of the level.
  void open(int level, bool started = true) {
    engine->store().setInt("currentLevel", level);
    ASSERT_EQ(engine->scenes().loadNow(kStealthScene), "");
    frames(1);
    if (!started) return;
    gc().hidegamestory();
    frames(1);
  }
  // Rounds up at 60 frames to the second, so a fraction of a frame still runs a whole one.
  void advance(double s) { frames(static_cast<int>(std::ceil(s * 60))); }
  gameControler& gc() { return *gameControler::Instance.get(); }
  StealthDirector& director() { return *StealthDirector::Instance.get(); }
  Object& obj(const char* path) { return *engine->find(path); }
  bool lossShown() { return engine->store().getInt("levelRestarted") == 2; }

};

TEST_F(StealthModeTest, APrisonerNobodyChasesRunsHisRouteOutOfTheGateAndTheLevelIsLostSixSecondsLater) {
  open(1);
  auto& run = *obj("Prisoner").getComponent<fleeRoute>();
  // Stops in the very frame that ends the game, so the waits below are measured from there. The
  // limit of 3600 frames keeps a prisoner who never gets out from hanging the test.
  for (int i = 0; i < 60 * 60 && !gc().gameOver; ++i) frames(1);
  ASSERT_TRUE(gc().gameOver);
  EXPECT_EQ(run.nextPoint(), static_cast<int>(run.route.size()) - 1);
  EXPECT_GT(obj("Prisoner").transform().position().z, 31);
  EXPECT_TRUE(obj("Gate/Alarm").activeSelf());
  // 5.9 s and then 0.2 s more put the two checks on either side of the six seconds.
  advance(5.9);
  EXPECT_FALSE(lossShown());
  advance(0.2);
  EXPECT_TRUE(lossShown());
  EXPECT_FALSE(gc().gameWin);
}

TEST_F(StealthModeTest, ReachingThePrisonerWinsAndHisEscapeAfterwardsChangesNothing) {
  open(1);
  // Gives the prisoner time to start running, so that the catch has to stop a flight already under
  // way.
  advance(4);
  Object& prisoner = obj("Prisoner");
  ASSERT_TRUE(prisoner.getComponent<fleeRoute>()->fleeing());
  Object* player = gc().gamePlayer.get();
  ASSERT_TRUE(player);
  const Vec3 p = prisoner.transform().position();
  // Puts the player 0.8 m beside the prisoner along x and keeps the player's own height; one frame
  // is then enough for the catch to be noticed.
  player->transform().setPosition({p.x + 0.8f, player->transform().position().y, p.z});
  frames(1);
  EXPECT_TRUE(director().caught());
  EXPECT_TRUE(gc().gameWin);
  EXPECT_TRUE(prisoner.getComponent<fleeRoute>()->stopped());
  // The gate hears of an escape now and stays quiet.
  dispatchContact(obj("Gate"), ContactEvent::TriggerEnter, [&] {
    // The prisoner is given as object, root and body alike, so the gate finds him whichever of the
    // three it looks at.
    Contact c;
    c.other = &prisoner;
    c.otherRoot = &prisoner;
    c.otherBody = &prisoner;
    return c;
  }());
  EXPECT_FALSE(gc().gameOver);
  EXPECT_FALSE(obj("Gate/Alarm").activeSelf());
  advance(3.1);
  EXPECT_TRUE(gc().popUpActive(PopUp::LevelComplete) || gc().popUpActive(PopUp::LastLevelComplete));
}

TEST_F(StealthModeTest, TheAutopilotRidesTheBoardToThePrisonerOnLevelOne) {
  // Starting from a stored 1 makes the 2 expected at the end proof that the win moved the progress
  // on.
  engine->store().setInt("StealthLevel", 1);
  open(1, false);
  setAutopilot(*engine, true);
  Object* board = gc().gamePlayer.get();
  ASSERT_NE(board, nullptr);
  // A copy of the position, so the distance ridden can be measured after the board has moved.
  const Vec3 start = board->transform().position();
  // Ends on a win, a loss or after 5400 frames; the assertion below then tells a win from the
  // other two.
  for (int i = 0; i < 90 * 60 && !gc().gameWin && !gc().gameOver; ++i) frames(1);
  ASSERT_TRUE(gc().gameWin) << "prisoner still " << director().prisonerDistance() << " m away";
  EXPECT_TRUE(director().caught());
  EXPECT_FALSE(gc().gameOver);
  EXPECT_GT((board->transform().position() - start).length(), 10) << "the board itself rode there";
  // Allows half a metre beyond the catch distance, as the distance is read after the winning frame
  // has finished.
  EXPECT_LE(director().prisonerDistance(), director().catchDistance + 0.5f);
  EXPECT_EQ(GameManager::Instance().GameChances, 0) << "no crash on the way";
  advance(3.1);
  EXPECT_TRUE(gc().popUpActive(PopUp::LevelComplete) || gc().popUpActive(PopUp::LastLevelComplete));
  EXPECT_EQ(engine->store().getInt("StealthLevel"), 2);
}

TEST_F(StealthModeTest, TheLevelTableSetsRouteCompanionGuardsAndCars) {
  open(3);
  EXPECT_EQ(director().levelNumber(), 3);
  EXPECT_TRUE(obj("Companion").activeSelf());
  // Guard2 on and Guard3 off shows that level 3 switches on part of the guards in the scene.
  EXPECT_TRUE(obj("Guards/Guard2").activeSelf());
  EXPECT_FALSE(obj("Guards/Guard3").activeSelf());
  const auto& route = obj("Prisoner").getComponent<fleeRoute>()->route;
  ASSERT_EQ(route.size(), 4u);
  EXPECT_FLOAT_EQ(route[0].x, -24);
  // The guards walk their rounds.
  auto& guard = *obj("Guards/Guard1").getComponent<prisonerPatroling>();
  const Vec3 before = obj("Guards/Guard1").transform().position();
  advance(3);
  // The distance is a straight line between two moments, so a guard who turns at a point within
  // the 3 s scores less than he walked.
  EXPECT_GT((obj("Guards/Guard1").transform().position() - before).length(), 2);
  EXPECT_NE(guard.destPoint, guard.lastPoint);

  // Level 1 is opened after level 3 to show that the companion does not carry over.
  open(1);
  EXPECT_FALSE(obj("Companion").activeSelf());
}

}  // namespace
}  // namespace cc::test
