/*
 * Declares the ad manager and the state its loads and events share. Control runs from awake, which
 * settles which object is the manager, to InitializeAds, then to HandleInitCompleteAction, which
 * starts the first loads. The Handle methods and OnSuccess are attached to the ad objects through
 * bind, and they carry the work on from there.
 */
#pragma once
// The process-wide ad manager: initialises the SDK once the device is online, passes the consent
// answer on, keeps one banner, one interstitial (units in rotation) and one rewarded ad. Lives on
// an object of the first scene, survives scene loads and destroys later copies of itself.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class AdSdk;
struct AdInitStatus;
class Registry;

// The name table returned by enumNames follows these values, so a new status needs a name at the
// same position.
enum class BannerStatus : std::int32_t { Show = 0, Hide = 1 };
std::span<const std::string_view> enumNames(BannerStatus);

class MobAdsNetwork : public Behaviour {
 public:
  // The last request, not what is on screen: a banner that finishes loading is shown or hidden by
  // it.
  BannerStatus statusOfBanner = BannerStatus::Show;
  std::string BannerID = "sample-banner-unit";
  std::string RewardedVideoId = "sample-rewarded-unit";
  std::string PackageName;
  std::vector<std::string> InterstitialIds;
  // Index of the unit last chosen by the rotation; -1 makes the first step land on unit 0.
  std::int32_t interstitialCounter = -1;
  // The three ads are static, so they outlive the manager object until they are replaced or
  // reset() lets them go.
  static inline std::shared_ptr<BannerView> bannerView;
  static inline std::shared_ptr<InterstitialAd> interstitial;
  static inline std::shared_ptr<RewardedAd> rewardedAd;
  // Turns true when the SDK reports completion, not when InitializeAds is called.
  bool initialized = false;
  // True only while an offline retry is waiting out its five seconds.
  bool initializedCalled = false;
  // The three switches are read when initialisation completes; rewardedAdUsed also decides whether
  // ShowRewardedAd may request a replacement.
  bool bannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;
  static inline Ref<MobAdsNetwork> instance;
  // Callbacks of the latest ShowRewardedAd call; a new call overwrites both.
  std::function<void()> successAction;
  std::function<void()> failAction;

  // Forgets the instance and the ad objects (tests start each case fresh).
  static void reset();

  void awake() override;
  void start() override;

  void InitializeAds();
  void loadBanner();
  void showBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
  void RateUs();

  AdRequest CreateAdRequest();
  void LoadInterstitial(std::int32_t id);
  void LoadInterstitial();
  void CreateAndLoadRewardedAd();
  void RemoveRewardedEvents();
  Routine InitializeWithTimeDelay();
  void HandleInitCompleteAction(const AdInitStatus& status);

  void HandleAdLoaded(Ad& sender, const AdEventArgs& args);
  void HandleAdFailedToLoad(Ad& sender, const AdEventArgs& args);
  void HandleAdOpened(Ad& sender, const AdEventArgs& args);
  void HandleAdClosed(Ad& sender, const AdEventArgs& args);
  void HandleAdLeftApplication(Ad& sender, const AdEventArgs& args);
  void HandleInterstitialLoaded(Ad& sender, const AdEventArgs& args);
  void HandleInterstitialFailedToLoad(Ad& sender, const AdEventArgs& args);
  void HandleInterstitialOpened(Ad& sender, const AdEventArgs& args);
  void HandleInterstitialClosed(Ad& sender, const AdEventArgs& args);
  void HandleInterstitialLeftApplication(Ad& sender, const AdEventArgs& args);
  void HandleRewardedAdLoaded(Ad& sender, const AdEventArgs& args);
  void HandleRewardedAdFailedToLoad(Ad& sender, const AdEventArgs& args);
  void HandleRewardedAdOpening(Ad& sender, const AdEventArgs& args);
  void HandleRewardedAdFailedToShow(Ad& sender, const AdEventArgs& args);
  void HandleRewardedAdClosed(Ad& sender, const AdEventArgs& args);
  void OnSuccess(Ad& sender, const AdEventArgs& args);

  static void registerType(Registry& reg);

 private:
  using HandlerFn = void (MobAdsNetwork::*)(Ad&, const AdEventArgs&);
  AdHandler bind(HandlerFn fn);
  AdSdk* sdk();
  bool online() const;
  void detachInterstitialEvents();
};

}  // namespace cc
