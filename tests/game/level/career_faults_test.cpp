// Faults a player could reach in the driving scenes, each played on the real scene files: the
// continue after a rewarded ad, progress from the tutorial, the music across scenes, the refuel
// offer and the repair control, the level course not in this build, the game mode left by free
// drive, and the countdown's display behind the win panel.
#include <gtest/gtest.h>

#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/ads/ads_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/vehicle/vehicle.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

// Plays whole scenes the way a player would: play opens one, clicks go through the UI service by
// object path, and shown and text read back what is on screen. Ads are answered by the scripted
// SDK, so a test decides when one loads or pays out.
struct CareerFaults : WorldFixture {
  gameControler& gc() { return *gameControler::Instance.get(); }
  ScriptedAdSdk& sdk() { return static_cast<ScriptedAdSdk&>(engine->service<AdsService>()->sdk()); }
  bool click(const std::string& path) {
    Object* o = find(path);
    EXPECT_NE(o, nullptr) << path;
    std::string why;
    // The null check comes first, so a wrong path fails the test with its name instead of
    // dereferencing a missing object; why then carries the UI's reason for a refused click.
    const bool done = o && engine->service<UiService>()->click(*o, why);
    EXPECT_TRUE(done) << path << ": " << why;
    return done;
  }
  bool shown(const std::string& path) {
    Object* o = find(path);
    return o && o->activeInHierarchy();
  }
  std::string text(const std::string& path) {
    Object* o = find(path);
    Text* t = o ? o->getComponent<Text>() : nullptr;
    // The "?" stands for a missing object or one without a Text, so a comparison with the expected
    // text fails instead of crashing.
    return t ? t->text : "?";
  }
  // Hiding the story is what starts the countdown, so it has to come before anything that reads or
  // sets the time left.
  void play(const std::string& scene, int level) {
    open(scene, level);
    frames(2);
    gc().hidegamestory();
    frames(2);
  }
  // Runs the countdown out and lets the loss freeze the level.
  void runOut() {
    gc().countdown.setLeft(0.5f);
    // With half a second left the loss comes in the first frames; the rest of the 40 must cover
    // the half second between the loss and the freeze. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    frames(40);
    ASSERT_TRUE(gc().gameOver);
    ASSERT_EQ(engine->clock().timeScale, 0);
  }
  // Brings a rewarded ad to the loaded state, without which an offer fails at once. The order is
  // fixed: initialize, answer the initialization, then report the ad as loaded, with a frame after
  // each answer for the game to take it up.
  void adsReady() {
    MobAdsNetwork* ads = MobAdsNetwork::instance.get();
    ASSERT_NE(ads, nullptr);
    ads->InitializeAds();
    ASSERT_EQ(sdk().next("init"), "");
    frames(1);
    ASSERT_EQ(sdk().next("rewarded.loaded"), "");
    frames(1);
  }
  // Counts in the open scene and among the objects kept across scene loads, because a duplicate
  // would show up as one in each.
  int musicObjects() {
    int n = 0;
    engine->scene().forEachObject([&](Object& o) { n += o.name() == "bgSound"; });
    engine->scenes().kept().forEachObject([&](Object& o) { n += o.name() == "bgSound"; });
    return n;
  }
};

// The parameter is the name of the scene the loss and the continue are played in.
struct ContinueFault : CareerFaults, ::testing::WithParamInterface<const char*> {};

