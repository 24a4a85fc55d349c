#pragma once
// The climb course scene (9) on an engine with every module and the game, headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "tests/support/game_fixture.hpp"
#include "engine/store/store.hpp"
#include "game/level/game_controler.hpp"

namespace cc::test {

class ClimbFixture : public ::testing::Test, public GameFixture {
 public:
  // Loads scene 9 at `level`; `replay` keeps the recorded layout (levelRestarted 2).
  void open(int level, bool replay = false);
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
  Object& at(const std::string& path);
  gameControler& gc();
  // "name@height" of each piece of the column, bottom up.
  std::vector<std::string> column();

};

}  // namespace cc::test
