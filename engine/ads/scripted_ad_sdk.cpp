/*
 * Turns each request made to the ad SDK into an AdCall appended to calls_, and answers none of
 * them by itself. Events come only from next(), which parses a text such as "banner.loaded" and
 * raises it on an ad. The log can be read back in call order, as copies or as JSON, and it grows
 * until clearCalls() empties it.
 */
#include "engine/ads/scripted_ad_sdk.hpp"

namespace cc {

// Writes only the fields that the call uses: a "hide" has call, format, unit and ad, while a
// "consent" has call, network, flag and value, even when value is false.
nlohmann::json AdCall::toJson() const {
  nlohmann::json j = {{"call", call}};
  if (!format.empty()) {
    j["format"] = format;
    j["unit"] = unit;
    j["ad"] = ad;
  }
  if (call == "load") {
    j["keywords"] = keywords;
    j["extras"] = extras;
  }
  if (call == "consent") {
    j["network"] = network;
    j["flag"] = flag;
  }
  if (call == "consent" || call == "iosPause") j["value"] = value;
  return j;
}

std::vector<AdCall> ScriptedAdSdk::callsNamed(std::string_view call) const {
  std::vector<AdCall> out;
  for (const auto& c : calls_) {
    if (c.call == call) out.push_back(c);
  }
  return out;
}

nlohmann::json ScriptedAdSdk::callsJson() const {
  nlohmann::json a = nlohmann::json::array();
  for (const auto& c : calls_) a.push_back(c.toJson());
  return a;
}

AdCall ScriptedAdSdk::adCall(const char* name, const Ad& ad) const {
  AdCall c;
  c.call = name;
  c.format = std::string(adFormatName(ad.format()));
  c.unit = ad.unitId();
  c.ad = ad.id();
  return c;
}

// The positional list follows the field order of AdCall, so a field added in the middle would
// shift these values.
void ScriptedAdSdk::onInitialize() { calls_.push_back({"initialize", {}, {}, 0, {}, {}, {}, {}, false}); }

void ScriptedAdSdk::onConsent(std::string_view network, std::string_view flag, bool value) {
  AdCall c;
  c.call = "consent";
  c.network = std::string(network);
  c.flag = std::string(flag);
  c.value = value;
  calls_.push_back(std::move(c));
}

void ScriptedAdSdk::onIosPause(bool pause) {
  AdCall c;
  c.call = "iosPause";
  c.value = pause;
  calls_.push_back(std::move(c));
}

void ScriptedAdSdk::onCreate(Ad& ad) { calls_.push_back(adCall("create", ad)); }

void ScriptedAdSdk::onLoad(Ad& ad, const AdRequest& request) {
  AdCall c = adCall("load", ad);
  c.keywords = request.keywords;
  c.extras = request.extras;
  calls_.push_back(std::move(c));
}

// The call is logged even when the ad is not loaded, but only a loaded full-screen ad moves to
// Showing. No event is raised here.
void ScriptedAdSdk::onShow(Ad& ad) {
  calls_.push_back(adCall("show", ad));
  if (ad.format() != AdFormat::Banner && ad.isLoaded()) setState(ad, AdState::Showing);
}

void ScriptedAdSdk::onHide(BannerView& banner) { calls_.push_back(adCall("hide", banner)); }

void ScriptedAdSdk::onDestroy(Ad& ad) { calls_.push_back(adCall("destroy", ad)); }

std::string ScriptedAdSdk::next(std::string_view event, std::string message) {
  if (event == "init") {
    if (!initializing()) return "the SDK was not asked to initialise";
    raiseInitComplete();
    return {};
  }
  // In "banner.loaded" the dot is at 6, which gives the format "banner" and the event "loaded".
  const auto dot = event.find('.');
  if (dot == std::string_view::npos) return "unknown ad event \"" + std::string(event) + "\" (expected init or <format>.<event>)";
  const std::string_view formatName = event.substr(0, dot);
  AdFormat format;
  if (formatName == "banner") format = AdFormat::Banner;
  else if (formatName == "interstitial") format = AdFormat::Interstitial;
  else if (formatName == "rewarded") format = AdFormat::Rewarded;
  else return "unknown ad format \"" + std::string(formatName) + "\"";
  AdEvent e;
  if (!parseAdEvent(event.substr(dot + 1), e)) return "unknown ad event \"" + std::string(event.substr(dot + 1)) + "\"";
  auto ad = latest(format);
  if (!ad) return "no live " + std::string(formatName) + " ad";
  // Only an earned reward carries a name and the amount 1; other events pass an empty name and 0.
  raise(*ad, e, {std::move(message), e == AdEvent::EarnedReward ? "reward" : "", e == AdEvent::EarnedReward ? 1.0 : 0.0});
  return {};
}

}  // namespace cc
