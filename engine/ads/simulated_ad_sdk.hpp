#pragma once
// The desktop's ad network: initialisation and loads complete after a short real-time delay on
// the main thread, fills fail at a configurable rate, loads fail while the platform reports no
// reachability. A shown full-screen ad is an overlay that the UI draws and closes; a rewarded ad
// grants its reward when its timer ends (not when it is closed earlier).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ads/ad_sdk.hpp"
#include "engine/core/random.hpp"

namespace cc {

class Platform;

struct SimulatedAdSettings {
  float initDelay = 0.4f;    // real seconds until initialisation completes
  float loadDelay = 0.8f;    // real seconds until a load answers
  float noFillRate = 0.1f;   // chance that a load finds no ad, 0..1
  float rewardSeconds = 5;   // a rewarded ad must play this long to grant its reward
};

class SimulatedAdSdk : public AdSdk {
 public:
  SimulatedAdSdk(Platform& platform, std::uint64_t seed, SimulatedAdSettings settings = {});

  std::string_view name() const override { return "simulated"; }
  SimulatedAdSettings& settings() { return settings_; }
  void tick(float realDt) override;

  // The full-screen overlay, for the UI.
  bool overlayVisible() const;
  AdFormat overlayFormat() const;
  // Seconds until the reward (rewarded ads; 0 when granted or for interstitials).
  float overlaySecondsLeft() const;
  // The close control: ends the shown ad (a rewarded ad closed before its timer grants nothing).
  void closeOverlay();
  // The visible banner, for the UI (nullptr when none is visible).
  const BannerView* visibleBanner() const;

 protected:
  void onInitialize() override;
  void onLoad(Ad& ad, const AdRequest& request) override;
  void onShow(Ad& ad) override;
  void onDestroy(Ad& ad) override;

 private:
  struct Job {
    double due;
    std::weak_ptr<Ad> ad;  // empty: the initialisation
    std::uint64_t ticket;
  };
  Platform& platform_;
  Random random_;
  SimulatedAdSettings settings_;
  double now_ = 0;
  std::vector<Job> jobs_;
  std::weak_ptr<Ad> overlay_;
  double overlayShownAt_ = 0;
  bool rewardGranted_ = false;
  std::uint64_t nextTicket_ = 1;
  std::unordered_map<int, std::uint64_t> latestLoad_;  // ad id -> ticket of its newest load
};

}  // namespace cc
