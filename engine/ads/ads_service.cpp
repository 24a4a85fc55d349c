#include "engine/ads/ads_service.hpp"

#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/ads/simulated_ad_sdk.hpp"
#include "engine/core/engine.hpp"

namespace cc {

AdsService::AdsService(Engine& engine, std::unique_ptr<AdSdk> sdk) : sdk_(std::move(sdk)) {
  // A seed of its own, drawn from the engine's: ad fills never shift the game's random draws.
  if (!sdk_) sdk_ = std::make_unique<SimulatedAdSdk>(engine.platform(), engine.options().seed ^ 0x9e3779b97f4a7c15ull);
}

AdsService::~AdsService() = default;

void AdsService::setSdk(std::unique_ptr<AdSdk> sdk) {
  if (sdk) sdk_ = std::move(sdk);
}

SimulatedAdSdk* AdsService::simulated() { return dynamic_cast<SimulatedAdSdk*>(sdk_.get()); }

ScriptedAdSdk* AdsService::scripted() { return dynamic_cast<ScriptedAdSdk*>(sdk_.get()); }

void AdsService::beginFrame(float realDt) {
  sdk_->tick(realDt);
  sdk_->deliverEvents();
}

}  // namespace cc