TEST_P(ContinueFault, ContinueAfterTheAdResumesTheLostLevelOnce) {
  {
    play(GetParam(), 2);
    runOut();
    adsReady();
    click("Canvas/PopUps/GameOver/Box/Revive");
    ASSERT_EQ(sdk().next("rewarded.earnedReward"), "");
    frames(1);
    ASSERT_TRUE(shown("Canvas/PopUps/RewardGranted"));
    click("Canvas/PopUps/RewardGranted/Box/Continue");
    frames(1);
    EXPECT_FALSE(shown("Canvas/PopUps/RewardGranted"));
    EXPECT_FALSE(shown("Canvas/PopUps/GameOver")) << "the loss panel stays over the level";
    EXPECT_EQ(engine->clock().timeScale, 1);
    EXPECT_FALSE(gc().gameOver);
    EXPECT_TRUE(gc().countdown.running());
    // The level was lost with under half a second left, so 29 seconds or more can only have come
    // from the continue.
    EXPECT_GE(gc().countdown.left(), 29.0f);
    EXPECT_TRUE(gc().TruckScipt->canControl());
    const float left = gc().countdown.left();
    frames(60);
    EXPECT_LT(gc().countdown.left(), left) << "the countdown goes on";
    EXPECT_FALSE(gc().gameOver);

    // Once per level: the second loss offers no continue.
    runOut();
    EXPECT_FALSE(shown("Canvas/PopUps/GameOver/Box/Revive"));
    // The number of SDK calls before and after shows that a second request never gets as far as
    // the SDK, even when the hidden button is bypassed.
    const auto shows = sdk().calls().size();
    gc().showRewarded();
    EXPECT_EQ(sdk().calls().size(), shows);
    // Calling the continue directly must not revive the level either: the loss and its panel stay.
    gc().continueAfterReward();
    EXPECT_TRUE(gc().gameOver);
    EXPECT_TRUE(shown("Canvas/PopUps/GameOver"));
  }
}

INSTANTIATE_TEST_SUITE_P(DrivingScenes, ContinueFault, ::testing::Values("driving", "tutorial", "free_drive"));

TEST_F(CareerFaults, OnlyACareerWinRaisesLevel) {
  struct Case {
    const char* scene;
    int levelAfter;
  };
  for (const Case& k : {Case{"tutorial", 1}, Case{"free_drive", 1}, Case{"driving", 2}}) {
    // Each case starts again from level 1 as the highest unlocked one, so the career win gives 2
    // and the other two scenes leave 1.
    store().setInt("Level", 1);
    play(k.scene, 1);
    // gameWinFunc does nothing unless this flag is set first.
    gc().gameWin = true;
    gc().gameWinFunc();
    EXPECT_EQ(store().getInt("Level"), k.levelAfter) << k.scene;
  }
}

