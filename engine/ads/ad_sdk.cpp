/*
 * Keeps the bookkeeping shared by ad SDKs and passes each call on to the virtual hooks of the
 * implementation. Events take a separate path: raise() and raiseInitComplete() queue them under a
 * mutex, and deliverEvents() later updates the ad's state and runs its handler. The ad list holds
 * weak references, so the game decides how long an ad lives.
 */
#include "engine/ads/ad_sdk.hpp"

namespace cc {

AdSdk::~AdSdk() {
  // Ads may outlive their SDK (the game keeps them in statics): cut them loose.
  for (auto& w : ads_) {
    if (auto ad = w.lock()) ad->sdk_ = nullptr;
  }
}

void AdSdk::initialize(InitHandler onComplete) {
  initHandler_ = std::move(onComplete);
  initializing_ = true;
  onInitialize();
}

void AdSdk::setMediationConsent(std::string_view network, std::string_view flag, bool value) {
  // Network and flag are joined with a dot, and setting the same pair again replaces the value.
  consent_[std::string(network) + "." + std::string(flag)] = value;
  onConsent(network, flag, value);
}

void AdSdk::setIosAppPauseOnBackground(bool pause) {
  iosPause_ = pause;
  onIosPause(pause);
}

template <class T>
std::shared_ptr<T> AdSdk::track(std::shared_ptr<T> ad) {
  // Drop the entries of ads that are gone so long sessions keep the list short.
  std::erase_if(ads_, [](const std::weak_ptr<Ad>& w) {
    auto a = w.lock();
    return !a || a->destroyed();
  });
  // Listed before onCreate runs, so the hook already finds the new ad in liveAds() and latest().
  ads_.push_back(ad);
  onCreate(*ad);
  return ad;
}

std::shared_ptr<BannerView> AdSdk::createBanner(std::string unitId, AdSize size, AdPosition position) {
  return track(std::make_shared<BannerView>(*this, std::move(unitId), nextId_++, size, position));
}

std::shared_ptr<InterstitialAd> AdSdk::createInterstitial(std::string unitId) {
  return track(std::make_shared<InterstitialAd>(*this, std::move(unitId), nextId_++));
}

std::shared_ptr<RewardedAd> AdSdk::createRewarded(std::string unitId) {
  return track(std::make_shared<RewardedAd>(*this, std::move(unitId), nextId_++));
}

void AdSdk::raise(Ad& ad, AdEvent event, AdEventArgs args) {
  Pending p;
  // A weak reference, so a queued event does not keep its ad alive. The ad must be owned by a
  // shared_ptr, or the event is dropped at delivery.
  p.ad = ad.weak_from_this();
  p.event = event;
  p.args = std::move(args);
  std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(p));
}

void AdSdk::raiseInitComplete(AdInitStatus status) {
  Pending p;
  p.init = true;
  p.status = std::move(status);
  std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(p));
}

std::size_t AdSdk::queuedEvents() const {
  std::lock_guard lock(queueMutex_);
  return queue_.size();
}

void AdSdk::deliverEvents() {
  {
    std::lock_guard lock(queueMutex_);
    if (queue_.empty()) return;
    // Swapping under the lock lets handlers run without it; a handler that raises an event would
    // otherwise block on the mutex.
    delivering_.swap(queue_);
  }
  // Events raised by the handlers themselves wait for the next frame.
  for (auto& p : delivering_) {
    if (p.init) {
      initialized_ = true;
      initializing_ = false;
      if (auto h = initHandler_) h(p.status);
      continue;
    }
    auto ad = p.ad.lock();
    if (!ad || ad->destroyed()) continue;
    // The state changes before the handler runs, so isLoaded() is already true inside onLoaded. A
    // failed show ends as Closed.
    switch (p.event) {
      case AdEvent::Loaded: ad->state_ = AdState::Loaded; break;
      case AdEvent::FailedToLoad: ad->state_ = AdState::FailedToLoad; break;
      case AdEvent::Closed: ad->state_ = AdState::Closed; break;
      case AdEvent::FailedToShow: ad->state_ = AdState::Closed; break;
      default: break;
    }
    // A copy: the handler may detach itself while it runs.
    if (AdHandler h = ad->handler(p.event)) h(*ad, p.args);
  }
  delivering_.clear();
}

std::vector<std::shared_ptr<Ad>> AdSdk::liveAds() const {
  std::vector<std::shared_ptr<Ad>> out;
  for (auto& w : ads_) {
    if (auto a = w.lock(); a && !a->destroyed()) out.push_back(a);
  }
  return out;
}

std::shared_ptr<Ad> AdSdk::latest(AdFormat format) const {
  // New ads are added at the back, so searching backwards finds the newest first.
  for (auto it = ads_.rbegin(); it != ads_.rend(); ++it) {
    if (auto a = it->lock(); a && !a->destroyed() && a->format() == format) return a;
  }
  return nullptr;
}

void AdSdk::adLoad(Ad& ad, const AdRequest& request) { onLoad(ad, request); }

void AdSdk::adShow(Ad& ad) {
  // Recorded even before the banner has loaded; visibleNow() turns true once the state is Loaded.
  if (auto* b = dynamic_cast<BannerView*>(&ad)) b->visible_ = true;
  onShow(ad);
}

void AdSdk::adHide(BannerView& banner) {
  banner.visible_ = false;
  onHide(banner);
}

void AdSdk::adDestroy(Ad& ad) { onDestroy(ad); }

}  // namespace cc
