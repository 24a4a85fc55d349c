/*
 * Plays an ad network on its own clock: now_ advances only in tick(), and initialisation and loads
 * wait in jobs_ until that clock reaches their due time. A load is answered only if its ticket is
 * still the one in latestLoad_, so a newer load or the ad's destruction silences older jobs. A
 * full-screen ad that is shown sits in overlay_, a weak reference; tick() grants its reward, and
 * closeOverlay() or its destruction ends it.
 */
#include "engine/ads/simulated_ad_sdk.hpp"

#include <algorithm>

#include "engine/platform/platform.hpp"

namespace cc {

SimulatedAdSdk::SimulatedAdSdk(Platform& platform, std::uint64_t seed, SimulatedAdSettings settings)
    : platform_(platform), random_(seed), settings_(settings) {}

void SimulatedAdSdk::onInitialize() {
  // Ticket 0 marks the initialisation; load tickets start at 1, so tick() can tell the two apart.
  jobs_.push_back({now_ + settings_.initDelay, {}, 0});
}

void SimulatedAdSdk::onLoad(Ad& ad, const AdRequest& /*request*/) {
  const std::uint64_t ticket = nextTicket_++;
  latestLoad_[ad.id()] = ticket;
  jobs_.push_back({now_ + settings_.loadDelay, ad.weak_from_this(), ticket});
}

void SimulatedAdSdk::onShow(Ad& ad) {
  if (ad.format() == AdFormat::Banner) return;
  if (!ad.isLoaded()) {
    raise(ad, AdEvent::FailedToShow, {"The ad is not ready to be shown.", "", 0});
    return;
  }
  if (overlayVisible()) {
    raise(ad, AdEvent::FailedToShow, {"Another full-screen ad is showing.", "", 0});
    return;
  }
  setState(ad, AdState::Showing);
  overlay_ = ad.weak_from_this();
  overlayShownAt_ = now_;
  rewardGranted_ = false;
  raise(ad, AdEvent::Opening);
}

void SimulatedAdSdk::onDestroy(Ad& ad) {
  latestLoad_.erase(ad.id());
  if (overlay_.lock().get() == &ad) overlay_.reset();
}

void SimulatedAdSdk::tick(float realDt) {
  // A negative step counts as 0, so the clock never runs backwards.
  now_ += std::max(0.0f, realDt);
  // Jobs due now, in the order they were asked for.
  std::vector<Job> due;
  // Due jobs leave jobs_ before anything is raised, so a load started meanwhile is queued without
  // disturbing the loop below.
  auto split = std::stable_partition(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.due > now_; });
  due.assign(split, jobs_.end());
  jobs_.erase(split, jobs_.end());
  for (auto& j : due) {
    if (j.ticket == 0) {
      AdInitStatus status;
      status.adapters["simulated"] = true;
      raiseInitComplete(status);
      continue;
    }
    auto ad = j.ad.lock();
    if (!ad || ad->destroyed()) continue;
    auto it = latestLoad_.find(ad->id());
    if (it == latestLoad_.end() || it->second != j.ticket) continue;  // a newer load replaced it
    // Erased before the raise, so a load started during it keeps its own new ticket.
    latestLoad_.erase(it);
    // An offline load fails before the random draw and leaves the random sequence untouched.
    if (platform_.reachability() == 0) {
      raise(*ad, AdEvent::FailedToLoad, {"Network error: the device is offline.", "", 0});
    } else if (random_.value() < settings_.noFillRate) {
      raise(*ad, AdEvent::FailedToLoad, {"No fill.", "", 0});
    } else {
      raise(*ad, AdEvent::Loaded);
    }
  }
  // With rewardSeconds 5 and an ad shown at 10, the reward comes in the first tick where now_ is
  // at least 15; the flag limits it to one per showing.
  if (auto ad = overlay_.lock(); ad && ad->format() == AdFormat::Rewarded && !rewardGranted_ &&
                                 now_ - overlayShownAt_ >= settings_.rewardSeconds) {
    rewardGranted_ = true;
    raise(*ad, AdEvent::EarnedReward, {"", "reward", 1});
  }
}

bool SimulatedAdSdk::overlayVisible() const {
  auto ad = overlay_.lock();
  return ad && !ad->destroyed();
}

// Interstitial is also the answer when there is no overlay, so ask overlayVisible() first.
AdFormat SimulatedAdSdk::overlayFormat() const {
  auto ad = overlay_.lock();
  return ad ? ad->format() : AdFormat::Interstitial;
}

float SimulatedAdSdk::overlaySecondsLeft() const {
  auto ad = overlay_.lock();
  if (!ad || ad->format() != AdFormat::Rewarded || rewardGranted_) return 0;
  return std::max(0.0f, settings_.rewardSeconds - static_cast<float>(now_ - overlayShownAt_));
}

void SimulatedAdSdk::closeOverlay() {
  auto ad = overlay_.lock();
  // Cleared before Closed is raised, so another ad can be shown while that event is handled.
  overlay_.reset();
  if (!ad || ad->destroyed()) return;
  raise(*ad, AdEvent::Closed);
}

const BannerView* SimulatedAdSdk::visibleBanner() const {
  for (auto& ad : liveAds()) {
    if (auto* b = dynamic_cast<const BannerView*>(ad.get()); b && b->visibleNow()) return b;
  }
  return nullptr;
}

}  // namespace cc
