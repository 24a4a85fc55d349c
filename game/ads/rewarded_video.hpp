#pragma once
// A stand-alone rewarded-ad loader: the first one of the process loads one rewarded ad, any of
// them shows it on request, and earning the reward logs the screen the loader sits on.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/ads/ad.hpp"
#include "engine/core/behaviour.hpp"

namespace cc {

class RewardedVideo : public Behaviour {
 public:
  enum class ActiveScene : std::int32_t { MainMenu = 0, Selection = 1, Level = 2, Gameplay = 3 };

  static inline std::string AndroidRewardedVideoID = "ca-app-pub-3940256099942544/5224354917";
  static inline std::string RewardedInterstitialFinal;
  static inline std::string adUnitId;
  static inline std::shared_ptr<RewardedAd> rewardedAd;
  static inline bool FirstTimeFlag = false;
  static void resetStatics();

  ActiveScene activeScene = ActiveScene::MainMenu;

  void start() override;
  void ShowRewardedAd();
  void CreateAndLoadRewardedAd();
  AdRequest CreateAdRequest();

  void HandleRewardedAdLoaded(Ad& sender, const AdEventArgs& args);
  void HandleRewardedAdFailedToLoad(Ad& sender, const AdEventArgs& args);
  void HandleRewardedAdOpening(Ad& sender, const AdEventArgs& args);
  void HandleRewardedAdFailedToShow(Ad& sender, const AdEventArgs& args);
  void OnSuccess(Ad& sender, const AdEventArgs& args);
  void HandleRewardedAdClosed(Ad& sender, const AdEventArgs& args);
};

std::span<const std::string_view> enumNames(RewardedVideo::ActiveScene);

}  // namespace cc
