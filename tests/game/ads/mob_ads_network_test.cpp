/*
 * Runs MobAdsNetwork inside a real Engine whose AdsService holds a ScriptedAdSdk, so a test
 * decides when the SDK answers and then reads back the calls it received. A test usually builds
 * the component with make(), brings it to the initialised state, and feeds SDK events through
 * next(), which also runs a frame so the component can react. Results are read from the SDK's call
 * list, the engine log and the component's own fields. The component keeps static state (instance,
 * rewardedAd) that outlives an engine, so it is reset around each test.
 */
#include "game/ads/mob_ads_network.hpp"

#include <gtest/gtest.h>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"

namespace cc {
namespace {

constexpr float kFrame = 1.0f / 60;

// Fixture with one engine, its scripted SDK and the component under test. Both pointers are
// borrowed: the engine's service owns the SDK and a scene object owns the component, so neither
// may be used after the engine is gone.
struct MobAdsNetworkTest : ::testing::Test {
  Engine engine;
  ScriptedAdSdk* sdk = nullptr;
  // Null until make() has run; initialise() uses it, so make() comes first.
  MobAdsNetwork* ads = nullptr;

  MobAdsNetworkTest() {
    // Static state could still refer to an object of an earlier test's engine, and a new component
    // would then take itself for a later copy and destroy itself.
    MobAdsNetwork::reset();
    MobAdsNetwork::registerType(engine.registry());
    auto s = std::make_unique<ScriptedAdSdk>();
    // Taken before the move below, after which `s` no longer holds the SDK.
    sdk = s.get();
    engine.addService(std::make_unique<AdsService>(engine, std::move(s)));
    // RateUs is tested through the recorded URL, so nothing needs to be opened on the machine that
    // runs the tests.
    engine.platform().setLaunchUrls(false);
  }
  // The destructor body runs before the members are destroyed, so the static state is dropped
  // while the engine is still alive.
  ~MobAdsNetworkTest() override { MobAdsNetwork::reset(); }

