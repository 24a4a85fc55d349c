// The level table is the only source of a driving level's time, speed limit, traffic band and
// story: a changed table shows on the HUD of every driving scene that reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_controler.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

namespace fs = std::filesystem;

// Each test works on its own copy of the assets in a temporary directory: it rewrites fields of
// one level in a table there, points the fixture at the copy, opens a scene and reads the HUD
// back. The table has to be changed before the scene opens. The test's name is part of the
// directory name, so the two tests keep separate copies.
struct LevelTableTest : WorldFixture {
  fs::path dir = fs::temp_directory_path() / ("cc-level-table-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ~LevelTableTest() override {
    // The engine goes before the directory it was given as assets, and the error code keeps a
    // failed removal from throwing out of the destructor.
    engine.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // A copy of the assets whose table `file` has level `level` changed.
  void changeTable(const std::string& file, int level, const Json& changes) {
    // Starting afresh means a second call in one test drops the first call's changes.
    fs::remove_all(dir);
    fs::copy(CC_ASSET_DIR, dir, fs::copy_options::recursive);
    const fs::path table = dir / "levels" / file;
    Json doc = Json::parse(std::ifstream(table));
    // Levels count from 1 and the array from 0, so level 3 edits entry 2; fields not named keep
    // their values.
    for (auto it = changes.begin(); it != changes.end(); ++it) doc["levels"][static_cast<std::size_t>(level - 1)][it.key()] = it.value();
    std::ofstream(table) << doc.dump(1);
    useAssets(dir);
  }
  gameControler& gc() { return *gameControler::Instance.get(); }
  std::string text(const std::string& path) {
    Object* o = find(path);
    Text* t = o ? o->getComponent<Text>() : nullptr;
    return t ? t->text : "?";
  }
};

TEST_F(LevelTableTest, AChangedCareerLevelShowsOnTheHud) {
  changeTable("career.json", 3, {{"time", 75.5}, {"speedLimit", 47.5}, {"traffic", 2}, {"story", "Take the crates to the mill."}});
  open("driving", 3);
  frames(2);
  EXPECT_EQ(text("Canvas/Hud/LimitSign/SpeedLimit"), "47.5");
  EXPECT_FLOAT_EQ(gc().countdown.full(), 75.5f);
  gc().hidegamestory();
  frames(1);
  // 75.5 s is 1 min 15.5 s, and the fraction is dropped.
  EXPECT_EQ(text("Canvas/Hud/Time"), "01:15");
  EXPECT_NEAR(find("Canvas/Hud/Fuel")->getComponent<Image>()->fillAmount, 1.0f, 0.01f);
  for (int band = 0; band < 4; ++band) EXPECT_EQ(gc().playerData.trafficManagers[static_cast<std::size_t>(band)]->activeSelf(), band == 2) << band;

  // The story panel types the table's text.
  open("driving", 3);
  frames(200);
  EXPECT_NE(text("Canvas/Story/Box/Text").find("Take the crates to the mill."), std::string::npos) << text("Canvas/Story/Box/Text");
}

TEST_F(LevelTableTest, TheTutorialAndFreeDriveReadTheirOwnTables) {
  changeTable("tutorial.json", 1, {{"time", 61.5}, {"speedLimit", 33}});
  // Level 7 shows what was changed in entry 1, since the school's levels repeat the first.
  open("tutorial", 7);
  frames(2);
  EXPECT_EQ(text("Canvas/Hud/LimitSign/SpeedLimit"), "33");
  gc().hidegamestory();
  frames(1);
  EXPECT_EQ(text("Canvas/Hud/Time"), "01:01");

  changeTable("free_drive.json", 1, {{"speedLimit", 90}, {"traffic", 3}});
  open("free_drive", 4);
  frames(2);
  EXPECT_EQ(text("Canvas/Hud/LimitSign/SpeedLimit"), "90");
  EXPECT_TRUE(gc().playerData.trafficManagers[3]->activeSelf());
}

}  // namespace
}  // namespace cc::test
