#pragma once
// An engine with the modules a driving level uses, the game's types, the scripted ad SDK and the
// sample level scene "samples/driving_min".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/store/store.hpp"
#include "engine/core/engine.hpp"
#include "game/level/game_controler.hpp"

namespace cc::test {

class LevelFixture : public ::testing::Test {
 public:
  LevelFixture();
  ~LevelFixture() override;

  // Loads the sample level now (set-up runs) and runs its first frame.
  void openLevel(int level);
  // Loads it again, as the restart and next-level buttons do, and runs the first frame.
  void reopen();
  void frames(int n, float dt = 1.0f / 60.0f);
  void seconds(float s, float dt = 1.0f / 60.0f);

  gameControler& gc();
  Object& at(const std::string& path);
  bool active(const std::string& path);
  std::string text(const std::string& path);
  int popUpShown() const;  // the one pop-up shown, -1 none, -2 several
  std::size_t starts(const std::string& clip);
  std::size_t adCalls(const std::string& name, const std::string& format = "");
  ScriptedAdSdk& sdk();
  Store& store() { return engine->store(); }
  float timeScale() const { return engine->clock().timeScale; }

  std::unique_ptr<Engine> engine;
  int sceneNumber = -1;
};

}  // namespace cc::test
