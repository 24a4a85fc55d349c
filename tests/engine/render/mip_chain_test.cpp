/*
 * Checks mipChain on images small enough to work out by hand: first the number and size of the
 * levels, then the averaged texels. Input is tightly packed RGBA, four bytes a texel, and the
 * full-size image is not among the returned levels, so a 1 x 1 image gives an empty list.
 */
#include "engine/render/mip_chain.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace cc {
namespace {

std::vector<std::uint8_t> grey(const std::vector<int>& values) {
  std::vector<std::uint8_t> out;
  for (int v : values) out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), 255});
  return out;
}

TEST(MipChain, HalvesDownToOneTexelAndEveryLevelSizeIsTheDriversOwn) {
  struct Case {
    int w, h;
    std::vector<std::pair<int, int>> sizes;
  };
  // Each side halves rounding down but never below 1: 5 x 3 gives 2 x 1, then 1 x 1.
  for (const Case& c : {Case{4, 4, {{2, 2}, {1, 1}}}, Case{5, 3, {{2, 1}, {1, 1}}}, Case{1, 8, {{1, 4}, {1, 2}, {1, 1}}},
                        Case{1, 1, {}}}) {
    const std::vector<std::uint8_t> img(static_cast<std::size_t>(c.w) * c.h * 4, 9);
    const auto levels = mipChain(c.w, c.h, img.data());
    ASSERT_EQ(levels.size(), c.sizes.size()) << c.w << "x" << c.h;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first);
      EXPECT_EQ(levels[i].height, c.sizes[i].second);
      EXPECT_EQ(levels[i].rgba, std::vector<std::uint8_t>(levels[i].rgba.size(), 9)) << "a flat image stays flat";
    }
  }
  EXPECT_TRUE(mipChain(0, 4, nullptr).empty());
}

TEST(MipChain, AveragesEachBlockAndFoldsAnOddColumnIntoTheLastTexel) {
  // 2 x 2 blocks of a 4 x 2 image.
  auto a = mipChain(4, 2, grey({0, 100, 200, 200, 50, 50, 0, 3}).data());
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a[0].rgba, grey({50, 101}));
  // A 3 x 1 row: the last texel takes the second and third.
  auto b = mipChain(3, 1, grey({10, 20, 40}).data());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].rgba, grey({23}));
  // Alpha is averaged on its own.
  const std::vector<std::uint8_t> half = {200, 0, 0, 255, 0, 0, 0, 0};
  // Red is not weighted by alpha: 200 / 2 = 100, while alpha 127.5 rounds up to 128.
  auto c = mipChain(2, 1, half.data());
  EXPECT_EQ(c[0].rgba, (std::vector<std::uint8_t>{100, 0, 0, 128}));
}

}  // namespace
}  // namespace cc
