/*
 * Checks how ad events travel from an SDK to the game: a raised event waits in a queue, and its
 * handler runs when the queue is delivered, by engine.frame or by a direct deliverEvents call. The
 * first tests use ScriptedAdSdk, where nothing happens until the test raises it. The SimulatedTest
 * cases use SimulatedAdSdk, which answers loads after a delay, so they step the engine to let time
 * pass. Journal turns what the handlers receive into text, so that order and messages can be
 * compared at once.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/ads/simulated_ad_sdk.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"

namespace cc {
namespace {

constexpr float kFrame = 1.0f / 60;

// Writes down the events of one ad, and the thread on which the last of them arrived. The handlers
// capture this, so a journal must stay in place for as long as events can still be delivered to
// it.
struct Journal {
  std::vector<std::string> events;
  std::thread::id thread;
  void attach(Ad& ad) {
    for (AdEvent e : {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening, AdEvent::Closed, AdEvent::LeftApplication,
                      AdEvent::FailedToShow, AdEvent::EarnedReward}) {
      ad.handler(e) = [this, e](Ad&, const AdEventArgs& a) {
        // The message is added only when there is one: "loaded" stands alone, while a failed load
        // reads "failedToLoad:No fill."
        events.push_back(std::string(adEventName(e)) + (a.message.empty() ? "" : ":" + a.message));
        thread = std::this_thread::get_id();
      };
    }
  }
};

TEST(AdSdkTest, EventsRaisedOnAnotherThreadReachTheHandlersOnTheMainThreadAtTheNextFrame) {
  Engine engine;
  auto& ads = engine.addService(std::make_unique<AdsService>(engine, std::make_unique<ScriptedAdSdk>()));
  auto ad = ads.sdk().createInterstitial("unit-a");
  Journal j;
  j.attach(*ad);
  ad->load(AdRequest::Builder().addKeyword("game").build());
  std::thread worker([&] { ads.sdk().raise(*ad, AdEvent::Loaded); });
  // Joining first means that the event has surely been raised, so an empty journal shows that it
  // is queued and not merely late.
  worker.join();
  EXPECT_TRUE(j.events.empty()) << "nothing runs on the SDK's thread";
  // The ad's own state waits for delivery as well, so code on the main thread never sees it change
  // in the middle of a frame.
  EXPECT_FALSE(ad->isLoaded());
  engine.frame(kFrame);
  ASSERT_EQ(j.events, std::vector<std::string>{"loaded"});
  EXPECT_EQ(j.thread, std::this_thread::get_id());
  EXPECT_TRUE(ad->isLoaded());
}

TEST(AdSdkTest, DestroyedAdsAndDetachedHandlersReceiveNothing) {
  ScriptedAdSdk sdk;
  auto a = sdk.createRewarded("r");
  auto b = sdk.createRewarded("r");
  Journal ja, jb;
  ja.attach(*a);
  jb.attach(*b);
  sdk.raise(*a, AdEvent::Loaded);
  sdk.raise(*b, AdEvent::Loaded);
  // Both events are already queued here, so the ads have to be looked at again on delivery and not
  // just when an event is raised.
  a->destroy();
  b->detachHandlers();
  sdk.deliverEvents();
  EXPECT_TRUE(ja.events.empty());
  EXPECT_TRUE(jb.events.empty());
  EXPECT_TRUE(b->isLoaded()) << "the state still follows the SDK";
  EXPECT_EQ(sdk.latest(AdFormat::Rewarded), b);
}

TEST(AdSdkTest, AHandlerMayDetachItselfAndEventsItRaisesWaitForTheNextDelivery) {
  ScriptedAdSdk sdk;
  auto ad = sdk.createRewarded("r");
  int calls = 0;
  ad->onFailedToShow = [&](Ad& self, const AdEventArgs&) {
    ++calls;
    // The lambda still uses its captured sdk after this call, so delivery must keep the running
    // handler alive even though the ad has let go of it.
    self.detachHandlers();
    sdk.raise(self, AdEvent::FailedToShow);
  };
  sdk.raise(*ad, AdEvent::FailedToShow);
  sdk.deliverEvents();
  EXPECT_EQ(calls, 1);
  // The event raised inside the handler stays queued for the next round, so a handler that keeps
  // raising events cannot trap deliverEvents in a loop. The second delivery finds no handler, and
  // calls stays at 1.
  EXPECT_EQ(sdk.queuedEvents(), 1u);
  sdk.deliverEvents();
  EXPECT_EQ(calls, 1);
}

TEST(AdSdkTest, ScriptedSdkRecordsEveryCallAndRaisesWhatTheTestDecides) {
  ScriptedAdSdk sdk;
  bool done = false;
  sdk.setMediationConsent("m1", "userConsent", true);
  sdk.initialize([&](const AdInitStatus&) { done = true; });
  auto banner = sdk.createBanner("b", AdSize::SmartBanner, AdPosition::Top);
  banner->load(AdRequest::Builder().addKeyword("game").addExtra("npa", "1").build());
  banner->show();
  banner->hide();
  // next takes "format.event", or "init", and returns an empty text when the event was accepted,
  // otherwise the reason. Accepted events still need deliverEvents below before their effects
  // show.
  EXPECT_EQ(sdk.next("init"), "");
  EXPECT_EQ(sdk.next("banner.loaded"), "");
  EXPECT_EQ(sdk.next("rewarded.loaded"), "no live rewarded ad");
  EXPECT_EQ(sdk.next("banner.explode"), "unknown ad event \"explode\"");
  EXPECT_EQ(sdk.next("video.loaded"), "unknown ad format \"video\"");
  sdk.deliverEvents();
  EXPECT_TRUE(done);
  EXPECT_TRUE(sdk.initialized());
  EXPECT_TRUE(banner->isLoaded());
  EXPECT_FALSE(banner->visibleNow()) << "hidden last";
  Json calls = sdk.callsJson();
  // The six are consent, initialize, create, load, show and hide, in call order; the next calls
  // are the test's own and are not recorded.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0], (Json{{"call", "consent"}, {"network", "m1"}, {"flag", "userConsent"}, {"value", true}}));
  EXPECT_EQ(calls[1]["call"], "initialize");
  EXPECT_EQ(calls[3]["keywords"], Json::array({"game"}));
  EXPECT_EQ(calls[3]["extras"], (Json{{"npa", "1"}}));
  EXPECT_EQ(calls[5]["call"], "hide");
  EXPECT_TRUE(sdk.consentFlags().at("m1.userConsent"));
}

// Runs an AdsService with its default, simulated SDK. The members depend on their order: the
// service is added to the engine above it, and sim refers into that service.
struct SimulatedTest : ::testing::Test {
  Engine engine;
  AdsService* ads = &engine.addService(std::make_unique<AdsService>(engine));
  SimulatedAdSdk& sim = *ads->simulated();
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 0.1 s gives 6 frames.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.frame(kFrame);
  }
};

TEST_F(SimulatedTest, InitAndLoadsCompleteAfterTheirDelayInRealTimeEvenWithTimeFrozen) {
  sim.settings().noFillRate = 0;
  // Game time stands still from here on, so the delays can only run out if they are counted in
  // real time.
  engine.setTimeScale(0);
  bool done = false;
  sim.initialize([&](const AdInitStatus&) { done = true; });
  run(sim.settings().initDelay * 0.5f);
  EXPECT_FALSE(done);
  run(sim.settings().initDelay);
  EXPECT_TRUE(done);
  auto ad = sim.createInterstitial("i");
  ad->load({});
  run(sim.settings().loadDelay + 0.1f);
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(SimulatedTest, FillFailsAtItsRateAndEveryLoadFailsOffline) {
  // A rate of 1 makes every load fail for lack of fill, and 0 rules that out, which takes chance
  // out of the test.
  sim.settings().noFillRate = 1;
  Journal j;
  auto ad = sim.createRewarded("r");
  j.attach(*ad);
  ad->load({});
  run(1);
  engine.platform().setReachability(0);
  // With the fill failure ruled out, the second error can come only from being offline.
  sim.settings().noFillRate = 0;
  ad->load({});
  run(1);
  EXPECT_EQ(j.events, (std::vector<std::string>{"failedToLoad:No fill.", "failedToLoad:Network error: the device is offline."}));
  engine.platform().setReachability(2);
  ad->load({});
  ad->load({});  // the newer load answers, once
  run(1);
  EXPECT_EQ(j.events.back(), "loaded");
  EXPECT_EQ(j.events.size(), 3u);
}

TEST_F(SimulatedTest, RewardedOverlayGrantsTheRewardWhenItsTimerEndsNotWhenClosedEarlier) {
  sim.settings().noFillRate = 0;
  for (bool waitForReward : {true, false}) {
    Journal j;
    auto ad = sim.createRewarded("r");
    j.attach(*ad);
    ad->load({});
    run(1);
    ad->show();
    run(0.1f);
    EXPECT_TRUE(sim.overlayVisible());
    EXPECT_EQ(sim.overlayFormat(), AdFormat::Rewarded);
    EXPECT_GT(sim.overlaySecondsLeft(), 4.0f);
    // The overlay has already run for 0.1 s, so waiting the full rewardSeconds passes its end. The
    // other case closes it after about 1.1 s, with more than 4 s shown as left at the start.
    run(waitForReward ? sim.settings().rewardSeconds : 1.0f);
    sim.closeOverlay();
    run(0.1f);
    EXPECT_FALSE(sim.overlayVisible());
    if (waitForReward) {
      EXPECT_EQ(j.events, (std::vector<std::string>{"loaded", "opening", "earnedReward", "closed"}));
    } else {
      EXPECT_EQ(j.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
    }
    // Shown again without a new load, so it must fail in both cases, whether or not the reward was
    // earned.
    ad->show();
    run(0.1f);
    EXPECT_EQ(j.events.back(), "failedToShow:The ad is not ready to be shown.") << "a shown ad is used up";
  }
}

TEST_F(SimulatedTest, BannerIsDrawnOnlyOnceLoadedAndAskedToShow) {
  sim.settings().noFillRate = 0;
  auto banner = sim.createBanner("b", AdSize::SmartBanner, AdPosition::Top);
  banner->load({});
  run(1);
  EXPECT_EQ(sim.visibleBanner(), nullptr) << "loaded but never asked to show";
  banner->show();
  // No frame is run between these calls and checks: show, hide and destroy change the visible
  // banner at once.
  EXPECT_EQ(sim.visibleBanner(), banner.get());
  banner->hide();
  EXPECT_EQ(sim.visibleBanner(), nullptr);
  banner->show();
  banner->destroy();
  EXPECT_EQ(sim.visibleBanner(), nullptr);
}

}  // namespace
}  // namespace cc
