/*
 * Sends JSON requests straight to an Automation bound to a freshly built game engine and checks
 * the JSON replies. The state request reads the shared game records. The ad requests work only
 * with the scripted SDK: they are refused until it is installed, after which queued events take
 * effect on a later engine frame and recorded calls can be listed and cleared. The shared records
 * outlive a single engine, so they are reset around each test.
 */
#include "game/core/game_automation.hpp"

#include <gtest/gtest.h>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/automation/automation.hpp"
#include "engine/modules.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_manager.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc {
namespace {

struct GameAutomationTest : ::testing::Test {
  // Starts with the simulated SDK, so that the refusals can be seen before a test swaps in the
  // scripted one.
  static test::GameSetup simulatedAds() {
    test::GameSetup s;
    s.scriptedAds = false;
    return s;
  }
  // The comma expression resets the statics before the engine is built. Members are initialised in
  // declaration order, so the engine must stay above the automation that refers to it.
  std::unique_ptr<Engine> engine = (resetGameStatics(), test::makeGameEngine(simulatedAds()));
  Automation automation{*engine};
  GameAutomationTest() {
    addGameAutomation(automation, *engine);
  }
  // The body runs before the members are destroyed, so the statics are reset while the engine
  // still exists.
  ~GameAutomationTest() override { resetGameStatics(); }
  Json send(const Json& request) { return automation.handle(request); }
};

TEST_F(GameAutomationTest, StateAnswersBothSharedRecords) {
  GameManager::Instance().carNumber = 3;
  GameManager2::Instance().deadTargets = 2;
  Json s = send({{"cmd", "state"}});
  EXPECT_EQ(s["ok"], true);
  EXPECT_EQ(s["GameManager"]["carNumber"], 3);
  // Not set by this test, so 5 is the value a reset leaves behind.
  EXPECT_EQ(s["GameManager"]["pointScore"], 5);
  EXPECT_TRUE(s["GameManager"]["pointName"].is_null());
  EXPECT_EQ(s["GameManager2"]["deadTargets"], 2);
}

TEST_F(GameAutomationTest, AdsCallsAndNextDriveTheScriptedSdk) {
  Json refused = send({{"cmd", "ads.calls"}});
  EXPECT_EQ(refused["ok"], false);
  EXPECT_EQ(refused["error"], "ads.calls: the ad SDK in use is \"simulated\", not the scripted one");

  ASSERT_NE(engine->service<AdsService>(), nullptr) << "every engine has the advertising service";
  EXPECT_EQ(send({{"cmd", "ads.next"}, {"event", "init"}})["error"],
            "ads.next: the ad SDK in use is \"simulated\", not the scripted one");
  // Must come before InitializeAds(), so that the calls checked below reach the scripted SDK.
  engine->service<AdsService>()->setSdk(std::make_unique<ScriptedAdSdk>());

  auto& ads = engine->scene().createObject("Ads").addComponent<MobAdsNetwork>();
  ads.InterstitialIds = {"unit-0"};
  ads.bannerUsed = false;
  ads.InitializeAds();
  Json next = send({{"cmd", "ads.next"}, {"event", "init"}});
  EXPECT_EQ(next["ok"], true);
  EXPECT_EQ(next["queued"], 1);
  // The request only queues the event; the frame delivers it.
  engine->frame(1.0f / 60);
  EXPECT_TRUE(ads.initialized);
  EXPECT_EQ(send({{"cmd", "ads.next"}, {"event", "interstitial.failedToLoad"}, {"message", "No fill"}})["ok"], true);
  engine->frame(1.0f / 60);
  EXPECT_TRUE(engine->log().contains("HandleInterstitialFailedToLoad event received with message: No fill"));

  // The reply still holds the full list; the clearing shows only in the next request.
  Json calls = send({{"cmd", "ads.calls"}, {"clear", true}});
  ASSERT_EQ(calls["ok"], true);
  const Json& list = calls["calls"];
  ASSERT_GE(list.size(), 5u);
  EXPECT_EQ(list[0]["call"], "initialize");
  EXPECT_EQ(list[1], (Json{{"call", "iosPause"}, {"value", true}}));
  EXPECT_EQ(list[3]["call"], "load");
  EXPECT_EQ(list[3]["unit"], "unit-0");
  EXPECT_EQ(list[3]["keywords"], Json::array({"game"}));
  EXPECT_EQ(list[3]["extras"], (Json{{"npa", "1"}}));
  EXPECT_TRUE(send({{"cmd", "ads.calls"}})["calls"].empty()) << "cleared";

  struct Bad {
    Json request;
    const char* error;
  };
  const Bad bad[] = {
      {{{"cmd", "ads.next"}}, "missing field \"event\""},
      {{{"cmd", "ads.next"}, {"event", "banner.loaded"}}, "ads.next: no live banner ad"},
      {{{"cmd", "ads.next"}, {"event", "boom"}}, "ads.next: unknown ad event \"boom\" (expected init or <format>.<event>)"},
      {{{"cmd", "ads.next"}, {"event", "rewarded.loaded"}, {"message", 4}}, "field \"message\" must be a string"},
      {{{"cmd", "ads.calls"}, {"clear", "yes"}}, "field \"clear\" must be a bool"},
  };
  // A bad request comes back as a reply with ok false and a message.
  for (const auto& b : bad) {
    Json a = send(b.request);
    EXPECT_EQ(a["ok"], false) << b.request.dump();
    EXPECT_EQ(a["error"], b.error) << b.request.dump();
  }
}

}  // namespace
}  // namespace cc
