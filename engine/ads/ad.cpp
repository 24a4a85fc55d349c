/*
 * Forwards the game's calls on an ad to the AdSdk that made it, and ignores them once the ad is
 * destroyed or the SDK has cleared sdk_. Loading is the one state set here; AdSdk::deliverEvents
 * sets later ones and finds the callback to run through handler().
 */
#include "engine/ads/ad.hpp"

#include <array>

#include "engine/ads/ad_sdk.hpp"

namespace cc {

namespace {
// Must keep the order of AdEvent, as the index is cast both ways: "closed" at 3 is
// AdEvent::Closed.
constexpr std::array<std::string_view, 7> kEventNames = {"loaded", "failedToLoad", "opening", "closed",
                                                         "leftApplication", "failedToShow", "earnedReward"};
}

std::string_view adFormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  return "banner";
}

std::string_view adEventName(AdEvent e) { return kEventNames[static_cast<std::size_t>(e)]; }

bool parseAdEvent(std::string_view name, AdEvent& out) {
  for (std::size_t i = 0; i < kEventNames.size(); ++i) {
    if (kEventNames[i] == name) {
      out = static_cast<AdEvent>(i);
      return true;
    }
  }
  // For an unknown name, out keeps its old value.
  return false;
}

Ad::Ad(AdSdk& sdk, AdFormat format, std::string unitId, int id)
    : sdk_(&sdk), format_(format), unitId_(std::move(unitId)), id_(id) {}

void Ad::load(const AdRequest& request) {
  if (!sdk_ || destroyed_) return;
  // Set before the call, so a state the SDK sets during adLoad is not overwritten.
  state_ = AdState::Loading;
  sdk_->adLoad(*this, request);
}

void Ad::show() {
  if (!sdk_ || destroyed_) return;
  sdk_->adShow(*this);
}

void Ad::destroy() {
  if (destroyed_) return;
  // Set before the SDK is told, so a nested destroy() returns at once.
  destroyed_ = true;
  if (sdk_) sdk_->adDestroy(*this);
}

void Ad::detachHandlers() {
  onLoaded = nullptr;
  onFailedToLoad = nullptr;
  onOpening = nullptr;
  onClosed = nullptr;
  onLeftApplication = nullptr;
  onFailedToShow = nullptr;
  onEarnedReward = nullptr;
}

AdHandler& Ad::handler(AdEvent e) {
  switch (e) {
    case AdEvent::Loaded: return onLoaded;
    case AdEvent::FailedToLoad: return onFailedToLoad;
    case AdEvent::Opening: return onOpening;
    case AdEvent::Closed: return onClosed;
    case AdEvent::LeftApplication: return onLeftApplication;
    case AdEvent::FailedToShow: return onFailedToShow;
    case AdEvent::EarnedReward: return onEarnedReward;
  }
  return onLoaded;
}

void BannerView::hide() {
  if (!sdk_ || destroyed_) return;
  sdk_->adHide(*this);
}

}  // namespace cc
