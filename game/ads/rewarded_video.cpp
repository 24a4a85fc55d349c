/*
 * Loads one rewarded ad for the whole process and lets any screen show it. The first start raises
 * a static flag and schedules the load; later instances find the flag set and reuse the same
 * static ad. The ad's events are written to the log only, so closing or failing does not request
 * another ad.
 */
#include "game/ads/rewarded_video.hpp"

#include <array>

#include "engine/ads/ad_sdk.hpp"
#include "engine/ads/ads_service.hpp"
#include "engine/core/engine.hpp"

namespace cc {

std::span<const std::string_view> enumNames(RewardedVideo::ActiveScene) {
  static constexpr std::array<std::string_view, 4> names = {"MainMenu", "Selection", "Level", "Gameplay"};
  return names;
}

// Lowering the flag lets the next start load an ad again; the unit id is restored too, since it is
// a changeable static.
void RewardedVideo::resetStatics() {
  AndroidRewardedVideoID = "ca-app-pub-3940256099942544/5224354917";
  RewardedInterstitialFinal.clear();
  adUnitId.clear();
  rewardedAd.reset();
  FirstTimeFlag = false;
}

void RewardedVideo::start() {
  if (FirstTimeFlag) return;
  FirstTimeFlag = true;
  RewardedInterstitialFinal = AndroidRewardedVideoID;
  // The method is named by a string, so renaming it means changing this text as well. The load
  // runs one second after the first start.
  invoke("CreateAndLoadRewardedAd", 1.0f);
}

AdRequest RewardedVideo::CreateAdRequest() { return AdRequest::Builder().addKeyword("game").build(); }

namespace {
constexpr const char* kLoaded = "RewardedAdLoaded event received";
constexpr const char* kFailedToLoad = "RewardedAdFailedToLoad event received with message: ";
constexpr const char* kOpening = "RewardedAdOpening event received";
constexpr const char* kFailedToShow = "RewardedAdFailedToShow event received with message: ";
constexpr const char* kClosed = "RewardedAdClosed event received";

const char* successLine(RewardedVideo::ActiveScene where) {
  switch (where) {
    case RewardedVideo::ActiveScene::MainMenu: return "onSuccess: MM";
    case RewardedVideo::ActiveScene::Selection: return "onSuccess: SS";
    case RewardedVideo::ActiveScene::Level: return "onSuccess: LS";
    case RewardedVideo::ActiveScene::Gameplay: return "onSuccess: GP";
  }
  // Reached only by a value outside the four cases, such as a number cast to the enum; callers
  // test for null and then log nothing.
  return nullptr;
}
}  // namespace

void RewardedVideo::CreateAndLoadRewardedAd() {
  auto* ads = engine().service<AdsService>();
  if (!ads) {
    engine().log().error("RewardedVideo: the engine has no advertising service", "ads");
    return;
  }
  adUnitId = RewardedInterstitialFinal;
  rewardedAd = ads->sdk().createRewarded(adUnitId);
  // The ad outlives this screen: the handlers keep the engine and this screen's success line.
  Engine* e = &engine();
  // Copied at load time, so the success line names the screen that loaded the ad, not the one that
  // shows it: loaded from MainMenu and shown from Gameplay, it logs "onSuccess: MM".
  ActiveScene where = activeScene;
  rewardedAd->onLoaded = [e](Ad&, const AdEventArgs&) { e->log().debug(kLoaded); };
  rewardedAd->onFailedToLoad = [e](Ad&, const AdEventArgs& a) { e->log().debug(kFailedToLoad + a.message); };
  rewardedAd->onOpening = [e](Ad&, const AdEventArgs&) { e->log().debug(kOpening); };
  rewardedAd->onFailedToShow = [e](Ad&, const AdEventArgs& a) { e->log().debug(kFailedToShow + a.message); };
  rewardedAd->onEarnedReward = [e, where](Ad&, const AdEventArgs&) {
    if (const char* line = successLine(where)) e->log().debug(line);
  };
  rewardedAd->onClosed = [e](Ad&, const AdEventArgs&) { e->log().debug(kClosed); };
  rewardedAd->load(CreateAdRequest());
}

void RewardedVideo::ShowRewardedAd() {
  // An ad that is absent or still loading leaves only a log line; no load is started from here.
  if (rewardedAd && rewardedAd->isLoaded()) {
    rewardedAd->show();
    return;
  }
  engine().log().debug("Rewarded ad is not ready yet");
}

void RewardedVideo::HandleRewardedAdLoaded(Ad&, const AdEventArgs&) { engine().log().debug(kLoaded); }
void RewardedVideo::HandleRewardedAdFailedToLoad(Ad&, const AdEventArgs& args) { engine().log().debug(kFailedToLoad + args.message); }
void RewardedVideo::HandleRewardedAdOpening(Ad&, const AdEventArgs&) { engine().log().debug(kOpening); }
void RewardedVideo::HandleRewardedAdFailedToShow(Ad&, const AdEventArgs& args) { engine().log().debug(kFailedToShow + args.message); }
void RewardedVideo::OnSuccess(Ad&, const AdEventArgs&) {
  // Reads this object's own activeScene at the time of the call, unlike the lambda above, which
  // keeps the loading screen's value.
  if (const char* line = successLine(activeScene)) engine().log().debug(line);
}
void RewardedVideo::HandleRewardedAdClosed(Ad&, const AdEventArgs&) { engine().log().debug(kClosed); }

}  // namespace cc
