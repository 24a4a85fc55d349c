#pragma once
// The garage: seven vehicles shown one at a time, their lock and price, purchases with coins,
// the rewarded unlock and the rewarded coins, and the choice handed to the driving scene.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace cc {

class AudioSource;

class vehicleSelection : public Behaviour {
 public:
  std::vector<Ref<Object>> Cars;
  std::vector<Ref<Object>> carStats;
  bool btnLCheck = false;
  bool btnRCheck = false;
  bool entry = false;
  bool selected = false;
  int rightCounter = 0;
  Ref<Object> lockImage;
  Ref<Object> watchAdPopupUnlockTruck;
  Ref<Object> watchAdPopupEarnCash;
  Ref<Object> successPopup;
  Ref<Object> successPopupForTruck;
  Ref<Object> failPopup;
  Ref<Object> moneyWarning;
  std::vector<Ref<Object>> carPurchaseCoinsText;
  std::vector<Ref<Object>> carPoses;
  Ref<AudioSource> bgAudio;
  Ref<Object> coinsText;

  void start() override;

  void up();
  void down();
  void moveUp();
  void LockFunc();
  void onCompletelvlMove();
  void activeCurrentPrice(int Number);
  int convertTextToInt(int textNumber);
  void purchase();
  void showWatchAdPopupUnlockTruck(int value);
  void showRewardedUnlockTruck1();
  void successAd1();
  void showWatchAdpopup(int value);
  void showRewarded();
  void successAd();
  void failAd();
  void loadScene();
  void back();

  // The value of a price text: decimal digits with an optional sign and surrounding spaces.
  static std::optional<int> parsePrice(const std::string& text);

 private:
  int carKey(int index) const;
  Object* pricePanel(int index) const;
  void showBalance();
};

}  // namespace cc
