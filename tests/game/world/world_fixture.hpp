#pragma once
// An engine with the modules the driving scenes use, the game's and the world's types, and the
// scripted ad SDK; loads the career, tutorial or free-drive scene by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"

namespace cc::test {

class WorldFixture : public ::testing::Test {
 public:
  WorldFixture();
  ~WorldFixture() override;

  // A fresh engine over another asset folder (a changed copy of the tables).
  void useAssets(const std::filesystem::path& assetDir);

  // Loads a scene now ("driving", "tutorial", "free_drive") at a level with a truck.
  void open(const std::string& scene, int level, int truck = 0);
  void frames(int n, float dt = 1.0f / 60.0f);
  Object* find(const std::string& path) { return engine->find(path); }
  Store& store() { return engine->store(); }

  std::unique_ptr<Engine> engine;
};

}  // namespace cc::test
