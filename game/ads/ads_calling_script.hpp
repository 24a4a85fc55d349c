#pragma once
// The ad test panel: buttons that drive the ad manager, and two labels counting the rewarded
// successes and failures.
#include "engine/core/behaviour.hpp"

namespace cc {

class AdsCallingScript : public Behaviour {
 public:
  int success = 0;
  int fails = 0;
  Ref<Object> successCount;
  Ref<Object> failCOunt;

  void InitializeAds();
  void ShowIntersitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewardedAd();
  void RewardSuccessfull();
  void RewardFailed();
};

}  // namespace cc
