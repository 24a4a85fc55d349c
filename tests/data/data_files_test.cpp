// Every data file the game ships loads: each scene of the scene list, each prefab, each level
// table. A fault names the file and the path of the bad key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/anim/animator_controller.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/modules.hpp"
#include "game/game_types.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc {
namespace {

namespace fs = std::filesystem;

// Scenes of side modes that are listed but not authored yet.
const std::set<std::string> kNotYetAuthored = {"board_course", "climb", "racing", "stealth", "targets"};

// Gives each test its own game engine. The destructor body runs before the members are destroyed,
// so resetGameStatics is called while the engine still exists.
struct DataFiles : ::testing::Test {
  std::unique_ptr<Engine> engine = test::makeGameEngine();
  ~DataFiles() override { resetGameStatics(); }
};

TEST_F(DataFiles, EverySceneOfTheListLoadsAndRuns) {
  const auto& list = engine->scenes().sceneList();
  // The loop below proves nothing on a short or empty list, so a minimum size is required first.
  ASSERT_GE(list.size(), 14u) << "the scene list names every screen and mode";
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const std::string& name = list[static_cast<std::size_t>(i)];
    // A listed name is skipped only while its file is absent. Once the file exists the scene is
    // tested, even if its name is still in the set.
    if (kNotYetAuthored.count(name) && !fs::exists(fs::path(CC_ASSET_DIR) / "scenes" / (name + ".json"))) continue;
    // Marks the end of the log before loading, so that the lines read later belong to this scene
    // and not to an earlier one.
    const auto firstLine = engine->log().nextIndex();
    std::string err = engine->scenes().loadNow(i);
    EXPECT_EQ(err, "") << "scene " << i << " (" << name << ")";
    // Ten frames are about 0.17 s of play, enough to catch data faults that are logged once the
    // scene runs and not by loadNow.
    for (int f = 0; f < 10; ++f) engine->frame(1.0f / 60.0f);
    for (const auto& line : engine->log().since(firstLine)) {
      EXPECT_NE(line.category, "data") << name << ": " << line.text;
    }
  }
}

TEST_F(DataFiles, EveryPrefabBuilds) {
  const fs::path dir = fs::path(CC_ASSET_DIR) / "prefabs";
  ASSERT_TRUE(fs::exists(dir)) << "the driving scenes are built from prefabs";
  const auto firstLine = engine->log().nextIndex();
  // The cast is unchecked: it relies on makeGameEngine having installed a SceneLoader as the scene
  // source.
  auto* loader = static_cast<SceneLoader*>(engine->scenes().source());
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    std::string err;
    // A prefab is named by its path below the folder, without extension and with forward slashes:
    // prefabs/a/b.json becomes a/b.
    const std::string name = fs::relative(entry.path(), dir).replace_extension().generic_string();
    Object* o = loader->instantiatePrefab(*engine, engine->scene(), name, nullptr, err);
    EXPECT_NE(o, nullptr) << name << ": " << err;
    ++count;
  }
  EXPECT_GE(count, 6);
  for (const auto& line : engine->log().since(firstLine)) EXPECT_NE(line.category, "data") << line.text;
}

TEST_F(DataFiles, EveryAnimatorControllerReads) {
  const fs::path dir = fs::path(CC_ASSET_DIR) / "animators";
  if (!fs::exists(dir)) GTEST_SKIP() << "no animators";
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // With exceptions turned off, bad JSON gives a discarded value instead of a throw, so the
    // failure can be reported with the file's path.
    Json j = Json::parse(in, nullptr, false);
    AnimatorController c;
    std::string err;
    EXPECT_TRUE(AnimatorController::fromJson(j, c, err)) << entry.path() << ": " << err;
  }
}

TEST_F(DataFiles, EveryJsonFileUnderAssetsParses) {
  // Walks all of the assets, so it also reaches JSON that the tests above do not load.
  for (const auto& entry : fs::recursive_directory_iterator(CC_ASSET_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    Json j = Json::parse(in, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << entry.path();
  }
}

}  // namespace
}  // namespace cc
