/*
 * Checks the Picture class: PNG encoding and decoding in memory and on disk, and access to single
 * pixels. A generated gradient serves as the known image, and pictures are compared whole, size
 * and pixels together. The failure cases also check that an error text comes back and that a
 * failed decode leaves the picture as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include "engine/render/picture.hpp"

namespace cc {
namespace {

// The channels follow different formulas, so swapped channels or exchanged rows and columns show
// up in a comparison. At 37 x 19 the largest values are 36 * 7 = 252 and 18 * 13 = 234, so nothing
// wraps past 255.
Picture gradient(int w, int h) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* d = p.data() + (static_cast<size_t>(y) * w + x) * 4;
      d[0] = static_cast<std::uint8_t>(x * 7);
      d[1] = static_cast<std::uint8_t>(y * 13);
      d[2] = static_cast<std::uint8_t>((x + y) * 3);
      d[3] = static_cast<std::uint8_t>(255 - x);
    }
  return p;
}

TEST(RenderPicture, PngRoundTripKeepsEveryPixel) {
  const Picture p = gradient(37, 19);
  std::vector<std::uint8_t> png = p.encodePng();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  Picture back;
  ASSERT_TRUE(back.decodePng(png));
  EXPECT_EQ(back, p);
}

TEST(RenderPicture, RgbPngDropsAlphaOnly) {
  const Picture p = gradient(8, 5);
  Picture back;
  // Passing false writes no alpha. The gradient's alpha runs from 255 down to 248 here, yet
  // decoding gives 255 everywhere.
  ASSERT_TRUE(back.decodePng(p.encodePng(false)));
  ASSERT_EQ(back.width(), 8);
  ASSERT_EQ(back.height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(0, std::memcmp(back.at(x, y), p.at(x, y), 3));
      EXPECT_EQ(back.at(x, y)[3], 255);
    }
}

TEST(RenderPicture, BadPngKeepsOldContentAndSaysWhy) {
  Picture p(2, 2, Color(1, 0, 0, 1));
  const Picture before = p;
  std::string error;
  // Begins like a PNG signature but ends after seven bytes, one short of the full eight.
  const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_FALSE(p.decodePng(junk, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(p.decodePng(nullptr, 0, &error));
  EXPECT_EQ(p, before);
}

TEST(RenderPicture, SaveAndLoadFile) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("cc_pic_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "shot.png").string();
  const Picture p = gradient(16, 9);
  std::string error;
  ASSERT_TRUE(p.savePng(path, &error)) << error;
  // No temporary file may stay beside the finished one after a successful save.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  Picture back(2, 2);  // takes the file's size
  ASSERT_TRUE(back.loadPng(path, &error)) << error;
  EXPECT_EQ(back, p);

  EXPECT_FALSE(back.loadPng((dir / "missing.png").string(), &error));
  EXPECT_NE(error.find("missing.png"), std::string::npos);
  EXPECT_FALSE(back.loadPng(dir.string(), &error));  // a folder is refused, not read
  EXPECT_NE(error.find("cannot open"), std::string::npos);
  EXPECT_FALSE(Picture().savePng(path, &error));  // an empty picture is refused
  std::filesystem::remove_all(dir);
}

TEST(RenderPicture, PixelAccessAndFlip) {
  Picture p(3, 2, Color::black());
  p.setPixel(0, 0, Color(1, 0, 0, 1));
  p.setPixel(5, 5, Color(1, 1, 1, 1));  // outside: ignored
  EXPECT_EQ(p.getPixel(0, 0), Color(1, 0, 0, 1));
  // Reading outside the picture gives the clear colour, where writing outside does nothing.
  EXPECT_EQ(p.getPixel(-1, 0), Color::clear());
  p.flipVertically();
  // With two rows, the flip swaps row 0 and row 1.
  EXPECT_EQ(p.getPixel(0, 1), Color(1, 0, 0, 1));
  EXPECT_EQ(p.getPixel(0, 0), Color::black());
}

}  // namespace
}  // namespace cc
