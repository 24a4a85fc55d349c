#pragma once
// The engine's advertising: the SDK in use (the simulated network unless a test installs the
// scripted one) and the hand-over of its events to the main thread at the start of each frame.
#include <memory>

#include "engine/ads/ad_sdk.hpp"
#include "engine/core/service.hpp"

namespace cc {

class Engine;
class SimulatedAdSdk;
class ScriptedAdSdk;

class AdsService : public Service {
 public:
  // Without an SDK the simulated network is used (seeded from the engine's seed).
  explicit AdsService(Engine& engine, std::unique_ptr<AdSdk> sdk = nullptr);
  ~AdsService() override;

  AdSdk& sdk() { return *sdk_; }
  // Replaces the SDK; ads of the old one stop answering.
  void setSdk(std::unique_ptr<AdSdk> sdk);
  SimulatedAdSdk* simulated();
  ScriptedAdSdk* scripted();

  void beginFrame(float realDt) override;

 private:
  std::unique_ptr<AdSdk> sdk_;
};

}  // namespace cc
