#pragma once
// The ad objects the SDK creates: a banner, an interstitial or a rewarded ad. The game attaches
// handlers to their events; the SDK raises the events (from any thread) and they are handed to
// the handlers on the main thread at the next frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/ad_request.hpp"

namespace cc {

class Ad;
class AdSdk;

enum class AdFormat { Banner, Interstitial, Rewarded };
std::string_view adFormatName(AdFormat f);

enum class AdEvent { Loaded, FailedToLoad, Opening, Closed, LeftApplication, FailedToShow, EarnedReward };
std::string_view adEventName(AdEvent e);
// Parses the names above ("loaded", "failedToLoad", ...); false for anything else.
bool parseAdEvent(std::string_view name, AdEvent& out);

struct AdEventArgs {
  std::string message;  // error text of failures
  std::string rewardType;
  double rewardAmount = 0;
};

using AdHandler = std::function<void(Ad& sender, const AdEventArgs& args)>;

enum class AdState { Idle, Loading, Loaded, FailedToLoad, Showing, Closed };

class Ad : public std::enable_shared_from_this<Ad> {
 public:
  Ad(AdSdk& sdk, AdFormat format, std::string unitId, int id);
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;
  virtual ~Ad() = default;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  int id() const { return id_; }
  AdState state() const { return state_; }
  bool isLoaded() const { return state_ == AdState::Loaded && !destroyed_; }
  bool destroyed() const { return destroyed_; }
  // False once the SDK that made it is gone; every call is then ignored.
  bool attached() const { return sdk_ != nullptr; }

  void load(const AdRequest& request);
  // Full-screen ads: shows a loaded ad. Banners: makes the banner visible once loaded.
  void show();
  void destroy();

  AdHandler onLoaded, onFailedToLoad, onOpening, onClosed, onLeftApplication, onFailedToShow, onEarnedReward;
  void detachHandlers();
  AdHandler& handler(AdEvent e);

 protected:
  friend class AdSdk;
  AdSdk* sdk_;
  AdFormat format_;
  std::string unitId_;
  int id_;
  AdState state_ = AdState::Idle;
  bool destroyed_ = false;
};

enum class AdSize { SmartBanner, Banner, MediumRectangle };
enum class AdPosition { Top, Bottom };

class BannerView : public Ad {
 public:
  BannerView(AdSdk& sdk, std::string unitId, int id, AdSize size, AdPosition position)
      : Ad(sdk, AdFormat::Banner, std::move(unitId), id), size_(size), position_(position) {}
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  void hide();
  // Asked to be visible (drawn once loaded).
  bool wantsVisible() const { return visible_; }
  bool visibleNow() const { return visible_ && state_ == AdState::Loaded && !destroyed_; }

 private:
  friend class AdSdk;
  AdSize size_;
  AdPosition position_;
  bool visible_ = false;
};

class InterstitialAd : public Ad {
 public:
  InterstitialAd(AdSdk& sdk, std::string unitId, int id) : Ad(sdk, AdFormat::Interstitial, std::move(unitId), id) {}
};

class RewardedAd : public Ad {
 public:
  RewardedAd(AdSdk& sdk, std::string unitId, int id) : Ad(sdk, AdFormat::Rewarded, std::move(unitId), id) {}
};

}  // namespace cc
