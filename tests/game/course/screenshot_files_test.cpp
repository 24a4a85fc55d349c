/*
 * Checks how screenshot files are named, listed and read back, using real files in a temporary
 * folder that each file test creates and removes for itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/engine.hpp"
#include "engine/render/picture.hpp"
#include "game/level/screenshot_files.hpp"

namespace cc {
namespace {

namespace fs = std::filesystem;

// Process id and test name keep parallel runs apart. It must be created inside a running test,
// because the name comes from the current test's info.
struct TempFolder {
  fs::path path;
  TempFolder() {
    path = fs::temp_directory_path() / ("cc-shots-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A leftover folder of the same name would add files to the listing.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
};

TEST(ScreenshotFiles, NameCarriesDayMonthYearAndTime) {
  std::tm t{};
  // Years count from 1900 and months from 0, so 11 is printed as 12.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 26;
  t.tm_hour = 5;
  t.tm_min = 34;
  t.tm_sec = 32;
  EXPECT_EQ(screenshotFileName(t), "ScreenShot26-12-2026-05-34-32.png");
  t = {};
  t.tm_year = 2027 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 3;
  t.tm_hour = 23;
  t.tm_min = 7;
  t.tm_sec = 9;
  // Single digits are padded: day 3 gives 03, month 0 gives 01.
  EXPECT_EQ(screenshotFileName(t), "ScreenShot03-01-2027-23-07-09.png");
}

TEST(ScreenshotFiles, ListingKeepsOnlyPngFilesAndTheFirstOneLoads) {
  TempFolder dir;
  // Each picture has its own size, so the one loaded later can be told by its width and height.
  Picture first(3, 2, Color(1, 0, 0, 1));
  ASSERT_TRUE(first.savePng((dir.path / "a.png").string()));
  ASSERT_TRUE(Picture(5, 4).savePng((dir.path / "b.png").string()));
  ASSERT_TRUE(Picture(1, 1).savePng((dir.path / "c.png").string()));
  std::ofstream(dir.path / "notes.txt") << "not a picture";
  std::ofstream(dir.path / "photo.jpg") << "nope";
  // A folder with a matching extension must not be counted.
  fs::create_directories(dir.path / "folder.png");

  auto files = listScreenshotFiles(dir.path);
  // Stops here on a wrong count, since front() needs a non-empty list.
  ASSERT_EQ(files.size(), 3u);
  for (const auto& f : files) EXPECT_EQ(fs::path(f).extension(), ".png");

  Engine engine;
  auto picture = readScreenshotImage(engine, files.front());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 3);
  EXPECT_EQ(picture->height(), 2);
  EXPECT_TRUE(engine.log().contains("a.png"));
}

TEST(ScreenshotFiles, MissingOrBrokenFileGivesNoPicture) {
  TempFolder dir;
  Engine engine;
  EXPECT_EQ(readScreenshotImage(engine, (dir.path / "gone.png").string()), nullptr);
  // This file exists but cannot be decoded, unlike the one above that is absent.
  std::ofstream(dir.path / "bad.png") << "garbage";
  EXPECT_EQ(readScreenshotImage(engine, (dir.path / "bad.png").string()), nullptr);
  EXPECT_FALSE(engine.log().entries().empty());
  EXPECT_TRUE(listScreenshotFiles(dir.path / "missing").empty());
}

}  // namespace
}  // namespace cc