TEST_F(CareerFaults, OneMusicObjectPlaysTheLevelsTrackAfterTheFrontEnd) {
  // Scene 0 brings its own music object, which outlives the load of the driving scene that
  // follows.
  ASSERT_EQ(engine->scenes().loadNow(0), "");
  frames(3);
  ASSERT_EQ(musicObjects(), 1);
  play("driving", 1);
  frames(2);
  EXPECT_EQ(musicObjects(), 1) << "the front end's music and the level's own copy both play";
  AudioSource* music = gc().bgAudio.get();
  ASSERT_NE(music, nullptr);
  // One object is not enough: it must also have changed from the front end's clip to the level's.
  EXPECT_EQ(music->clip, gc().playerData.gamePlaySound);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(CareerFaults, StartedWithoutTheFrontEndTheLevelMakesItsMusicObject) {
  play("driving", 1);
  frames(2);
  // No earlier scene has left a music object to take over here, so the level has to supply the one
  // it plays.
  EXPECT_EQ(musicObjects(), 1);
  ASSERT_NE(gc().bgAudio.get(), nullptr);
  EXPECT_TRUE(gc().bgAudio->isPlaying());
}

TEST_F(CareerFaults, TheRefuelOfferOpensOnALowGaugeAndRepairIsOnTheHud) {
  play("driving", 3);
  const float full = gc().countdown.full();
  // 30 percent of the full time is still too much for the offer and 19 percent is low enough, so
  // the limit lies between the two.
  gc().countdown.setLeft(0.3f * full);
  frames(2);
  EXPECT_FALSE(shown("Canvas/FuelWatchAd"));
  gc().countdown.setLeft(0.19f * full);
  frames(1);
  ASSERT_TRUE(shown("Canvas/FuelWatchAd")) << "the rewarded refuel is never offered";
  EXPECT_EQ(engine->clock().timeScale, 0);
  // One panel at a time: the pause waits for the offer's answer (its resume would let time run
  // under the open offer).
  click("Canvas/Extras/PauseBtn");
  EXPECT_FALSE(gc().gamePause);
  EXPECT_FALSE(gc().popUpActive(PopUp::Pause));
  adsReady();
  click("Canvas/FuelWatchAd/Box/Watch");
  ASSERT_EQ(sdk().next("rewarded.earnedReward"), "");
  frames(1);
  EXPECT_FALSE(shown("Canvas/FuelWatchAd"));
  EXPECT_EQ(engine->clock().timeScale, 1);
  // The refuel fills the countdown to its full time; the tolerance leaves room for the frame that
  // has run since.
  EXPECT_NEAR(gc().countdown.left(), full, 0.1f);
  // Once per level.
  gc().countdown.setLeft(0.1f * full);
  frames(2);
  EXPECT_FALSE(shown("Canvas/FuelWatchAd"));

  VehicleController& truck = *gc().TruckScipt.get();
  // The damage is set on the vehicle itself, so it has to exist before the next line dereferences
  // it.
  ASSERT_NE(truck.vehicle(), nullptr);
  truck.vehicle()->setDamage(0.6f);
  click("Canvas/Extras/RepairBtn");
  frames(3);
  EXPECT_EQ(truck.damage(), 0);
}

TEST_F(CareerFaults, LevelCoursePlaySaysComingSoonWhileItsSceneIsMissing) {
  const int modes = engine->scenes().indexOf("mode_selection");
  ASSERT_EQ(engine->scenes().loadNow(modes), "");
  frames(2);
  click("Canvas/LevelMode");
  click("Canvas/PlayBtn");
  frames(2);
  std::string text;
  // The course scene is the one listed right after the mode selection. read returns an error text,
  // empty on success, so the test follows whichever state the scene files are in.
  const bool courseAuthored = engine->scenes().source()->read(engine->scenes().sceneList()[static_cast<std::size_t>(modes + 1)], text).empty();
  if (courseAuthored) {
    EXPECT_EQ(engine->scenes().activeIndex(), modes + 1);
  } else {
    EXPECT_TRUE(shown("Canvas/SoonPopup")) << "Play did nothing a player could see";
    EXPECT_EQ(engine->scenes().activeIndex(), modes);
  }
}

// The game manager outlives scene loads, so a mode set by one scene would carry into the next
// unless each scene sets its own.
TEST_F(CareerFaults, EnteringAScenesetsItsGameMode) {
  GameManager& gm = GameManager::Instance();
  play("free_drive", 1);
  EXPECT_EQ(gm.gameMode, 1);
  play("driving", 2);
  EXPECT_EQ(gm.gameMode, 0) << "the career keeps the free mode's rules";
  // The mode decides what a resume does: in the career it runs the countdown again, in free mode
  // it leaves it stopped.
  gc().pauseGame1();
  gc().resumeGame();
  EXPECT_TRUE(gc().countdown.running()) << "the career's countdown resumes after a pause";
  // Puts the free mode back by hand, as if free drive had just been left, so that the tutorial has
  // something to overwrite.
  gm.gameMode = 1;
  play("tutorial", 1);
  EXPECT_EQ(gm.gameMode, 0);
}

TEST_F(CareerFaults, TheCountdownShowsZeroBehindTheWinPanel) {
  play("driving", 1);
  gc().gameWin = true;
  gc().gameWinFunc();
  // The win does not stop the countdown. 300 frames carry it from 2 seconds to zero or below,
  // while the display must stop at 00:00 and show no negative time.
  gc().countdown.setLeft(2.0f);
  frames(300);
  EXPECT_LE(gc().countdown.left(), 0) << "the countdown's rules stay";
  EXPECT_EQ(text("Canvas/Hud/Time"), "00:00");
}

}  // namespace
}  // namespace cc::test
