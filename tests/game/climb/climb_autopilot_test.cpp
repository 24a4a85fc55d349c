// The climb autopilot plays whole levels through the player's controls, and a layout lost once
// comes back the same on the retry.
#include <gtest/gtest.h>

#include "game/modes/climb/climb_course.hpp"
#include "game/world/autopilot.hpp"
#include "tests/game/climb/climb_fixture.hpp"

namespace cc::test {
namespace {

struct ClimbAutopilotRun : ClimbFixture, ::testing::WithParamInterface<int> {};

TEST_P(ClimbAutopilotRun, WinsTheLevel) {
  const int level = GetParam();
  store().setInt("ClimbLevel", level);
  open(level);
  setAutopilot(*engine, true);
  const int limit = 60 * 60 * 15;
  int f = 0;
  for (; f < limit && !gc().gameWin && !gc().gameOver; ++f) frames(1);
  EXPECT_TRUE(gc().gameWin) << "level " << level << " after " << f / 60 << " s";
  EXPECT_FALSE(gc().gameOver);
  seconds(3);  // the glide, then the panel
  EXPECT_EQ(store().getInt("ClimbLevel"), level + 1) << "the win raises the climb's own key";
  EXPECT_EQ(store().getInt("Level"), 0) << "and not the career's";
  EXPECT_TRUE(at("Canvas/PopUps/LevelComplete").activeSelf() || at("Canvas/PopUps/LastLevelComplete").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Climb, ClimbAutopilotRun, ::testing::Values(1, 3, 10, 30));

TEST_F(ClimbFixture, ALostLayoutReplaysOnTheRetry) {
  open(5);
  const auto first = column();
  seconds(0.5f);
  // Knocked off on the way up: the controller records the layout for the retry.
  gc().gameOver = true;
  gc().gameOverFunc();
  EXPECT_EQ(store().getInt("levelRestarted"), 2);
  gc().restart();
  frames(2);
  EXPECT_EQ(column(), first);
}

}  // namespace
}  // namespace cc::test
