/*
 * Covers the smaller parts around the menu, each with its own fixture: the quality choice, the
 * music kept across scenes, the countdown, the modes hub, the ad test panel, the rewarded-ad
 * loader and the leaderboard. The tests mostly open a scene, tap or call a component by name, and
 * read the result from the store, the platform, the renderer, the log or the recorded ad calls.
 * restart() stands for a new process on the same stored keys, and adEvent() plays the ad network's
 * answers in the order a test needs.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_service.hpp"
#include "game/ads/leader_board_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/bg_sound_controller.hpp"
#include "game/frontend/quality_setting.hpp"
#include "game/frontend/time_handler.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace cc::test {
namespace {

struct FrontendQuality : FrontendFixture {
  // Uses activeSelf, so the tick can be read while the settings panel around it is closed.
  bool tick(int i) { return engine->find("Canvas/SoundSetting/Quality" + std::to_string(i) + "/Tick")->activeSelf(); }
};

TEST_F(FrontendQuality, FirstStartPicksTheOptionFromTheMemorySize) {
  struct Case { int mb; int option; };
  // These are the two sides of each edge: up to 3072 MB gives option 0, 3073 to 6144 gives option
  // 1, and 6145 or more gives option 2.
  for (Case c : {Case{3072, 0}, Case{3073, 1}, Case{6144, 1}, Case{6145, 2}}) {
    SCOPED_TRACE(c.mb);
    memory = std::make_shared<MemoryStore>();
    restart();
    // This has to stand between the two calls: the restart sets up a new run, and open(0) is where
    // the memory size is read.
    engine->platform().setMemoryMbOverride(c.mb);
    open(0);
    EXPECT_EQ(store().getInt("qualityPrefs"), 1);
    EXPECT_EQ(store().getInt("qualitySettings"), c.option);
    // The platform's levels lie one above the options, so option 0 is level 1 (Low) and option 1
    // is level 2 (Medium).
    EXPECT_EQ(engine->platform().qualityLevel(), c.option + 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tick(i), i == c.option) << i;
  }
}

// Low chosen on a big machine (High by its memory), then a restart: Low again, and no shadows
// drawn, neither in the run that chose it nor after the restart.
TEST_F(FrontendQuality, TheChosenOptionIsStoredAndAppliedToTheRenderer) {
  auto shadows = [&] {
    // The frame lets a newly chosen level reach the renderer before its flag is read.
    frames(1);
    return engine->service<RenderService>()->shadows;
  };
  engine->platform().setMemoryMbOverride(8192);
  open(0);
  EXPECT_TRUE(tick(2));
  EXPECT_TRUE(shadows());
  call("Quality", "QualitySetting", "SetQuality", 0);
  EXPECT_TRUE(tick(0));
  EXPECT_FALSE(tick(2));
  EXPECT_EQ(engine->platform().qualityLevels()[static_cast<std::size_t>(engine->platform().qualityLevel())], "Low");
  EXPECT_FALSE(shadows()) << "Low draws shadows";
  EXPECT_EQ(store().getInt("qualitySettings"), 0);
  restart();
  engine->platform().setMemoryMbOverride(8192);  // memory no longer matters
  open(0);
  EXPECT_TRUE(tick(0));
  EXPECT_FALSE(tick(2));
  EXPECT_FALSE(shadows()) << "the restart went back to the memory's choice";
  call("Quality", "QualitySetting", "SetQuality", 1);
  EXPECT_TRUE(shadows()) << "Medium";

  // A start that skips the menu (a level from the command line) applies the stored choice too.
  restart();
  EXPECT_TRUE(QualitySetting::applyStored(*engine));
  // Opens the garage and not the menu, so the level checked next comes from applyStored() and the
  // 1 stored above, not from the menu's own opening.
  open(1);
  EXPECT_EQ(engine->platform().qualityLevels()[static_cast<std::size_t>(engine->platform().qualityLevel())], "Medium");
  memory = std::make_shared<MemoryStore>();
  restart();
  EXPECT_FALSE(QualitySetting::applyStored(*engine)) << "nothing chosen yet";
}

// A stored option the list does not have (2147483647 once overflowed) falls back to the memory's.
TEST_F(FrontendQuality, AnOutOfRangeStoredOptionFallsBackToTheMemorysChoice) {
  // The valid options are 0 to 2, so 3 and -1 are the nearest misses and the other two are the
  // ends of int. The smallest int is written as a subtraction because 2147483648 does not fit an
  // int.
  for (int stored : {2147483647, -2147483647 - 1, 3, -1}) {
    SCOPED_TRACE(stored);
    memory = std::make_shared<MemoryStore>();
    // A first start leaves qualityPrefs at 1, so with it set the opening looks at the stored
    // option instead of picking one as for a new player.
    memory->setInt("qualityPrefs", 1);
    memory->setInt("qualitySettings", stored);
    restart();
    engine->platform().setMemoryMbOverride(4096);
    open(0);
    // 4096 MB lies between 3073 and 6144, which gives option 1 and so level 2.
    EXPECT_EQ(engine->platform().qualityLevel(), 2);
    EXPECT_TRUE(tick(1));
  }
  // Runs on the menu left open by the last round, whose stored option was -1. That the -1 is still
  // there afterwards also shows that the fallback applies an option without storing it.
  for (int impossible : {2147483647, 3, -1}) {
    call("Quality", "QualitySetting", "SetQuality", impossible);
    EXPECT_EQ(engine->platform().qualityLevel(), 2) << "an impossible button changes nothing";
    EXPECT_TRUE(tick(1)) << impossible;
    EXPECT_EQ(store().getInt("qualitySettings"), -1) << impossible;  // the last damaged value, untouched
  }
}

struct FrontendMusic : FrontendFixture {
  // Counts in the current scene and among the objects kept across scene changes, since the
  // surviving music object and a new scene's copy need not be in the same place.
  int bgSoundObjects() {
    int n = 0;
    engine->scene().forEachObject([&](Object& o) { n += o.name() == "bgSound"; });
    engine->scenes().kept().forEachObject([&](Object& o) { n += o.name() == "bgSound"; });
    return n;
  }
};

TEST_F(FrontendMusic, TheFirstMusicObjectSurvivesSceneChangesWithoutRestarting) {
  store().setInt("Privacy", 2);
  open(0);
  BgSoundController* first = BgSoundController::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(starts("music_menu"), 1u);
  ASSERT_TRUE(click("Canvas/PlayBox/GarageBtn"));
  for (int i = 0; i < 30 && sceneNumber() != 1; ++i) frames(1);
  ASSERT_EQ(sceneNumber(), 1);
  // The garage brings its own bgSound; one more frame gives that copy time to go before the count.
  frames(1);
  EXPECT_EQ(bgSoundObjects(), 1) << "the garage's copy removed itself";
  EXPECT_EQ(BgSoundController::Instance(), first);
  EXPECT_TRUE(first->object().getComponent<AudioSource>()->isPlaying());
  ASSERT_TRUE(click("Canvas/BackBtn"));
  frames(2);
  ASSERT_EQ(sceneNumber(), 0);
  EXPECT_EQ(bgSoundObjects(), 1);
  // The count covers the whole run, so 1 after two scene changes means the first start is still
  // the one playing.
  EXPECT_EQ(starts("music_menu"), 1u) << "the music was never restarted";
  EXPECT_TRUE(first->object().getComponent<AudioSource>()->isPlaying());
}

struct FrontendCountdown : FrontendFixture {};

TEST_F(FrontendCountdown, RunsFiftySecondsFromTheDefaultsAndHoldsAtTimeScaleZero) {
  auto& timer = engine->scene().createObject("Timer").addComponent<TimeHandler>();
  frames(5);
  EXPECT_EQ(timer.f_Seconds, 50.0f) << "idle while the gate is closed";
  GameManager::Instance().b_IsTimeEnable = true;
  // The checks stand half a second before and half a second after the 50 s mark, so small errors
  // from adding up many steps cannot decide them.
  seconds(49.5f, 0.02f);
  EXPECT_TRUE(GameManager::Instance().b_IsTimeEnable);
  seconds(1.0f, 0.02f);
  EXPECT_FALSE(GameManager::Instance().b_IsTimeEnable);
  EXPECT_EQ(timer.f_Seconds, 0.0f);
  EXPECT_LT(timer.f_Miliseconds, 1.0f);

  // The run above has used up the time and closed the gate, so all three values are put back by
  // hand.
  timer.f_Seconds = 50;
  timer.f_Miliseconds = 0;
  GameManager::Instance().b_IsTimeEnable = true;
  engine->setTimeScale(0);
  // The values are read after one frame at scale 0, and the 200 frames that follow must not move
  // either of them.
  frames(1);
  float s = timer.f_Seconds, ms = timer.f_Miliseconds;
  frames(200);
  EXPECT_EQ(timer.f_Seconds, s);
  EXPECT_EQ(timer.f_Miliseconds, ms);
  EXPECT_TRUE(GameManager::Instance().b_IsTimeEnable);
}

struct FrontendModesHub : FrontendFixture {};

TEST_F(FrontendModesHub, AModeNotInThisBuildSaysSoAndStaysOnTheHub) {
  std::vector<std::string> list = engine->scenes().sceneList();
  // The place in the list is the scene number. The entry is renamed and not removed, so the others
  // keep their numbers and Mode7 still leads to scene 7 below.
  list[9] = "no_such_mode";  // the climb course's scene file is not in this build
  engine->scenes().setSceneList(list);
  open(5);
  EXPECT_FALSE(active("Canvas/SoonPopup"));
  ASSERT_TRUE(click("Canvas/Mode9"));
  // Leaves time for a delayed scene change, which would otherwise go unseen by the next check.
  seconds(1);
  EXPECT_EQ(sceneNumber(), 5);
  EXPECT_TRUE(active("Canvas/SoonPopup"));
  ASSERT_TRUE(click("Canvas/SoonPopup/OkBtn"));
  EXPECT_FALSE(active("Canvas/SoonPopup"));

  ASSERT_TRUE(click("Canvas/Mode7"));  // the mode selection is there
  seconds(2);
  EXPECT_EQ(sceneNumber(), 7);
}

struct FrontendAdTestPanel : FrontendFixture {};

TEST_F(FrontendAdTestPanel, OpensOnlyWithTheOptionAndCountsRewards) {
  open(5);
  EXPECT_FALSE(active("Canvas/AdTestBtn"));
  // Without the option, even a direct call asking for the panel must leave it closed.
  call("Hub", "modesHub", "showAdTestPanel", 1);
  EXPECT_FALSE(active("Canvas/AdTestPanel"));

  // The first restart option turns the ad test panel on, and its button now appears on the hub.
  restart({true});
  menuWithAds();
  open(5);
  ASSERT_TRUE(click("Canvas/AdTestBtn"));
  ASSERT_TRUE(active("Canvas/AdTestPanel"));
  const std::string p = "Canvas/AdTestPanel/";
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(click(p + "RewardedBtn"));
    adEvent("rewarded.earnedReward");
    adEvent("rewarded.closed");
    // Each shown ad is used up, so the next tap needs a newly loaded one; leaving this event out
    // is what makes the later tap count as a failure.
    adEvent("rewarded.loaded");
    EXPECT_EQ(text(p + "SuccessCount"), std::to_string(i));
  }
  // Only the labels go back to 0. The three rewards stay in the counter behind them, so the next
  // one shows 4 and not 1.
  ASSERT_TRUE(click(p + "InitBtn"));
  EXPECT_EQ(text(p + "SuccessCount"), "0");
  EXPECT_EQ(text(p + "FailCount"), "0");
  ASSERT_TRUE(click(p + "RewardedBtn"));
  adEvent("rewarded.earnedReward");
  EXPECT_EQ(text(p + "SuccessCount"), "4") << "the counter carries on from before the reset";
  adEvent("rewarded.closed");
  ASSERT_TRUE(click(p + "RewardedBtn"));  // the new ad has not loaded yet
  EXPECT_EQ(text(p + "FailCount"), "1");
  // Banners may already have been shown by now, so the check is on the increase and not on a fixed
  // count.
  std::size_t shows = adCalls("show", "banner");
  ASSERT_TRUE(click(p + "HideBannerBtn"));
  EXPECT_EQ(adCalls("hide", "banner"), 1u);
  ASSERT_TRUE(click(p + "ShowBannerBtn"));
  EXPECT_EQ(adCalls("show", "banner"), shows + 1);
  ASSERT_TRUE(click(p + "InterstitialBtn"));
  EXPECT_EQ(adCalls("show", "interstitial"), 1u);
}

struct FrontendRewardLoader : FrontendFixture {};

TEST_F(FrontendRewardLoader, OneLoadPerProcessSharedByLaterLoaders) {
  open(5);
  call("RewardLoader", "RewardedVideo", "ShowRewardedAd");
  EXPECT_TRUE(logged("Rewarded ad is not ready yet"));
  EXPECT_EQ(adCalls("create", "rewarded"), 0u) << "the load waits one second";
  // Just past the one second the loader waits before it creates and loads its ad.
  seconds(1.05f);
  ASSERT_EQ(adCalls("load", "rewarded"), 1u);
  const AdCall load = sdk().callsNamed("load").back();
  EXPECT_EQ(load.keywords, std::vector<std::string>{"game"});
  EXPECT_TRUE(load.extras.empty()) << "this loader adds no consent extra";
  adEvent("rewarded.loaded");
  EXPECT_TRUE(logged("RewardedAdLoaded event received"));

  open(5);  // a second loader
  // A second loader with the same one-second wait would have created its own ad by now, so a count
  // still at 1 proves that the first one is shared.
  seconds(1.5f);
  EXPECT_EQ(adCalls("create", "rewarded"), 1u);
  call("RewardLoader", "RewardedVideo", "ShowRewardedAd");
  EXPECT_EQ(adCalls("show", "rewarded"), 1u) << "it shows the first loader's ad";
  adEvent("rewarded.earnedReward");
  EXPECT_TRUE(logged("onSuccess: SS"));
  adEvent("rewarded.closed");
  EXPECT_TRUE(logged("RewardedAdClosed event received"));
  // The same text was logged by the first call above, so the log is emptied to make sure the line
  // comes from this one.
  engine->log().clear();
  call("RewardLoader", "RewardedVideo", "ShowRewardedAd");
  EXPECT_TRUE(logged("Rewarded ad is not ready yet")) << "never reloaded";

  restart();
  open(5);
  // The field decides the tag in the success line: left as the scene sets it, the line ends in SS,
  // and with Level it ends in LS.
  cmd({{"cmd", "set"}, {"path", "RewardLoader"}, {"component", "RewardedVideo"}, {"field", "activeScene"}, {"value", "Level"}});
  seconds(1.05f);
  adEvent("rewarded.loaded");
  call("RewardLoader", "RewardedVideo", "ShowRewardedAd");
  adEvent("rewarded.earnedReward");
  EXPECT_TRUE(logged("onSuccess: LS"));
}

struct FrontendLeaderboard : FrontendFixture {};

// Online the sign-in never answers (there is no games service behind it): the screen says so.
TEST_F(FrontendLeaderboard, OfflineShowsTheLoginFailedPanelOnlineTheNoticeSaysThereIsNoService) {
  store().setInt("Privacy", 2);
  store().setInt("coinsCounter", 340);
  // The second restart option is the state of the network: 0 is offline, and the 2 used further
  // down is online.
  restart({false, 0});
  open(0);
  // Opening the menu has copied the stored coins into this static, which is the score submitted at
  // the end of the test.
  EXPECT_EQ(LeaderBoardManager::highestGameScore, 340);
  ASSERT_TRUE(click("Canvas/PlayBox/LeaderboardBtn"));
  EXPECT_TRUE(active("Canvas/LoginFailed"));
  call("Leaderboard", "LeaderBoardManager", "LoginPlayServices");
  EXPECT_TRUE(active("Canvas/LoginFailed"));
  ASSERT_TRUE(click("Canvas/LoginFailed/CloseBtn"));
  EXPECT_FALSE(active("Canvas/LoginFailed"));

  restart({false, 2});
  open(0);
  // Taken after the opening, so that only lines written by the taps and calls below can change the
  // count.
  std::size_t lines = engine->log().entries().size();
  EXPECT_FALSE(active("Canvas/Notice/Panel"));
  ASSERT_TRUE(click("Canvas/PlayBox/LeaderboardBtn"));
  EXPECT_TRUE(active("Canvas/Notice/Panel"));
  EXPECT_EQ(text("Canvas/Notice/Panel/Label"), "No games service on this device: the leaderboard is not available");
  call("Leaderboard", "LeaderBoardManager", "Login");
  frames(2);
  EXPECT_FALSE(active("Canvas/LoginFailed"));
  EXPECT_EQ(engine->log().entries().size(), lines) << "no log line, no callback";
  // Not signed in: a submission writes nothing; signed in it names the board and the score.
  call("Leaderboard", "LeaderBoardManager", "SubmitScoreToGooglePlay");
  EXPECT_EQ(engine->log().entries().size(), lines);
  // Set by hand because the sign-in never completes here. With it set, LoginPlayServices goes on
  // to submit the 340 instead of signing in.
  LeaderBoardManager::IsLoginSucccessful = true;
  call("Leaderboard", "LeaderBoardManager", "LoginPlayServices");
  EXPECT_TRUE(logged("Calling CgkI_cargochase_coins : 340"));
  EXPECT_FALSE(logged("Success")) << "the submission's callback is never called";
  // Takes the panel away before closing it. Nothing is checked afterwards: the call only has to
  // return without a crash.
  cmd({{"cmd", "set"}, {"path", "Leaderboard"}, {"component", "LeaderBoardManager"}, {"field", "Panel_loginFailed"}, {"value", nullptr}});
  call("Leaderboard", "LeaderBoardManager", "ClosePanel_loginFailed");
}

}  // namespace
}  // namespace cc::test

namespace cc::test {
namespace {

struct FrontendHub : FrontendFixture {};

// Both taps reach their buttons, so click() returns true even for the ignored one, and the scene
// number tells which of them counted.
TEST_F(FrontendHub, ButtonsLoadTheirScenesAndBackReturnsToTheMenu) {
  open(5);
  ASSERT_TRUE(click("Canvas/Mode7"));
  ASSERT_TRUE(click("Canvas/Mode11"));  // within 0.3 s: ignored
  frames(1);
  EXPECT_EQ(sceneNumber(), 7);
  // The Mode7 tap has left the hub, so it is opened again before its back button can be tapped.
  open(5);
  ASSERT_TRUE(click("Canvas/BackBtn"));
  frames(1);
  EXPECT_EQ(sceneNumber(), 0);
}

}  // namespace
}  // namespace cc::test
