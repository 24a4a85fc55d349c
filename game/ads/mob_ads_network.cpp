/*
 * Drives the advertising SDK through one surviving manager object. InitializeAds waits for a
 * connection, passes consent on and starts the SDK; its completion handler then loads the ad kinds
 * that are switched on. From there the ads' own events keep things going: a loaded banner follows
 * the last show or hide request, and a closed interstitial or rewarded ad is replaced by a fresh
 * load. The ad objects are static, while the flags, the rotation counter and the reward callbacks
 * belong to the instance.
 */
#include "game/ads/mob_ads_network.hpp"

#include <array>

#include "engine/ads/ad_sdk.hpp"
#include "engine/ads/ads_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/core/screen_notice.hpp"

namespace cc {

namespace {
// The names stand in the order of the enum values, Show at 0 and Hide at 1.
constexpr std::array<std::string_view, 2> kBannerStatusNames = {"Show", "Hide"};
// The two mediation networks and the consent flag each of them takes.
constexpr std::string_view kFirstNetwork = "mediation1";
constexpr std::string_view kFirstFlag = "userConsent";
constexpr std::string_view kSecondNetwork = "mediation2";
constexpr std::string_view kSecondFlag = "gdprConsent";
}  // namespace

std::span<const std::string_view> enumNames(BannerStatus) { return kBannerStatusNames; }

void MobAdsNetwork::reset() {
  instance = nullptr;
  bannerView.reset();
  interstitial.reset();
  rewardedAd.reset();
}

AdSdk* MobAdsNetwork::sdk() {
  if (auto* s = engine().service<AdsService>()) return &s->sdk();
  engine().log().error("MobAdsNetwork: the engine has no advertising service", "ads");
  return nullptr;
}

bool MobAdsNetwork::online() const {
  const int r = engine().platform().reachability();
  // Any reachability other than 1 or 2 counts as offline here, whereas InitializeAds holds back
  // only on 0.
  return r == 1 || r == 2;
}

// Wraps a member function as an ad event handler. The ad objects are static and can outlive the
// manager, so the handler looks the manager up through a Ref at each event and does nothing once
// it is gone.
AdHandler MobAdsNetwork::bind(HandlerFn fn) {
  Ref<MobAdsNetwork> self = this;
  return [self, fn](Ad& sender, const AdEventArgs& args) {
    if (MobAdsNetwork* m = self.get()) (m->*fn)(sender, args);
  };
}

void MobAdsNetwork::awake() {
  // The first manager to wake claims the instance and is kept across scene loads; a later one
  // finds it taken.
  if (!instance) {
    engine().dontDestroyOnLoad(object());
    instance = this;
  } else {
    // The copy in a scene loaded again must never act.
    engine().destroyNow(object());
  }
}

void MobAdsNetwork::start() {
  // The surviving manager's state decides, so a second object does not complain about the package
  // name once the SDK is up. The check only logs; the name is used by RateUs.
  MobAdsNetwork* m = instance ? instance.get() : this;
  if (m->initialized) return;
  if (PackageName.empty()) {
    engine().log().error("Enter a valid package name in inspector view!");
  } else {
    engine().log().debug("Package Name IS :" + PackageName);
  }
}

void MobAdsNetwork::InitializeAds() {
  if (initialized) return;
  if (engine().platform().reachability() == 0) {
    // Offline, the routine waits and calls InitializeAds again, so the attempts repeat until the
    // device reports a connection.
    if (!initialized) startRoutine(InitializeWithTimeDelay());
    return;
  }
  AdSdk* s = sdk();
  if (!s) return;
  Store& store = engine().store();
  // With no stored answer the networks receive no consent flag at all; a stored value other than 1
  // is passed on as a refusal. This is done before the SDK is initialised.
  if (store.hasKey("ConsentSet")) {
    const bool consent = store.getInt("ConsentSet") == 1;
    s->setMediationConsent(kFirstNetwork, kFirstFlag, consent);
    s->setMediationConsent(kSecondNetwork, kSecondFlag, consent);
  }
  Ref<MobAdsNetwork> self = this;
  s->initialize([self](const AdInitStatus& status) {
    if (MobAdsNetwork* m = self.get()) m->HandleInitCompleteAction(status);
  });
  s->setIosAppPauseOnBackground(true);
}

Routine MobAdsNetwork::InitializeWithTimeDelay() {
  // Lets one retry wait at a time: three presses while offline start three routines, but the
  // second and third find the flag set and end without a retry of their own.
  if (!initializedCalled) {
    initializedCalled = true;
    co_await waitRealSeconds(5);
    // Cleared before the new attempt, because InitializeAds may start this routine again; finding
    // the flag still set, that one would end at once and the retries would stop.
    initializedCalled = false;
    InitializeAds();
    co_return;
  }
  co_await waitRealSeconds(0);
}

void MobAdsNetwork::HandleInitCompleteAction(const AdInitStatus& /*status*/) {
  // Set before the loads, since a banner's loaded event reaches showBanner, which shows an
  // existing banner only when this is true.
  initialized = true;
  if (intersitialUsed) LoadInterstitial(0);
  if (bannerUsed) loadBanner();
  if (rewardedAdUsed) CreateAndLoadRewardedAd();
  // Matches unit 0, requested above, so the next step of the rotation moves on to unit 1.
  interstitialCounter = 0;
}

AdRequest MobAdsNetwork::CreateAdRequest() {
  const int consent = engine().store().getInt("ConsentSet");
  AdRequest::Builder builder;
  builder.addKeyword("game");
  // Any consent value but 1 adds npa=1, the AdMob extra that asks for non-personalised ads.
  if (consent != 1) builder.addExtra("npa", "1");
  return builder.build();
}

void MobAdsNetwork::loadBanner() {
  AdSdk* s = sdk();
  if (!s) return;
  // The old banner is destroyed first, as the assignment below drops this class's pointer to it.
  if (bannerView) bannerView->destroy();
  bannerView = s->createBanner(BannerID, AdSize::SmartBanner, AdPosition::Top);
  // Handlers are attached before load, so an event raised early is not missed.
  bannerView->onLoaded = bind(&MobAdsNetwork::HandleAdLoaded);
  bannerView->onFailedToLoad = bind(&MobAdsNetwork::HandleAdFailedToLoad);
  bannerView->onOpening = bind(&MobAdsNetwork::HandleAdOpened);
  bannerView->onClosed = bind(&MobAdsNetwork::HandleAdClosed);
  bannerView->onLeftApplication = bind(&MobAdsNetwork::HandleAdLeftApplication);
  bannerView->load(CreateAdRequest());
}

void MobAdsNetwork::showBanner() {
  // The request is recorded even when no banner is ready, because HandleAdLoaded reads it later. A
  // banner hidden while still loading therefore stays hidden when it arrives.
  statusOfBanner = BannerStatus::Show;
  if (!bannerView) {
    loadBanner();
  } else if (initialized) {
    bannerView->show();
  }
}

void MobAdsNetwork::HideBanner() {
  statusOfBanner = BannerStatus::Hide;
  if (initialized && bannerView) bannerView->hide();
}

void MobAdsNetwork::LoadInterstitial(std::int32_t id) {
  if (InterstitialIds.empty()) {
    // Nothing to rotate through: refusing here also keeps the rotation from recursing.
    engine().log().error("MobAdsNetwork: InterstitialIds is empty; no interstitial can be loaded", "ads");
    return;
  }
  if (id < 0 || static_cast<std::size_t>(id) >= InterstitialIds.size()) {
    // An index outside the list falls back to the rotation, which passes on only valid indexes, so
    // the two overloads cannot call each other endlessly. With three units and the counter at 0, a
    // request for index 7 loads unit 1.
    LoadInterstitial();
    return;
  }
  AdSdk* s = sdk();
  if (!s) return;
  if (interstitial) interstitial->destroy();
  interstitial = s->createInterstitial(InterstitialIds[static_cast<std::size_t>(id)]);
  interstitial->onLoaded = bind(&MobAdsNetwork::HandleInterstitialLoaded);
  interstitial->onFailedToLoad = bind(&MobAdsNetwork::HandleInterstitialFailedToLoad);
  interstitial->onOpening = bind(&MobAdsNetwork::HandleInterstitialOpened);
  interstitial->onClosed = bind(&MobAdsNetwork::HandleInterstitialClosed);
  interstitial->onLeftApplication = bind(&MobAdsNetwork::HandleInterstitialLeftApplication);
  interstitial->load(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
  if (InterstitialIds.empty()) {
    LoadInterstitial(0);  // reports the empty list
    return;
  }
  // Steps to the next unit and wraps at the end: with three units the counter goes 0, 1, 2 and
  // then 0 again. From its initial -1 the first step gives 0.
  interstitialCounter += 1;
  if (static_cast<std::size_t>(interstitialCounter) < InterstitialIds.size() && interstitialCounter >= 0) {
    LoadInterstitial(interstitialCounter);
  } else {
    interstitialCounter = 0;
    LoadInterstitial(0);
  }
}

void MobAdsNetwork::ShowInterstitial() {
  if (interstitial && interstitial->isLoaded()) {
    interstitial->show();
  } else if (online() && initialized) {
    // With nothing ready this call shows no ad; it starts loading the next unit, which a later
    // call can show.
    LoadInterstitial();
  }
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  AdSdk* s = sdk();
  if (!s) return;
  rewardedAd = s->createRewarded(RewardedVideoId);
  rewardedAd->onLoaded = bind(&MobAdsNetwork::HandleRewardedAdLoaded);
  rewardedAd->onFailedToLoad = bind(&MobAdsNetwork::HandleRewardedAdFailedToLoad);
  rewardedAd->onOpening = bind(&MobAdsNetwork::HandleRewardedAdOpening);
  rewardedAd->onFailedToShow = bind(&MobAdsNetwork::HandleRewardedAdFailedToShow);
  rewardedAd->onEarnedReward = bind(&MobAdsNetwork::OnSuccess);
  rewardedAd->onClosed = bind(&MobAdsNetwork::HandleRewardedAdClosed);
  rewardedAd->load(CreateAdRequest());
}

// Stores the callbacks, then either shows the loaded ad or reports failure before returning. For a
// shown ad the answer comes later, through OnSuccess or HandleRewardedAdFailedToShow; closing the
// ad calls neither callback by itself.
void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  successAction = std::move(Success);
  failAction = std::move(Fail);
  // A replacement is requested only when it can succeed in principle: connected, SDK initialised
  // and rewarded ads switched on. Failure is reported either way, since the new ad is for a later
  // request.
  const bool mayLoad = online() && initialized && rewardedAdUsed;
  // Copies: a callback may ask for another ad and replace the stored pair.
  if (!rewardedAd) {
    if (mayLoad) CreateAndLoadRewardedAd();
    if (auto f = failAction) f();
    return;
  }
  if (rewardedAd->isLoaded()) {
    rewardedAd->show();
    return;
  }
  if (mayLoad) CreateAndLoadRewardedAd();
  if (auto f = failAction) f();
  engine().log().debug("Rewarded ad is not ready yet");
}

void MobAdsNetwork::RemoveRewardedEvents() {
  if (rewardedAd) rewardedAd->detachHandlers();
}

void MobAdsNetwork::detachInterstitialEvents() {
  if (interstitial) interstitial->detachHandlers();
}

// The market scheme opens the app's page in the Android store, so PackageName must be set for this
// to lead anywhere.
void MobAdsNetwork::RateUs() { ScreenNotice::openAddress(engine(), "market://details?id=" + PackageName); }

void MobAdsNetwork::HandleAdLoaded(Ad&, const AdEventArgs&) {
  engine().log().debug("HandleAdLoaded event received");
  if (statusOfBanner == BannerStatus::Hide) {
    HideBanner();
  } else {
    showBanner();
  }
}

void MobAdsNetwork::HandleAdFailedToLoad(Ad&, const AdEventArgs& args) {
  engine().log().debug("HandleFailedToReceiveAd event received with message: " + args.message);
}

void MobAdsNetwork::HandleAdOpened(Ad&, const AdEventArgs&) { engine().log().debug("HandleAdOpened event received"); }

void MobAdsNetwork::HandleAdClosed(Ad&, const AdEventArgs&) { engine().log().debug("HandleAdClosed event received"); }

void MobAdsNetwork::HandleAdLeftApplication(Ad&, const AdEventArgs&) {
  engine().log().debug("HandleAdLeftApplication event received");
}

void MobAdsNetwork::HandleInterstitialLoaded(Ad&, const AdEventArgs&) {
  engine().log().debug("HandleInterstitialLoaded event received");
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(Ad&, const AdEventArgs& args) {
  engine().log().debug("HandleInterstitialFailedToLoad event received with message: " + args.message);
  // A failed unit is not retried here; the next ShowInterstitial finds it not loaded and moves the
  // rotation on.
  detachInterstitialEvents();
}

void MobAdsNetwork::HandleInterstitialOpened(Ad&, const AdEventArgs&) {
  engine().log().debug("HandleInterstitialOpened event received");
}

void MobAdsNetwork::HandleInterstitialClosed(Ad&, const AdEventArgs&) {
  engine().log().debug("HandleInterstitialClosed event received");
  // The finished ad is silenced first, then the next unit is requested so that one can be ready
  // for the next show.
  detachInterstitialEvents();
  LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLeftApplication(Ad&, const AdEventArgs&) {
  engine().log().debug("HandleInterstitialLeftApplication event received");
}

void MobAdsNetwork::HandleRewardedAdLoaded(Ad&, const AdEventArgs&) {
  engine().log().debug("RewardedAdLoaded event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToLoad(Ad&, const AdEventArgs& args) {
  // Only detaches the failed ad. The next ShowRewardedAd finds it not loaded, reports failure and,
  // when conditions allow, requests a new one.
  RemoveRewardedEvents();
  engine().log().debug("RewardedAdFailedToLoad event received with message: " + args.message);
}

void MobAdsNetwork::HandleRewardedAdOpening(Ad&, const AdEventArgs&) {
  engine().log().debug("RewardedAdOpening event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToShow(Ad&, const AdEventArgs& args) {
  RemoveRewardedEvents();
  // The caller hears of the failure first; the replacement load comes after its callback has
  // returned.
  if (auto f = failAction) f();
  CreateAndLoadRewardedAd();
  engine().log().debug("RewardedAdFailedToShow event received with message: " + args.message);
}

void MobAdsNetwork::HandleRewardedAdClosed(Ad&, const AdEventArgs&) {
  RemoveRewardedEvents();
  CreateAndLoadRewardedAd();
  engine().log().debug("RewardedAdClosed event received");
}

void MobAdsNetwork::OnSuccess(Ad&, const AdEventArgs&) {
  if (auto f = successAction) f();
}

void MobAdsNetwork::registerType(Registry& reg) {
  using M = MobAdsNetwork;
  // A second registration under the same name is skipped, so this may be called repeatedly.
  if (reg.find("MobAdsNetwork")) return;
  // Setup values are plain fields, while running state is exposed read-only, so it changes only
  // through the methods. The cast picks the LoadInterstitial overload that takes an index.
  reg.add<M>("MobAdsNetwork")
      .field("BannerID", &M::BannerID)
      .field("RewardedVideoId", &M::RewardedVideoId)
      .field("PackageName", &M::PackageName)
      .field("InterstitialIds", &M::InterstitialIds)
      .field("bannerUsed", &M::bannerUsed)
      .field("intersitialUsed", &M::intersitialUsed)
      .field("rewardedAdUsed", &M::rewardedAdUsed)
      .readOnly("statusOfBanner", [](const M& m) { return m.statusOfBanner; })
      .readOnly("interstitialCounter", [](const M& m) { return static_cast<int>(m.interstitialCounter); })
      .readOnly("initialized", [](const M& m) { return m.initialized; })
      .readOnly("initializedCalled", [](const M& m) { return m.initializedCalled; })
      .method("InitializeAds", &M::InitializeAds)
      .method("loadBanner", &M::loadBanner)
      .method("showBanner", &M::showBanner)
      .method("HideBanner", &M::HideBanner)
      .method("ShowInterstitial", &M::ShowInterstitial)
      .method("RateUs", &M::RateUs)
      .method("LoadInterstitial", static_cast<void (M::*)(std::int32_t)>(&M::LoadInterstitial))
      .method("CreateAndLoadRewardedAd", &M::CreateAndLoadRewardedAd)
      .method("RemoveRewardedEvents", &M::RemoveRewardedEvents);
}

}  // namespace cc
