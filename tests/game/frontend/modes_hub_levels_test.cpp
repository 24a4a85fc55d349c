/*
 * Tests the hub's level picker for the climb mode against a level table the test writes itself.
 * useClimbTable() builds a temporary asset folder with links to the real scenes and prefabs,
 * writes levels/climb.json and restarts the engine on that folder, so it has to run before
 * open(5). The picker shows ten tiles to a page and unlocks them by the stored ClimbLevel.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/game/frontend/frontend_fixture.hpp"

namespace cc::test {
namespace {

namespace fs = std::filesystem;

// An asset folder whose scenes are the real ones and whose climb table has `levels` levels.
struct FrontendModeLevels : FrontendFixture {
  // The process id keeps test processes that run side by side out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("cc_hub_levels_" + std::to_string(::getpid()));

  void useClimbTable(int levels) {
    // A test may call this twice, and creating the links again would fail if the old ones were
    // still there. remove_all deletes the links themselves, not the folders they point to.
    fs::remove_all(dir);
    fs::create_directories(dir / "levels");
    for (const char* sub : {"scenes", "prefabs"}) fs::create_directory_symlink(fs::path(CC_ASSET_DIR) / sub, dir / sub);
    std::ofstream out(dir / "levels" / "climb.json");
    out << "{\"levels\": [";
    for (int i = 0; i < levels; ++i) out << (i ? ", " : "") << "{}";
    out << "]}";
    // Closed before the restart so that the whole table is on disk when the engine reads it.
    out.close();
    restart({.assetDir = dir});
  }
  ~FrontendModeLevels() override { fs::remove_all(dir); }
  std::string tile(int i) { return "Canvas/LevelPanel/Tile" + std::to_string(i); }
};

TEST_F(FrontendModeLevels, ThePickerShowsTheModesLevelsWithLocksAndPlaysAnUnlockedOne) {
  useClimbTable(13);
  store().setInt("ClimbLevel", 3);
  store().setInt("Level", 20);  // the career's progress unlocks nothing here
  open(5);
  ASSERT_TRUE(click("Canvas/Mode9"));
  ASSERT_TRUE(active("Canvas/LevelPanel"));
  EXPECT_EQ(text("Canvas/LevelPanel/Title"), "Climb");
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(text(tile(i) + "/Label"), std::to_string(i));
    EXPECT_EQ(interactable(tile(i)), i <= 3);
    EXPECT_EQ(active(tile(i) + "/Lock"), i > 3);
  }
  EXPECT_FALSE(active("Canvas/LevelPanel/PrevBtn"));
  ASSERT_TRUE(click("Canvas/LevelPanel/NextBtn"));  // the second page holds levels 11 to 13
  // Tile names repeat on each page: on the second, Tile1 is level 11 and Tile3 is level 13, so
  // Tile4 has nothing to show and is hidden.
  EXPECT_EQ(text(tile(1) + "/Label"), "11");
  EXPECT_TRUE(active(tile(3)));
  EXPECT_FALSE(active(tile(4)));
  EXPECT_FALSE(active("Canvas/LevelPanel/NextBtn"));
  EXPECT_FALSE(click(tile(1))) << "level 11 is locked";
  ASSERT_TRUE(click("Canvas/LevelPanel/PrevBtn"));

  call("Hub", "modesHub", "pickLevel", 5);  // a locked tile, even when called directly
  frames(2);
  EXPECT_EQ(sceneNumber(), 5);
  ASSERT_TRUE(click(tile(3)));
  seconds(1);
  EXPECT_EQ(store().getInt("currentLevel"), 3);
  EXPECT_EQ(sceneNumber(), 9);
}

TEST_F(FrontendModeLevels, NoStoredProgressOpensLevelOneAndABrokenTableSaysComingSoon) {
  useClimbTable(4);
  open(5);
  ASSERT_TRUE(click("Canvas/Mode9"));
  // ClimbLevel is missing and level 1 is open all the same.
  EXPECT_TRUE(interactable(tile(1)));
  EXPECT_FALSE(interactable(tile(2)));
  EXPECT_FALSE(active(tile(5)));
  ASSERT_TRUE(click("Canvas/LevelPanel/CloseBtn"));
  EXPECT_FALSE(active("Canvas/LevelPanel"));

  useClimbTable(0);
  open(5);
  ASSERT_TRUE(click("Canvas/Mode9"));
  EXPECT_FALSE(active("Canvas/LevelPanel"));
  EXPECT_TRUE(active("Canvas/SoonPopup"));
  EXPECT_TRUE(loggedError("levels/climb.json: no levels"));
}

}  // namespace
}  // namespace cc::test