  MobAdsNetwork& make(std::vector<std::string> units = {"i0", "i1", "i2"}, std::string package = "com.cargo.chase") {
    Object& o = engine.scene().createObject("AdManager");
    // Inactive while the fields are filled in, so that what the component does on activation
    // already sees the given units and package name.
    o.setActive(false);
    auto& m = o.addComponent<MobAdsNetwork>();
    m.InterstitialIds = std::move(units);
    m.PackageName = std::move(package);
    o.setActive(true);
    ads = &m;
    return m;
  }
  void run(float seconds) {
    // The added half rounds to the nearest frame: 4.1 s gives about 246.5, cut to 246 frames.
    // Without it, a quotient just under 246 would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.frame(kFrame);
  }
  void next(const char* event, std::string message = {}) {
    // next() returns an empty string when the event could be delivered, otherwise an error text. A
    // failed ASSERT leaves only this helper, so the calling test goes on.
    ASSERT_EQ(sdk->next(event, std::move(message)), "");
    engine.frame(kFrame);
  }
  // Online, initialised, with the three initial loads made.
  void initialise() {
    ads->InitializeAds();
    next("init");
    ASSERT_TRUE(ads->initialized);
  }
  // Units in the order they were loaded, repeats included, which is what the rotation tests
  // compare.
  std::vector<std::string> loadedUnits(const char* format) const {
    std::vector<std::string> out;
    for (const auto& c : sdk->callsNamed("load")) {
      if (c.format == format) out.push_back(c.unit);
    }
    return out;
  }
  // Counts the recorded calls of one name. A null format matches calls of any format, as for
  // "initialize", which belongs to no ad format.
  std::size_t count(const char* call, const char* format = nullptr) const {
    std::size_t n = 0;
    for (const auto& c : sdk->callsNamed(call)) n += (!format || c.format == format);
    return n;
  }
};

TEST_F(MobAdsNetworkTest, FirstCopySurvivesSceneLoadsAndLaterCopiesDestroyThemselvesAtOnce) {
  MobAdsNetwork& first = make();
  EXPECT_EQ(MobAdsNetwork::instance.get(), &first);
  EXPECT_EQ(&first.object().scene(), &engine.scenes().kept());
  engine.scenes().switchTo(std::make_unique<Scene>(engine, "next", 3));
  Object& again = engine.scene().createObject("AdManager");
  // Must be taken before the component is added: adding it destroys the object, after which
  // `again` dangles and only the Ref can tell that it is gone.
  Ref<Object> copy = &again;
  again.addComponent<MobAdsNetwork>();
  EXPECT_FALSE(copy) << "destroyed immediately, not at the end of the frame";
  EXPECT_EQ(MobAdsNetwork::instance.get(), &first);
  EXPECT_EQ(engine.find("AdManager"), &first.object());
}

TEST_F(MobAdsNetworkTest, StartReportsThePackageName) {
  make({"i0"}, "");
  engine.frame(kFrame);
  EXPECT_TRUE(engine.log().contains("Enter a valid package name in inspector view!"));
  EXPECT_EQ(engine.log().entries().back().level, LogLevel::Error);
  // The first copy survives the scene switch below, so without this reset the second one would
  // destroy itself and never report its name.
  MobAdsNetwork::reset();
  engine.scenes().switchTo(std::make_unique<Scene>(engine, "next", 3));
  make({"i0"}, "com.cargo.chase");
  engine.frame(kFrame);
  EXPECT_TRUE(engine.log().contains("Package Name IS :com.cargo.chase"));
}

// The retry clock runs over three waits: 1 s, 4.1 s and 5.1 s. The first retry falls due at 5 s
// and finds the device offline; the one it schedules falls due at about 10 s and finds it online.
TEST_F(MobAdsNetworkTest, OfflineInitialisationRetriesEveryFiveRealSecondsWithOneRetryPending) {
  make();
  engine.platform().setReachability(0);
  engine.setTimeScale(0);  // the retry waits in real time
  ads->InitializeAds();
  ads->InitializeAds();
  ads->InitializeAds();
  EXPECT_TRUE(ads->initializedCalled);
  run(1);
  EXPECT_EQ(engine.scheduler().pendingRoutines(), 1u) << "the extra calls ended at once";
  // Ends at 5.1 s, just past the first retry. The flag staying set shows that a new wait has
  // begun.
  run(4.1f);
  EXPECT_EQ(count("initialize"), 0u) << "still offline: the retry schedules the next one";
  EXPECT_TRUE(ads->initializedCalled);
  engine.platform().setReachability(1);
  // Ends at 10.2 s, past the second retry, which now asks the SDK to initialise and clears
  // initializedCalled.
  run(5.1f);
  EXPECT_EQ(count("initialize"), 1u);
  EXPECT_FALSE(ads->initializedCalled);
  next("init");
  EXPECT_TRUE(ads->initialized);
  EXPECT_EQ(ads->interstitialCounter, 0);
  ads->InitializeAds();
  EXPECT_EQ(count("initialize"), 1u) << "no effect once initialised";
  ASSERT_EQ(sdk->callsNamed("iosPause").size(), 1u);
  EXPECT_TRUE(sdk->callsNamed("iosPause")[0].value);
}

// Stored consent of 1 passes true to both mediation networks and leaves out "npa". Another stored
// value, such as 2 or 7, passes false and adds npa=1. With no stored key the networks are told
// nothing, yet ads are still requested as non-personalised.
TEST_F(MobAdsNetworkTest, ConsentAnswerSetsBothFlagsAndNonPersonalisedExtra) {
  struct Case {
    int consent;  // -1: key absent
    int flagCalls;
    bool flagValue;
    bool npa;
  };
  for (const Case c : {Case{-1, 0, false, true}, Case{1, 2, true, false}, Case{2, 2, false, true}, Case{7, 2, false, true}}) {
    MobAdsNetwork::reset();
    sdk->clearCalls();
    // Each case gets its own engine, store and SDK, so a case starts uninitialised and its call
    // list holds only its own calls.
    Engine fresh;
    MobAdsNetwork::registerType(fresh.registry());
    auto s = std::make_unique<ScriptedAdSdk>();
    ScriptedAdSdk& local = *s;
    fresh.addService(std::make_unique<AdsService>(fresh, std::move(s)));
    if (c.consent >= 0) fresh.store().setInt("ConsentSet", c.consent);
    auto& m = fresh.scene().createObject("Ads").addComponent<MobAdsNetwork>();
    m.InterstitialIds = {"i0"};
    m.InitializeAds();
    auto flags = local.callsNamed("consent");
    // An ASSERT, since the lines below index the first two entries.
    ASSERT_EQ(flags.size(), static_cast<std::size_t>(c.flagCalls)) << c.consent;
    if (c.flagCalls == 2) {
      EXPECT_EQ(flags[0].network, "mediation1");
      EXPECT_EQ(flags[0].flag, "userConsent");
      EXPECT_EQ(flags[1].network, "mediation2");
      EXPECT_EQ(flags[1].flag, "gdprConsent");
      EXPECT_EQ(flags[0].value, c.flagValue);
      EXPECT_EQ(flags[1].value, c.flagValue);
    }
    EXPECT_EQ(local.calls().back().call, "iosPause") << "set right after asking to initialise";
    ASSERT_EQ(local.next("init"), "");
    fresh.frame(kFrame);
    auto loads = local.callsNamed("load");
    ASSERT_EQ(loads.size(), 3u) << "interstitial, banner, rewarded";
    EXPECT_EQ(loads[0].format, "interstitial");
    EXPECT_EQ(loads[1].format, "banner");
    EXPECT_EQ(loads[2].format, "rewarded");
    for (const auto& l : loads) {
      EXPECT_EQ(l.keywords, std::vector<std::string>{"game"});
      EXPECT_EQ(l.extras.count("npa") == 1 && l.extras.at("npa") == "1", c.npa) << c.consent;
      // Together with the check above, this shows that no extra other than "npa" is sent.
      EXPECT_EQ(l.extras.size(), c.npa ? 1u : 0u);
    }
    // `fresh` dies at the end of this pass, so the static state must let go of its component
    // first.
    MobAdsNetwork::reset();
  }
}

// The last request is kept in statusOfBanner and applied when the banner reports that it has
// loaded, because a show or hide may be asked for earlier. Before initialisation the loaded event
// leads to no show or hide call at all.
TEST_F(MobAdsNetworkTest, BannerTakesTheLastAskedStateWhenItLoads) {
  make();
  // Before initialisation: show creates and loads a banner; the SDK is told nothing else.
  ads->showBanner();
  EXPECT_EQ(count("create", "banner"), 1u);
  EXPECT_EQ(count("load", "banner"), 1u);
  ads->HideBanner();
  EXPECT_EQ(ads->statusOfBanner, BannerStatus::Hide);
  next("banner.loaded");
  EXPECT_TRUE(engine.log().contains("HandleAdLoaded event received"));
  EXPECT_EQ(count("show", "banner") + count("hide", "banner"), 0u) << "not initialised yet";

  initialise();  // loads a fresh banner, the old one destroyed first
  EXPECT_EQ(count("destroy", "banner"), 1u);
  ads->HideBanner();  // asked for before the new banner has loaded
  // Taken after HideBanner(), which may itself have called the SDK, so the rise by one below
  // belongs to the loaded handler alone.
  const std::size_t hides = count("hide", "banner");
  next("banner.loaded");
  EXPECT_EQ(count("hide", "banner"), hides + 1) << "the loaded handler hides it";
  EXPECT_EQ(count("show", "banner"), 0u);
  ads->showBanner();
  EXPECT_EQ(count("show", "banner"), 1u);
  next("banner.failedToLoad", "No fill");
  EXPECT_TRUE(engine.log().contains("HandleFailedToReceiveAd event received with message: No fill"));
}

// Initialisation loads i0 and each of the four closes loads the next unit: i1, i2, then back to i0
// and i1. That makes five loads for four shows.
TEST_F(MobAdsNetworkTest, InterstitialUnitsRotateAfterEachClose) {
  make();
  initialise();
  for (int i = 0; i < 4; ++i) {
    next("interstitial.loaded");
    ads->ShowInterstitial();
    next("interstitial.opening");
    next("interstitial.closed");
  }
  EXPECT_EQ(loadedUnits("interstitial"), (std::vector<std::string>{"i0", "i1", "i2", "i0", "i1"}));
  EXPECT_EQ(count("show", "interstitial"), 4u);
  EXPECT_TRUE(engine.log().contains("HandleInterstitialLoaded event received"));
  EXPECT_TRUE(engine.log().contains("HandleInterstitialOpened event received"));
  EXPECT_TRUE(engine.log().contains("HandleInterstitialClosed event received"));
}

// With two units, i0 is loaded at initialisation and fails. The first online request moves on to
// i1, and the second wraps round to i0.
TEST_F(MobAdsNetworkTest, InterstitialNotReadyLoadsTheNextUnitWhenOnlineAndInitialised) {
  make({"i0", "i1"});
  ads->ShowInterstitial();
  EXPECT_EQ(count("load", "interstitial"), 0u) << "not initialised";
  initialise();
  next("interstitial.failedToLoad", "No fill");
  EXPECT_TRUE(engine.log().contains("HandleInterstitialFailedToLoad event received with message: No fill"));
  engine.platform().setReachability(0);
  ads->ShowInterstitial();
  EXPECT_EQ(loadedUnits("interstitial"), std::vector<std::string>{"i0"}) << "offline: nothing";
  // Reachability 0 blocks the load, while 1 and 2 both count as online.
  engine.platform().setReachability(2);
  ads->ShowInterstitial();
  ads->ShowInterstitial();  // the first is still loading: destroyed, the rotation moves on
  EXPECT_EQ(loadedUnits("interstitial"), (std::vector<std::string>{"i0", "i1", "i0"}));
  // One for the failed i0 and one for i1, which was replaced while still loading.
  EXPECT_EQ(count("destroy", "interstitial"), 2u);
}

// The fail callback runs inside the call itself, with no frame in between. The number of ads
// created goes 0 before initialisation, 1 from initialisation, 2 after the online request, and
// stays at 2 offline.
TEST_F(MobAdsNetworkTest, RewardedWithoutALoadedAdFailsAtOnceAndLoadsWhenItMay) {
  make();
  int success = 0, fail = 0;
  ads->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(count("create", "rewarded"), 0u) << "not initialised: no load";
  initialise();
  ads->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  EXPECT_EQ(fail, 2);
  EXPECT_EQ(count("create", "rewarded"), 2u) << "the initial ad and one more";
  EXPECT_TRUE(engine.log().contains("Rewarded ad is not ready yet"));
  engine.platform().setReachability(0);
  ads->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  EXPECT_EQ(fail, 3);
  EXPECT_EQ(count("create", "rewarded"), 2u) << "offline: no load";
  EXPECT_EQ(success, 0);
}

TEST_F(MobAdsNetworkTest, RewardedCallbacksAreThoseOfTheLatestRequest) {
  make();
  initialise();
  next("rewarded.loaded");
  EXPECT_TRUE(engine.log().contains("RewardedAdLoaded event received"));
  std::vector<std::string> got;
  ads->ShowRewardedAd([&] { got.push_back("first ok"); }, [&] { got.push_back("first fail"); });
  // Kept so that events can be raised on this very ad, even if the static member comes to hold
  // another one.
  auto shown = MobAdsNetwork::rewardedAd;
  EXPECT_EQ(count("show", "rewarded"), 1u);
  // Asked again while the first ad plays: that ad is not ready, so this caller fails at once...
  ads->ShowRewardedAd([&] { got.push_back("second ok"); }, [&] { got.push_back("second fail"); });
  // raise() aims at a given ad, unlike next(); the frame below lets the handlers run before the
  // check.
  sdk->raise(*shown, AdEvent::Opening);
  sdk->raise(*shown, AdEvent::EarnedReward);
  engine.frame(kFrame);
  // ...and the reward of the playing ad goes to the pair stored last.
  EXPECT_EQ(got, (std::vector<std::string>{"second fail", "second ok"}));
  EXPECT_TRUE(engine.log().contains("RewardedAdOpening event received"));
}

// Closing without a reward counts as neither success nor failure. The static member then holds a
// new ad, which gives the second load after the one from initialisation.
TEST_F(MobAdsNetworkTest, RewardedClosedBeforeTheRewardCallsNeitherAndLoadsANewOne) {
  make();
  initialise();
  next("rewarded.loaded");
  int success = 0, fail = 0;
  ads->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  auto shown = MobAdsNetwork::rewardedAd;
  next("rewarded.closed");
  EXPECT_EQ(success + fail, 0);
  EXPECT_NE(MobAdsNetwork::rewardedAd, shown);
  EXPECT_EQ(count("load", "rewarded"), 2u);
  // The old ad's handlers are gone: a late reward from it reaches nobody.
  sdk->raise(*shown, AdEvent::EarnedReward);
  engine.frame(kFrame);
  EXPECT_EQ(success, 0);
}

// A failed show runs the caller's fail callback once and loads a replacement, so the caller isn't
// left waiting and a later request can find an ad.
TEST_F(MobAdsNetworkTest, RewardedFailedToShowCallsFailAndReloads) {
  make();
  initialise();
  next("rewarded.loaded");
  int fail = 0;
  ads->ShowRewardedAd([] {}, [&] { ++fail; });
  next("rewarded.failedToShow", "Ad expired");
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(count("load", "rewarded"), 2u);
  EXPECT_TRUE(engine.log().contains("RewardedAdFailedToShow event received with message: Ad expired"));
  next("rewarded.failedToLoad", "No fill");
  EXPECT_TRUE(engine.log().contains("RewardedAdFailedToLoad event received with message: No fill"));
}

TEST_F(MobAdsNetworkTest, RateUsOpensTheStorePageOfThePackage) {
  make({"i0"}, "com.cargo.chase");
  ads->RateUs();
  EXPECT_EQ(engine.platform().lastUrl(), "market://details?id=com.cargo.chase");
  // Cleared after activation to show that the URL is built from the field at each call; an empty
  // name still opens the page, with an empty id.
  ads->PackageName.clear();
  ads->RateUs();
  EXPECT_EQ(engine.platform().lastUrl(), "market://details?id=");
  EXPECT_EQ(engine.platform().urlCount(), 2);
}

TEST_F(MobAdsNetworkTest, EmptyInterstitialListIsReportedNotLooped) {
  // The braces give an empty list, not the default argument's three units.
  make({});
  initialise();
  ads->ShowInterstitial();
  EXPECT_EQ(count("load", "interstitial"), 0u);
  EXPECT_TRUE(engine.log().contains("MobAdsNetwork: InterstitialIds is empty; no interstitial can be loaded"));
}

}  // namespace
}  // namespace cc
