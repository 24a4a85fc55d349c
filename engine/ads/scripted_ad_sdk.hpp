#pragma once
// The SDK of the tests: it records every call (with each request's keywords and extras and the
// consent flags) and raises only the events the test asks for.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ads/ad_sdk.hpp"

namespace cc {

struct AdCall {
  std::string call;    // initialize, consent, iosPause, create, load, show, hide, destroy
  std::string format;  // banner, interstitial, rewarded (ad calls)
  std::string unit;
  int ad = 0;          // id of the ad object
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
  std::string network, flag;  // consent calls
  bool value = false;         // consent and iosPause calls

  nlohmann::json toJson() const;
};

class ScriptedAdSdk : public AdSdk {
 public:
  std::string_view name() const override { return "scripted"; }

  const std::vector<AdCall>& calls() const { return calls_; }
  // Calls with that name, in order.
  std::vector<AdCall> callsNamed(std::string_view call) const;
  void clearCalls() { calls_.clear(); }
  nlohmann::json callsJson() const;

  // Raises the event the test decides: "init" (initialisation complete) or "<format>.<event>"
  // ("banner.loaded", "rewarded.earnedReward", "interstitial.failedToLoad"...) on the newest live
  // ad of that format. Returns an error text when there is nothing to raise it on.
  std::string next(std::string_view event, std::string message = {});

 protected:
  void onInitialize() override;
  void onConsent(std::string_view network, std::string_view flag, bool value) override;
  void onIosPause(bool pause) override;
  void onCreate(Ad& ad) override;
  void onLoad(Ad& ad, const AdRequest& request) override;
  void onShow(Ad& ad) override;
  void onHide(BannerView& banner) override;
  void onDestroy(Ad& ad) override;

 private:
  AdCall adCall(const char* name, const Ad& ad) const;
  std::vector<AdCall> calls_;
};

}  // namespace cc
