#pragma once
// The advertising SDK as the game sees it: initialisation, the consent flags of the mediation
// networks, and the ad objects. Implementations (the simulated network, the scripted one of the
// tests) decide when loads and shows succeed. Events may be raised on any thread: they wait in a
// queue and reach the handlers on the main thread when deliverEvents() runs (each frame).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad.hpp"

namespace cc {

struct AdInitStatus {
  std::map<std::string, bool> adapters;  // mediation adapter -> ready
};

class AdSdk {
 public:
  using InitHandler = std::function<void(const AdInitStatus&)>;

  AdSdk() = default;
  AdSdk(const AdSdk&) = delete;
  AdSdk& operator=(const AdSdk&) = delete;
  virtual ~AdSdk();

  virtual std::string_view name() const = 0;

  // Calls of the game (main thread).
  void initialize(InitHandler onComplete);
  // A consent flag of a mediation network ("userConsent", "gdprConsent"...).
  void setMediationConsent(std::string_view network, std::string_view flag, bool value);
  void setIosAppPauseOnBackground(bool pause);
  std::shared_ptr<BannerView> createBanner(std::string unitId, AdSize size, AdPosition position);
  std::shared_ptr<InterstitialAd> createInterstitial(std::string unitId);
  std::shared_ptr<RewardedAd> createRewarded(std::string unitId);

  bool initialized() const { return initialized_; }
  bool initializing() const { return initializing_; }
  bool iosAppPauseOnBackground() const { return iosPause_; }
  // network/flag -> value, as last set.
  const std::map<std::string, bool>& consentFlags() const { return consent_; }

  // Raising events: safe from any thread.
  void raise(Ad& ad, AdEvent event, AdEventArgs args = {});
  void raiseInitComplete(AdInitStatus status = {});
  // Hands queued events to their handlers; main thread only.
  void deliverEvents();
  std::size_t queuedEvents() const;
  // Advances the implementation's own real-time clock (main thread, once a frame).
  virtual void tick(float /*realDt*/) {}

  // Live ads made by this SDK, oldest first (destroyed ones left out).
  std::vector<std::shared_ptr<Ad>> liveAds() const;
  std::shared_ptr<Ad> latest(AdFormat format) const;

 protected:
  // What implementations do with each call, after the shared bookkeeping.
  virtual void onInitialize() = 0;
  virtual void onConsent(std::string_view /*network*/, std::string_view /*flag*/, bool /*value*/) {}
  virtual void onIosPause(bool /*pause*/) {}
  virtual void onCreate(Ad& /*ad*/) {}
  virtual void onLoad(Ad& ad, const AdRequest& request) = 0;
  virtual void onShow(Ad& ad) = 0;
  virtual void onHide(BannerView& /*banner*/) {}
  virtual void onDestroy(Ad& /*ad*/) {}
  static void setState(Ad& ad, AdState state) { ad.state_ = state; }

 private:
  friend class Ad;
  friend class BannerView;
  void adLoad(Ad& ad, const AdRequest& request);
  void adShow(Ad& ad);
  void adHide(BannerView& banner);
  void adDestroy(Ad& ad);
  template <class T>
  std::shared_ptr<T> track(std::shared_ptr<T> ad);

  struct Pending {
    std::weak_ptr<Ad> ad;  // empty for the initialisation
    bool init = false;
    AdEvent event = AdEvent::Loaded;
    AdEventArgs args;
    AdInitStatus status;
  };
  mutable std::mutex queueMutex_;
  std::vector<Pending> queue_;
  std::vector<Pending> delivering_;
  InitHandler initHandler_;
  bool initialized_ = false;
  bool initializing_ = false;
  bool iosPause_ = false;
  std::map<std::string, bool> consent_;
  std::vector<std::weak_ptr<Ad>> ads_;
  int nextId_ = 1;
};

}  // namespace cc
