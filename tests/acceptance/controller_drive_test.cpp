// A game controller through the real executable: the game's own start-up opens SDL's
// game-controller subsystem, a software pad is plugged in and pulled out, and the pad
// wins career level 1 with its triggers and stick alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/store/temp_folder.hpp"
#include "tests/support/game_lines.hpp"

namespace {

using Json = nlohmann::json;

using cc::test::controllerField;
using cc::test::stepLine;
Json pad(const char* key, Json value, Json more = Json::object()) {
  Json j{{"cmd", "pad"}, {key, value}};
  j.update(more);
  return j;
}

TEST(Controller, HotPlugAndALevelWonWithThePadAlone) {
  cc::test::TempFolder dir;
  cc::test::GameProcess game({"--headless", "--data-dir", (dir / "data").string()});
  auto ok = [&](const Json& line) { return cc::test::expectOk(game, line); };
  ok({{"cmd", "prefs.set"}, {"key", "Level"}, {"int", 1}});
  ok({{"cmd", "prefs.set"}, {"key", "currentLevel"}, {"int", 1}});
  ok({{"cmd", "prefs.set"}, {"key", "tutorialWatched"}, {"int", 2}});
  ok({{"cmd", "prefs.set"}, {"key", "vibSetting"}, {"int", 1}});

  // Plugged in: SDL reports the device, the game opens it as a controller.
  EXPECT_EQ(ok(pad("attach", true))["controllers"], 0);
  ok(stepLine(2));
  EXPECT_EQ(ok(pad("attach", true))["controllers"], 1);
  // Pulled out and back in: followed both ways.
  ok(pad("attach", false));
  ok(stepLine(2));
  EXPECT_EQ(ok(pad("attach", true))["controllers"], 0);
  ok(stepLine(2));
  EXPECT_EQ(ok(pad("button", "a", {{"down", false}}))["controllers"], 1);

  // Career level 1, driven by the autopilot's hands on the pad: triggers for gas and brake,
  // the left stick for the wheel. The truck's own input is never set directly.
  ok({{"cmd", "load"}, {"scene", 3}});
  ok(stepLine(2));
  ok({{"cmd", "call"}, {"path", "GameController"}, {"component", "gameControler"}, {"method", "hidegamestory"}});
  EXPECT_EQ(ok({{"cmd", "autopilot"}, {"on", true}, {"pad", true}})["pad"], true);
  bool won = false;
  for (int chunk = 0; chunk < 60 * 4 && !won; ++chunk) {
    ok(stepLine(60));
    won = ok(controllerField("gameWin"))["value"] == true;
    if (ok(controllerField("gameOver"))["value"] == true) break;
  }
  EXPECT_TRUE(won) << "the pad did not win level 1";
  // Vibration on: the win rumbled the pad.
  EXPECT_GT(ok(pad("button", "a", {{"down", false}}))["rumbles"].get<int>(), 0);
  ok({{"cmd", "quit"}});
  EXPECT_EQ(game.finish(), 0);
}

}  // namespace
