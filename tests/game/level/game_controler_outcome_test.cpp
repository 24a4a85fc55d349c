/*
 * Drives the level controller through the ways a level can end or be interrupted: win, loss,
 * pause, restart, next level, menu and rewarded offer. Tests open a level, call the controller as
 * the buttons and the game would, and then read the pop-up shown, the stored values, the time
 * scale and the sounds started. popUpShown gives the panel's index: 0 for a win, 2 for a loss, 3
 * for a pause, 4 for a win on the last level and -1 for none. The store and the game manager keep
 * their values when a level is opened again, so loops over cases reset what they depend on. The
 * last test runs the same controller in a small scene built from JSON.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/audio_service.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_manager.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace cc::test {
namespace {

// win and lose set the outcome's flag before calling its function, because the controller looks at
// the flag: gameWinFunc without gameWin has no effect.
struct LevelOutcomeTest : LevelFixture {
  void win() {
    gc().gameWin = true;
    gc().gameWinFunc();
  }
  void lose() {
    gc().gameOver = true;
    gc().gameOverFunc();
  }
};

TEST_F(LevelOutcomeTest, WinUnlocksOnlyFromTheHighestUnlockedLevelAndPicksThePanel) {
  struct Case {
    int unlocked, played, unlockedAfter, panel;
  };
  // Level 3 played with 3 unlocked opens 4, while replaying level 1 leaves 3. Level 5 is the last,
  // so the stored value stays at 5 and panel 4 replaces panel 0.
  const Case cases[] = {{3, 3, 4, 0}, {3, 1, 3, 0}, {5, 5, 5, 4}, {1, 1, 2, 0}};
  store().setInt("vibSetting", 1);
  for (const auto& k : cases) {
    GameManager::reset();  // no rating prompt in the way
    store().setInt("Level", k.unlocked);
    openLevel(k.played);
    gc().hidegamestory();
    // Read after the level is open, so that the difference counts the win's vibration alone.
    const int vibrations = engine->platform().vibrationCount();
    win();
    EXPECT_EQ(store().getInt("Level"), k.unlockedAfter) << k.unlocked << "/" << k.played;
    EXPECT_EQ(popUpShown(), k.panel) << k.unlocked << "/" << k.played;
    EXPECT_FALSE(active("Canvas/PopUps/Unlock"));
    EXPECT_TRUE(GameManager::Instance().hideController);
    EXPECT_TRUE(engine->service<AudioService>()->paused());
    EXPECT_EQ(engine->platform().vibrationCount(), vibrations + 1);
  }
}

TEST_F(LevelOutcomeTest, WinIgnoredWhilePausedAfterALossOrWithoutTheFlag) {
  openLevel(2);
  gc().gameWinFunc();  // gameWin not set
  EXPECT_EQ(popUpShown(), -1);
  gc().pauseGame1();
  win();
  EXPECT_EQ(popUpShown(), 3);
  // The win ignored during the pause left its flag set. It is cleared here so that the following
  // loss is not taken for one after a win, which would be ignored.
  gc().gameWin = false;
  gc().resumeGame();
  lose();
  win();
  EXPECT_EQ(popUpShown(), 2);
  // None of the three refused wins may pay its reward.
  EXPECT_EQ(store().getInt("coinsCounter"), 0);
}

TEST_F(LevelOutcomeTest, CountUpRunsOneStepPerFrameWhileTheCoinsArriveAtOnce) {
  // The reward is 80 coins: 500 becomes 580, while a balance of 99000 takes no more. The count on
  // the panel runs to 80 in both cases.
  for (int balance : {500, 99000}) {
    store().setInt("coinsCounter", balance);
    openLevel(2);
    win();
    // Checked before any frame runs: the coins are stored by the win itself and do not wait for
    // the count on the panel.
    EXPECT_EQ(store().getInt("coinsCounter"), balance == 500 ? 580 : 99000);
    std::vector<int> shown;
    // The limit of 100 frames ends the loop if the score never reaches 80; the comparison with 1
    // to 80 then fails.
    for (int i = 0; i < 100 && gc().score < 80; ++i) {
      frames(1);
      shown.push_back(std::stoi(text("Canvas/PopUps/LevelComplete/Reward")));
      EXPECT_EQ(text("Canvas/PopUps/LastLevelComplete/Reward"), text("Canvas/PopUps/LevelComplete/Reward"));
    }
    std::vector<int> expected(80);
    for (int i = 0; i < 80; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(shown, expected);
    // A few more frames show that the count stops at the reward and does not run past it.
    frames(5);
    EXPECT_EQ(gc().score, 80);
  }
}

TEST_F(LevelOutcomeTest, RatingPromptFromTheThirdWinUntilAnsweredAndAgainThreeWinsAfterARefusal) {
  struct Case {
    const char* name;
    int refuseOnWin;  // 0: never answered
    std::vector<int> promptedOn;
  };
  // Left unanswered, the prompt returns with every win from the third on. A refusal on the third
  // starts the count again, so the next prompt comes on the sixth.
  const Case cases[] = {
      {"unanswered", 0, {3, 4, 5, 6}},
      {"refused on the third", 3, {3, 6}},
  };
  for (const auto& k : cases) {
    // Two places hold the prompt's state: the manager counts the wins and the store keeps the
    // answer, so both are cleared for each case.
    GameManager::reset();
    store().setInt("rate", 0);
    std::vector<int> prompted;
    for (int w = 1; w <= 6; ++w) {
      openLevel(2);
      win();
      if (gc().popUpActive(PopUp::RateUs)) prompted.push_back(w);
      // Wins are numbered from 1, so a refuseOnWin of 0 never matches and the prompt stays
      // unanswered.
      if (w == k.refuseOnWin) {
        gc().notRate();
        EXPECT_FALSE(gc().popUpActive(PopUp::RateUs));
      }
    }
    EXPECT_EQ(prompted, k.promptedOn) << k.name;
  }
  // Rating: never again, and the store page opens.
  GameManager::reset();
  for (int w = 1; w <= 3; ++w) {
    openLevel(2);
    win();
  }
  ASSERT_TRUE(gc().popUpActive(PopUp::RateUs));
  gc().rateUs();
  EXPECT_EQ(store().getInt("rate"), 2);
  EXPECT_EQ(engine->platform().lastUrl(), "market://details?id=com.cargochase.game");
  // Four wins are one more than a prompt needs, so a count that merely started again would be
  // caught.
  for (int w = 1; w <= 4; ++w) {
    openLevel(2);
    win();
    EXPECT_FALSE(gc().popUpActive(PopUp::RateUs));
  }
}

TEST_F(LevelOutcomeTest, LosingWindowFocusPausesARunningLevelOnly) {
  openLevel(2);
  // The story is still up and the countdown has not started, so the lost focus finds no running
  // level.
  engine->platform().notifyFocus(false);
  frames(2);
  EXPECT_FALSE(gc().gamePause) << "the countdown has not started: nothing to pause";
  engine->platform().notifyFocus(true);
  gc().hidegamestory();
  frames(2);
  engine->platform().notifyFocus(false);
  frames(2);
  EXPECT_TRUE(gc().gamePause);
  EXPECT_EQ(popUpShown(), 3);
  EXPECT_EQ(timeScale(), 0);
  engine->platform().notifyFocus(true);
  frames(2);
  EXPECT_TRUE(gc().gamePause) << "coming back keeps the pause panel until the player resumes";
}

TEST_F(LevelOutcomeTest, PauseBeforeTheCountdownThenResumeInCareerStartsIt) {
  openLevel(2);
  ASSERT_FALSE(gc().countdown.running());
  gc().pauseGame1();
  EXPECT_TRUE(gc().gamePause);
  EXPECT_EQ(popUpShown(), 3);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(engine->service<AudioService>()->paused());
  gc().pauseGame1();  // already paused: nothing
  gc().resumeGame();
  EXPECT_FALSE(gc().gamePause);
  EXPECT_EQ(popUpShown(), -1);
  EXPECT_TRUE(gc().countdown.running());
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(GameManager::Instance().hideController);
  // running() only reports a state; the time left has to fall as well to show that the countdown
  // moves.
  const float before = gc().countdown.left();
  frames(10);
  EXPECT_LT(gc().countdown.left(), before);
}

TEST_F(LevelOutcomeTest, PauseInFreeModeLeavesTheCountdownStoppedAfterResume) {
  GameManager::Instance().gameMode = 1;
  openLevel(2);
  gc().hidegamestory();
  frames(5);
  gc().pauseGame1();
  gc().resumeGame();
  EXPECT_FALSE(gc().countdown.running());
  // The value is held over 30 frames to show that the time really stands still and is not just
  // reported as stopped.
  const float held = gc().countdown.left();
  frames(30);
  EXPECT_FLOAT_EQ(gc().countdown.left(), held);
}

TEST_F(LevelOutcomeTest, LossShowsThePanelAtOnceAndFreezesTimeHalfASecondLater) {
  openLevel(2);
  gc().hidegamestory();
  frames(2);
  // Sounds are compared with the count before the loss, since starts gives a running total.
  const std::size_t fails = starts("fail_jingle");
  lose();
  EXPECT_EQ(popUpShown(), 2);
  EXPECT_EQ(store().getInt("levelRestarted"), 2);
  EXPECT_FALSE(gc().countdown.running());
  EXPECT_EQ(timeScale(), 1);
  // The two waits, 0.45 and then 0.1 seconds, lie on either side of the half second: time still
  // runs after the first and is frozen after the second.
  seconds(0.45f);
  EXPECT_EQ(timeScale(), 1);
  seconds(0.1f);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(starts("fail_jingle"), fails + 1);
  // A loss reported again repeats its steps; one after the win or while paused is ignored.
  gc().gameOverFunc();
  frames(1);
  EXPECT_EQ(starts("fail_jingle"), fails + 2);
}

TEST_F(LevelOutcomeTest, SetGameOverWaitsTwoSecondsOfScaledTime) {
  openLevel(2);
  gc().gameOver = true;
  gc().setGameOver();
  // Three seconds pass with time frozen, longer than the delay itself, and no panel appears. The
  // 2.05 seconds after that count in full, which shows that the wait follows the scaled clock.
  engine->setTimeScale(0);
  seconds(3);
  EXPECT_EQ(popUpShown(), -1);
  engine->setTimeScale(1);
  seconds(2.05f);
  EXPECT_EQ(popUpShown(), 2);
}

TEST_F(LevelOutcomeTest, NextLevelAfterTheLargestStoredLevelStaysThere) {
  openLevel(2);
  win();
  // One more than the largest int cannot be represented, so the next level has to stay at the
  // stored value instead of adding to it.
  store().setInt("currentLevel", std::numeric_limits<int>::max());
  gc().nextLevel();
  EXPECT_EQ(store().getInt("currentLevel"), std::numeric_limits<int>::max()) << "no wrap to the lowest int";
}

TEST_F(LevelOutcomeTest, NextLevelPressedTwiceLoadsOnce) {
  openLevel(2);
  win();
  const std::size_t clicks = starts("button_click");
  gc().nextLevel();
  gc().nextLevel();
  // The level goes from 2 to 3 and not to 4: the second press must not advance it again.
  EXPECT_EQ(store().getInt("currentLevel"), 3);
  // A Ref turns false once its object is destroyed, so the old controller's Ref shows that the
  // scene was really replaced. The load happens in the next frame, not inside nextLevel.
  Ref<gameControler> old = gameControler::Instance;
  frames(1);
  EXPECT_FALSE(old) << "the scene was loaded again";
  EXPECT_EQ(engine->scenes().activeIndex(), sceneNumber);
  EXPECT_TRUE(active("Levels/Level3"));
  EXPECT_EQ(store().getInt("currentLevel"), 3);
  EXPECT_EQ(timeScale(), 1);
  frames(1);
  // Both presses make their click, though only the first one loads.
  EXPECT_GE(starts("button_click"), clicks + 2);
}

TEST_F(LevelOutcomeTest, RestartLoadsTheSameLevelAgain) {
  openLevel(4);
  lose();
  // Waits past the half second after which a loss freezes time, so that the restart begins from a
  // time scale of 0 and has to set it back to 1.
  seconds(1);
  ASSERT_EQ(timeScale(), 0);
  gc().restart();
  EXPECT_EQ(timeScale(), 1);
  frames(2);
  EXPECT_TRUE(active("Levels/Level4"));
  EXPECT_FALSE(gc().gameOver);
  EXPECT_EQ(store().getInt("currentLevel"), 4);
}

TEST_F(LevelOutcomeTest, MenuFromTheFrozenLossPanelStillReachesTheMenu) {
  openLevel(2);
  lose();
  seconds(1);
  ASSERT_EQ(timeScale(), 0);
  gc().menuBtn();
  EXPECT_TRUE(gc().menuPressed);
  EXPECT_TRUE(gc().popUpActive(PopUp::Loading));
  // Leaving for the menu takes precedence: a loss reported now must not schedule its ad over the
  // loading panel.
  gc().gameOverFunc();  // a loss after the menu is ignored
  EXPECT_FALSE(gc().isInvoking("showLossAd"));
  // The loss had frozen time before the button was pressed, so a delay that stayed on the frozen
  // clock would never end and the menu would not load.
  seconds(4.2f);
  EXPECT_EQ(engine->scenes().activeIndex(), 0) << engine->log().entries().back().text;
}

TEST_F(LevelOutcomeTest, RewardedOfferShowsTheGrantedOrFailedPanel) {
  openLevel(2);
  lose();
  gc().showRewarded();  // no ad loaded: failure at once
  EXPECT_TRUE(gc().popUpActive(PopUp::RewardFailed));
  gc().hideFailPopup();
  EXPECT_FALSE(gc().popUpActive(PopUp::RewardFailed));
  MobAdsNetwork* ads = MobAdsNetwork::instance.get();
  ASSERT_NE(ads, nullptr);
  // The same offer again, now with an ad loaded: initialization and load are answered first, and
  // the reward only after showRewarded has asked for it.
  ads->InitializeAds();
  ASSERT_EQ(sdk().next("init"), "");
  frames(1);
  ASSERT_EQ(sdk().next("rewarded.loaded"), "");
  frames(1);
  gc().showRewarded();
  ASSERT_EQ(sdk().next("rewarded.earnedReward"), "");
  frames(1);
  EXPECT_TRUE(gc().popUpActive(PopUp::RewardGranted));
  EXPECT_FALSE(gc().popUpActive(PopUp::RewardFailed));
}

// A mode scene: the controller with its pop-ups and a level table's times, and no truck, fuel,
// police or level objects.
constexpr const char* kModeScene = R"({"objects": [
  {"name": "PopUps", "children": [
    {"name": "P0", "active": false}, {"name": "P1", "active": false}, {"name": "P2", "active": false},
    {"name": "P3", "active": false}, {"name": "P4", "active": false}, {"name": "P5", "active": false},
    {"name": "P6", "active": false}, {"name": "P7", "active": false}, {"name": "P8", "active": false}]},
  {"name": "Time", "components": [{"type": "Text"}]},
  {"name": "btnSound", "components": [{"type": "AudioSource", "clip": "button_click", "playOnAwake": false}]},
  {"name": "GameController", "components": [{"type": "gameControler", "progressKey": "ClimbLevel", "sceneGameMode": 0,
    "levelTime": [40, 50, 60], "timetxt": "Time",
    "popUps": ["PopUps/P0", "PopUps/P1", "PopUps/P2", "PopUps/P3", "PopUps/P4", "PopUps/P5", "PopUps/P6", "PopUps/P7", "PopUps/P8"]}]}
]})";

// Builds its scene from the JSON text and switches to it directly, since no scene file or scene
// list entry exists for it. The level number is stored first, because the controller reads it when
// the scene starts.
struct ModeSceneTest : LevelOutcomeTest {
  void openMode(int level) {
    store().setInt("currentLevel", level);
    std::string err;
    auto scene = engine->scenes().source()->build(*engine, "mode", 99, kModeScene, err);
    ASSERT_NE(scene, nullptr) << err;
    engine->scenes().switchTo(std::move(scene));
    frames(1);
  }
};

TEST_F(ModeSceneTest, TheControllerRunsAModeWithoutTruckAndRaisesOnlyItsKey) {
  store().setInt("Level", 4);
  // Marks the place in the log so that the check below covers only what this scene writes: a
  // controller without a truck must run without logging an error.
  const auto firstLine = engine->log().nextIndex();
  openMode(1);  // "ClimbLevel" 0 reads as 1
  gc().hidegamestory();
  seconds(2);
  EXPECT_TRUE(gc().countdown.running());
  // Level 1 takes the first entry of levelTime, 40 seconds, and two of them have passed.
  EXPECT_EQ(text("Time"), "00:38");
  win();
  EXPECT_EQ(store().getInt("ClimbLevel"), 2);
  EXPECT_EQ(store().getInt("Level"), 4) << "the career's key is the career's alone";
  EXPECT_EQ(popUpShown(), 0);
  for (const auto& line : engine->log().since(firstLine)) EXPECT_NE(line.level, LogLevel::Error) << line.text;

  // The key holds 2 while level 3 is played, so the two do not match and nothing is unlocked. The
  // scene has three level times, which makes 3 the last level and gives panel 4.
  openMode(3);
  win();
  EXPECT_EQ(store().getInt("ClimbLevel"), 2) << "an older level unlocks nothing";
  EXPECT_EQ(popUpShown(), 4) << "the mode's last level";

  // A stored level beyond the table is brought down to the last one, 7 to 3, and the log says so.
  openMode(7);
  EXPECT_EQ(gc().levelNumber(), 3);
  EXPECT_TRUE(engine->log().contains("gameControler: level 7 is beyond the 3 levels of this scene; playing level 3"));
  gc().hidegamestory();
  // Running out of time must reach the loss panel here as well, with no truck to stop; half a
  // second left is low enough for the loss to come within two frames.
  gc().countdown.setLeft(0.5f);
  frames(2);
  EXPECT_TRUE(gc().gameOver);
  EXPECT_EQ(popUpShown(), 2);
}

}  // namespace
}  // namespace cc::test
