#pragma once
// A whole engine with the modules the front-end screens use, the scripted ad SDK and a store that
// survives a "restart" (a fresh engine and fresh statics, as a new process would have).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_service.hpp"
#include "engine/store/memory_store.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc::test {

// Forwards to a memory store that outlives the engines using it.
class FrontendSharedStore : public Store {
 public:
  explicit FrontendSharedStore(std::shared_ptr<MemoryStore> s) : s_(std::move(s)) {}
  bool hasKey(std::string_view k) const override { return s_->hasKey(k); }
  int getInt(std::string_view k, int f = 0) const override { return s_->getInt(k, f); }
  float getFloat(std::string_view k, float f = 0.0f) const override { return s_->getFloat(k, f); }
  std::string getString(std::string_view k, std::string_view f = {}) const override { return s_->getString(k, f); }
  void setInt(std::string_view k, int v) override { s_->setInt(k, v); }
  void setFloat(std::string_view k, float v) override { s_->setFloat(k, v); }
  void setString(std::string_view k, std::string_view v) override { s_->setString(k, v); }

 private:
  std::shared_ptr<MemoryStore> s_;
};

struct FrontendOptions {
  bool adTestPanel = false;
  int reachability = 2;
  std::filesystem::path assetDir = CC_ASSET_DIR;
};

class FrontendFixture : public ::testing::Test {
 protected:
  FrontendFixture();
  ~FrontendFixture() override;

  // A new process: fresh engine and statics, the same store.
  void restart(FrontendOptions options = {});
  // Loads scene N now and runs its first frame (the openings run before it).
  void open(int scene);
  void frames(int n, float dt = 1.0f / 60.0f);
  void seconds(float s, float dt = 1.0f / 60.0f);

  Json cmd(const Json& request);  // an automation call; fails the test when refused
  Json call(const std::string& path, const std::string& component, const std::string& method, Json arg = nullptr);
  Json get(const std::string& path, const std::string& component, const std::string& field);
  // A tap on the button at that path, with the rules of a real tap; false when refused.
  bool click(const std::string& path);
  bool active(const std::string& path);
  std::string text(const std::string& path);
  std::string sprite(const std::string& path);
  bool interactable(const std::string& path);

  // Holds or releases the back key from the next frame on.
  void backKey(bool down);
  // Raises an SDK event ("init", "rewarded.loaded"...) and runs a frame to deliver it.
  void adEvent(const std::string& event, const std::string& message = "");
  // The main menu with privacy and consent answered and the ad manager initialised, holding a
  // loaded interstitial and rewarded ad.
  void menuWithAds();

  Store& store() { return engine->store(); }
  int sceneNumber() { return engine->scenes().activeIndex(); }
  bool logged(const std::string& line) const;
  int countLogged(const std::string& line) const;
  bool loggedError(const std::string& part) const;
  // Sounds of that clip started so far (the null audio device records each start).
  std::size_t starts(const std::string& clip);
  std::size_t clicks() { return starts("button_click"); }
  ScriptedAdSdk& sdk();
  std::size_t adCalls(const std::string& name, const std::string& format = "");

  std::shared_ptr<MemoryStore> memory = std::make_shared<MemoryStore>();
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Automation> automation;
};

}  // namespace cc::test
