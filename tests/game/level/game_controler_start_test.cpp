/*
 * Loads the sample driving level through LevelFixture and checks the state the level controller
 * leaves after the first frame, then how the story panel, countdown, tutorial, sound, steering and
 * opening sequences behave as more frames run. A test that needs set-up to see a value writes it
 * to the store or to a shared singleton before openLevel, because set-up runs inside the load.
 * Closing the story with hidegamestory() is what starts the countdown, so the timing tests do that
 * first. References from gc() and at() belong to the loaded scene and are fetched again after a
 * reload.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace cc::test {
namespace {

using LevelStartTest = LevelFixture;

// Reads the Canvas component's enabled flag, which is separate from the object's active flag that
// active() reads: the controls are hidden through the first, the story panel through the second.
// The object at the path must carry a Canvas.
bool canvasOn(LevelFixture& f, const char* path) { return f.at(path).getComponent<Canvas>()->enabled(); }

TEST_F(LevelStartTest, SetUpActivatesTheLevelPlacesTheTruckAndResetsTheSharedState) {
  GameManager& gm = GameManager::Instance();
  // These values all differ from the ones expected below, so a reset that did not happen cannot
  // pass by chance: GameChances must go from 0 to 3 and pointScore from 9 to 5.
  gm.GameChances = 0;
  gm.pointScore = 9;
  gm.isTruckHit = true;
  gm.IsPowerOn = true;
  gm.checkPointCounter = 4;
  gm.countRates = 2;  // not a level field: kept
  GameManager2::Instance().deadTargets = 7;
  openLevel(2);
  gameControler& c = gc();
  EXPECT_EQ(c.gameLevels.size(), 5u);
  EXPECT_TRUE(active("Levels/Level2"));
  EXPECT_FALSE(active("Levels/Level1"));
  // full() and left() still agree after a frame has run, because the countdown stands still while
  // the story is up.
  EXPECT_FLOAT_EQ(c.countdown.full(), 150);
  EXPECT_FLOAT_EQ(c.countdown.left(), 150);
  EXPECT_EQ(text("Canvas/Hud/SpeedLimit"), "45.5");
  Object& truck = at("Vehicles/Truck");
  EXPECT_TRUE(truck.activeSelf());
  EXPECT_NEAR(truck.transform().position().x, 10, 1e-3);
  EXPECT_NEAR(truck.transform().position().z, 20, 1e-3);
  EXPECT_NEAR(truck.transform().eulerAngles().y, 90, 1e-2);
  EXPECT_NEAR(at("NavAgent").transform().position().z, 20, 1e-3);
  EXPECT_EQ(c.TruckScipt.get(), truck.getComponent<VehicleController>());
  EXPECT_EQ(at("MiniMap").getComponent<MiniMap>()->getTarget(), &truck);
  EXPECT_TRUE(active("Traffic/Environment0") && active("Traffic/Managers0") && active("Traffic/Spawners0"));
  EXPECT_FALSE(active("Traffic/Environment1"));
  EXPECT_EQ(gm.GameChances, 3);
  EXPECT_EQ(gm.pointScore, 5);
  EXPECT_FALSE(gm.isTruckHit);
  EXPECT_FALSE(gm.IsPowerOn);
  EXPECT_EQ(gm.checkPointCounter, 0);
  EXPECT_EQ(gm.countRates, 2);
  EXPECT_FLOAT_EQ(gm.timeStarter, 30);
  EXPECT_EQ(GameManager2::Instance().deadTargets, 0);
  EXPECT_EQ(engine->platform().targetFrameRate(), 60);
  EXPECT_EQ(store().getInt("tutorialWatched"), 1);
  EXPECT_EQ(store().getInt("rate"), 1);
  // First frame: the story is up, the controls hidden and the countdown stopped.
  EXPECT_TRUE(active("Canvas/Story"));
  EXPECT_FALSE(c.countdown.running());
  EXPECT_TRUE(gm.hideController);
  EXPECT_FALSE(canvasOn(*this, "Canvas/Controls"));
  EXPECT_TRUE(canvasOn(*this, "Canvas/Extras")) << "element 1 is not touched";
  EXPECT_FALSE(canvasOn(*this, "Canvas/Map"));
}

TEST_F(LevelStartTest, ALevelBeyondTheSceneIsPlayedAsItsLastWithOneLine) {
  openLevel(9);
  EXPECT_TRUE(engine->log().contains("gameControler: level 9 is beyond the 5 levels of this scene; playing level 5"));
  // levelNumber() gives the level that is really played, so asking for 9 yields 5.
  EXPECT_EQ(gc().levelNumber(), 5);
  EXPECT_TRUE(active("Levels/Level5"));
  EXPECT_TRUE(active("Vehicles/Truck"));
}

TEST_F(LevelStartTest, ALevelWithoutATimeIsReportedAndLeavesTheSetUpIncomplete) {
  // Written straight to the store instead of through openLevel, which would also put 1 into
  // "Level" where it reads 0.
  store().setInt("currentLevel", 0);
  reopen();
  EXPECT_TRUE(engine->log().contains("gameControler: level 0 has no level object or time (5 levels); the level is not set up"));
  EXPECT_FALSE(active("Vehicles/Truck"));
  frames(3);  // the frame loop still runs without a level
}

TEST_F(LevelStartTest, CountdownDisplayAndLossWhenOneSecondOrLessRemains) {
  struct Case {
    float timer;
    const char* shown;
    bool lost;
    int vibSetting;
  };
  // The one frame run per case takes 1/60 s off before the time is shown and judged. So 600
  // becomes about 599.98 and shows 09:59, and 1.01 becomes about 0.993, which is already within
  // the last second and loses the level.
  const Case cases[] = {
      {61.5f, "01:01", false, 1}, {600.0f, "09:59", false, 1}, {2.5f, "00:02", false, 1},
      {0.5f, "00:00", true, 1},   {0.5f, "00:00", true, 2},    {1.01f, "00:00", true, 1},
  };
  for (const auto& k : cases) {
    store().setInt("vibSetting", k.vibSetting);
    openLevel(3);
    // The story has to be closed before the time is set, or the countdown would not run in the
    // frame below. The vibration count is taken after closing, so it covers that frame alone.
    gc().hidegamestory();
    const int vibrations = engine->platform().vibrationCount();
    gc().countdown.setLeft(k.timer);
    frames(1);
    EXPECT_EQ(text("Canvas/Hud/Time"), k.shown) << k.timer;
    EXPECT_EQ(gc().gameOver, k.lost) << k.timer;
    EXPECT_FALSE(gc().timeOver);
    // A loss must show pop-up 2 and no other; several at once would make popUpShown() return -2.
    EXPECT_EQ(popUpShown(), k.lost ? 2 : -1) << k.timer;
    // The countdown's end vibrates, and so does the loss it reports.
    EXPECT_EQ(engine->platform().vibrationCount() - vibrations, k.lost && k.vibSetting == 1 ? 2 : 0) << k.timer;
    if (k.lost) {
      EXPECT_FALSE(gc().TruckScipt->canControl());
      EXPECT_FALSE(gc().countdown.running()) << "the loss stops the countdown";
    }
    Image* fuel = at("Canvas/Hud/Fuel").getComponent<Image>();
    // Level 3 lasts 180 s, so 61.5 s fills about 0.34 of the gauge. The case of 600 s exceeds the
    // full time and is capped at 1.
    EXPECT_NEAR(fuel->fillAmount, std::min(1.0f, gc().countdown.left() / 180.0f), 1e-4) << k.timer;
  }
}

TEST_F(LevelStartTest, ClosingTheStoryTwiceStartsTheCountdownOnceAndShowsTheTutorialOnceInLevelOne) {
  openLevel(1);
  gameControler& c = gc();
  const std::size_t clicks = starts("button_click");
  c.hidegamestory();
  EXPECT_TRUE(c.countdown.running());
  EXPECT_FALSE(active("Canvas/Story"));
  EXPECT_TRUE(canvasOn(*this, "Canvas/Controls"));
  EXPECT_TRUE(canvasOn(*this, "Canvas/Tutorial"));
  EXPECT_FALSE(c.TruckScipt->canControl()) << "held during the tutorial";
  EXPECT_EQ(store().getInt("tutorialWatched"), 2);
  // The click is counted after a frame has run, so a sound started during that frame is included.
  frames(1);
  EXPECT_EQ(starts("button_click"), clicks + 1);

  // Hiding the controls and setting the time to 50 undoes visible effects of the first close. If
  // the second close did its work again, the controls would come back or the time would change.
  c.hideControls();
  c.countdown.setLeft(50);
  c.hidegamestory();
  EXPECT_FLOAT_EQ(c.countdown.left(), 50);
  EXPECT_FALSE(canvasOn(*this, "Canvas/Controls")) << "the second close did nothing";
  frames(1);
  EXPECT_EQ(starts("button_click"), clicks + 1);

  // With the two frames already run, this reaches about 4.13 s after the first close, by which
  // time the tutorial must be gone and the truck released.
  seconds(4.1f);
  EXPECT_FALSE(canvasOn(*this, "Canvas/Tutorial"));
  EXPECT_TRUE(c.TruckScipt->canControl());

  // The reload keeps the engine and its store, so the first play is still on record.
  reopen();  // the second play of level 1 shows no tutorial
  gc().hidegamestory();
  EXPECT_FALSE(canvasOn(*this, "Canvas/Tutorial"));
  EXPECT_TRUE(gc().TruckScipt->canControl());
}

TEST_F(LevelStartTest, MusicAndEffectVolumes) {
  struct Case {
    float effects, music;
    float listener, musicVolume;
  };
  // With music at 1 the listener volume is 0.6 for effects at both 0 and 1; with music at 0 or 0.5
  // it equals the effects value. The music source has the stored music volume in all five cases.
  const Case cases[] = {{0, 1, 0.6f, 1}, {1, 1, 0.6f, 1}, {1, 0, 1, 0}, {0, 0, 0, 0}, {1, 0.5f, 1, 0.5f}};
  for (const auto& k : cases) {
    store().setFloat("Volume", k.effects);
    store().setFloat("bgVolume", k.music);
    openLevel(2);
    auto* audio = engine->service<AudioService>();
    EXPECT_FLOAT_EQ(audio->listenerVolume(), k.listener) << k.effects << " " << k.music;
    AudioSource* bg = at("bgSound").getComponent<AudioSource>();
    EXPECT_EQ(gc().bgAudio.get(), bg);
    EXPECT_FLOAT_EQ(bg->volume, k.musicVolume);
    // Without this flag the listener volume would scale the music too, and the 0.6 used at full
    // music would lower it as well.
    EXPECT_TRUE(bg->ignoreListenerVolume);
    EXPECT_EQ(bg->clip, "music_drive");
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_FALSE(audio->paused());
  }
}

TEST_F(LevelStartTest, LevelFiveHidesTheFirstTwoMapIcons) {
  // Level 5 goes first so that level 4 also proves the icons come back after a level that hid
  // them.
  for (int level : {5, 4}) {
    openLevel(level);
    EXPECT_EQ(at("MiniMap/Icon0").getComponent<MiniMapIcon>()->visible, level != 5);
    EXPECT_EQ(at("MiniMap/Icon1").getComponent<MiniMapIcon>()->visible, level != 5);
    EXPECT_TRUE(at("MiniMap/Icon2").getComponent<MiniMapIcon>()->visible);
  }
}

TEST_F(LevelStartTest, PointsShowTheCoinsInFreeModeAndTheLevelPointsInCareer) {
  store().setInt("coinsCounter", 640);
  for (int mode : {1, 0}) {
    GameManager::Instance().gameMode = mode;
    openLevel(2);
    // Set after openLevel so that set-up cannot overwrite it; the next frame brings it to the
    // display. The stored 640 coins must win in mode 1 and these 15 points in mode 0.
    GameManager::Instance().totalLevelPointScore = 15;
    frames(1);
    EXPECT_EQ(text("Canvas/Hud/Points"), mode == 1 ? "640" : "15");
  }
}

TEST_F(LevelStartTest, AgentIsSwitchedOnFiveSecondsAfterTheStart) {
  openLevel(2);
  Object& agent = at("NavAgent");
  // Switches off all components but the transform, so the final loop can tell that the delayed
  // call enabled them again.
  for (auto& comp : agent.components()) {
    if (comp.get() != &agent.transform()) comp->setEnabled(false);
  }
  // Counting the frame run by openLevel, the first check falls at about 4.82 s and the second at
  // about 5.12 s, on either side of the five seconds.
  seconds(4.8f);
  EXPECT_TRUE(gc().isInvoking("setAgentActive"));
  seconds(0.3f);
  EXPECT_FALSE(gc().isInvoking("setAgentActive"));
  for (auto& comp : agent.components()) EXPECT_TRUE(comp->enabled());
}

TEST_F(LevelStartTest, SteerControllerSwitchesSchemeAndSprites) {
  MobileControls::of(*engine).scheme = MobileControls::Scheme::SteeringWheel;  // chosen on the menu
  openLevel(2);
  EXPECT_EQ(at("Canvas/Controls/SteerButton").getComponent<Image>()->sprite, "ui/panel") << "the level opens showing the chosen scheme";
  EXPECT_EQ(at("Canvas/Controls/TouchButton").getComponent<Image>()->sprite, "ui/circle");
  // Scheme 1 is chosen first so that choosing 2 has to change both sprites, which the opening
  // scheme had already set to the expected ones.
  gc().setSteerController(1);
  gc().setSteerController(2);
  EXPECT_EQ(store().getInt("controllerType"), 2);
  EXPECT_EQ(at("Canvas/Controls/SteerButton").getComponent<Image>()->sprite, "ui/panel");
  EXPECT_EQ(at("Canvas/Controls/TouchButton").getComponent<Image>()->sprite, "ui/circle");
  gc().setSteerController(1);
  EXPECT_EQ(store().getInt("controllerType"), 1);
  EXPECT_EQ(at("Canvas/Controls/SteerButton").getComponent<Image>()->sprite, "ui/frame");
  EXPECT_EQ(at("Canvas/Controls/TouchButton").getComponent<Image>()->sprite, "ui/button");
  // The third scheme: tilt, with neither of the other two chosen.
  gc().setSteerController(3);
  EXPECT_EQ(store().getInt("controllerType"), 3);
  EXPECT_EQ(MobileControls::of(*engine).scheme, MobileControls::Scheme::Tilt);
  // The unchosen look is "ui/frame" for the steer button and "ui/circle" for the touch button, so
  // tilt shows both of these together.
  EXPECT_EQ(at("Canvas/Controls/SteerButton").getComponent<Image>()->sprite, "ui/frame");
  EXPECT_EQ(at("Canvas/Controls/TouchButton").getComponent<Image>()->sprite, "ui/circle");
}

TEST_F(LevelStartTest, OpeningCountdownAndIntroSequenceRunOnScaledTime) {
  openLevel(2);
  gc().beginCounting();
  EXPECT_EQ(text("Canvas/Hud/Count"), "3");
  seconds(1.35f);
  EXPECT_EQ(text("Canvas/Hud/Count"), "2");
  // At scale 0 the frames still run but add no scaled time. The 1.35 s before and 2.7 s after make
  // 4.05 s, enough to reach GO, while the 3 s between count for nothing.
  engine->setTimeScale(0);
  seconds(3);
  EXPECT_EQ(text("Canvas/Hud/Count"), "2") << "held while time is frozen";
  engine->setTimeScale(1);
  seconds(2.7f);
  EXPECT_EQ(text("Canvas/Hud/Count"), "GO");

  // PlayerCam is off during the sequence and back by 14.1 s. The countdown starts within the
  // following second, with no hidegamestory() call from the test.
  gc().beginPlayAnimation();
  EXPECT_FALSE(active("PlayerCam"));
  seconds(14.1f);
  EXPECT_TRUE(active("PlayerCam"));
  EXPECT_FALSE(gc().countdown.running());
  seconds(1);
  EXPECT_TRUE(gc().countdown.running()) << "the sequence closes the story panel";
  EXPECT_FALSE(gc().playAnim);
}

}  // namespace
}  // namespace cc::test
