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
#include "engine/core/contact.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_manager.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/required.hpp"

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
    GameSetup setup;
    setup.engine.dataDir = dataDir_;  // screenshots stay out of the user's data folder
    engine_ = makeGameEngine(std::move(setup));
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

  Engine& engine() { return *engine_; }
  gameControler& gc() { return required(gameControler::Instance.get(), "level controller"); }
  GameManager& gm() { return GameManager::Instance(); }
  Object& truck() { return required(gc().truckObject(), "player truck"); }
  Object& obj(const std::string& path) { return required(engine_->find(path), "object " + path); }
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
