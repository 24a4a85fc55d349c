#pragma once
// A fresh engine with the course sample scene loaded at a chosen level and game mode, and helpers
// to run frames and deliver contacts without physics.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/contact.hpp"
#include "engine/core/engine.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/nav/nav_service.hpp"
#include "engine/nav/nav_types.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui/ui_types.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "engine/vehicle/vehicle_types_registry.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_manager.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"

namespace cc::test {

class CourseTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine_.reset();
    resetGameStatics();
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
  }

  // Loads the course scene at `level` in career (mode 0) or free mode (mode 1). With `started`
  // the story panel is closed, so the countdown runs.
  void load(int level = 1, int mode = 0, bool started = true) {
    engine_.reset();
    resetGameStatics();
    if (dataDir_.empty()) {
      dataDir_ = std::filesystem::temp_directory_path() /
                 ("cc-course-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
      std::filesystem::remove_all(dataDir_);
    }
    EngineOptions options;
    options.dataDir = dataDir_;  // screenshots stay out of the user's data folder
    engine_ = std::make_unique<Engine>(options);
    install(*engine_);
    Store& store = engine_->store();
    store.setInt("currentLevel", level);
    store.setInt("Level", level);
    store.setInt("tutorialWatched", 2);
    store.setInt("vibSetting", 1);
    GameManager::Instance().gameMode = mode;
    const std::string error = engine_->scenes().loadNow("samples/driving_course");
    ASSERT_EQ(error, "");
    ASSERT_NE(gameControler::Instance.get(), nullptr);
    step(1);
    if (started) gc().hidegamestory();
  }

  // The modules a driving level needs, where the engine does not have them yet.
  static void install(Engine& e) {
    e.platform().setLaunchUrls(false);
    auto loader = std::make_unique<SceneLoader>(e.options().assetDir);
    std::vector<std::string> list;
    loader->readSceneList(list);
    e.scenes().setSceneList(std::move(list));
    e.scenes().setSource(std::move(loader));
    Registry& reg = e.registry();
    if (!reg.find("NavAgent")) registerNavTypes(reg);
    if (!e.service<NavService>()) e.addService(std::make_unique<NavService>(e));
    if (!reg.find("AudioSource")) registerAudioTypes(reg);
    if (!reg.find("Text")) registerUiTypes(reg);
    if (!reg.find("MiniMap")) registerRenderTypes(reg);
    if (!reg.find("RigidBody")) registerPhysicsTypes(reg);
    if (!reg.find("VehicleController")) registerVehicleTypes(reg);
    registerGameTypes(reg);
    // The synthesised clips are made once for the whole run: new engines share them.
    static const auto clips = std::make_shared<const ClipLibrary>(ClipLibrary::builtin(ClipLibrary::Synthesis::Lazy));
    if (!e.service<AudioService>()) e.addService(std::make_unique<AudioService>(e, openAudioDevice(AudioBackend::Null, {}), clips));
    if (!e.service<PhysicsService>()) e.addService(std::make_unique<PhysicsService>(e));
    if (!e.service<VehicleService>()) e.addService(std::make_unique<VehicleService>(e));
    if (!e.service<RenderService>()) installRenderService(e);
    if (!e.service<AdsService>()) e.addService(std::make_unique<AdsService>(e, std::make_unique<ScriptedAdSdk>()));
  }

  Engine& engine() { return *engine_; }
  gameControler& gc() { return *gameControler::Instance.get(); }
  GameManager& gm() { return GameManager::Instance(); }
  Object& truck() { return *gc().truckObject(); }
  Object& obj(const std::string& path) {
    Object* o = engine_->find(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return o ? *o : *engine_->find("GameController");
  }
  void step(int frames, float dt = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) engine_->frame(dt);
  }
  // Frames of `dt` until `seconds` of real time have passed.
  void advance(double seconds, float dt = 1.0f / 60) {
    step(static_cast<int>(std::ceil(seconds / dt - 1e-6)), dt);
  }
  static Contact contactFrom(Object& other) {
    Contact c;
    c.other = &other;
    c.otherRoot = other.root();
    c.otherBody = &other;
    return c;
  }
  void trigger(Object& target, Object& other, ContactEvent event = ContactEvent::TriggerEnter) {
    dispatchContact(target, event, contactFrom(other));
  }
  void trigger(const std::string& target, ContactEvent event = ContactEvent::TriggerEnter) {
    trigger(obj(target), truck(), event);
  }
  bool popUp(int i) { return gc().popUpActive(static_cast<PopUp>(i)); }

  std::unique_ptr<Engine> engine_;
  std::filesystem::path dataDir_;
};

}  // namespace cc::test
