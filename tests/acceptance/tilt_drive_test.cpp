// A player who steers by tilting, through the real executable: the settings screen's tilt
// choice, the device held at 40 degrees and calibrated on the HUD button, then career level 1
// driven on the pedals with the steering from injected accelerometer readings alone.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/store/temp_folder.hpp"
#include "tests/support/game_lines.hpp"

namespace {

using Json = nlohmann::json;

using cc::test::controllerField;
using cc::test::stepLine;
Json click(const char* path) { return {{"cmd", "click"}, {"path", path}}; }
Json tiltField(const char* field) {
  return {{"cmd", "get"}, {"path", "Canvas/Controls/TiltControls"}, {"component", "calibrationInput"}, {"field", field}};
}

TEST(TiltDrive, APlayerSteeringByTiltWinsCareerLevelOne) {
  cc::test::TempFolder dir;
  cc::test::GameProcess game({"--headless", "--data-dir", (dir / "data").string()});
  auto ok = [&](const Json& line) { return cc::test::expectOk(game, line); };
  for (auto [key, value] : {std::pair{"Level", 1}, {"currentLevel", 1}, {"tutorialWatched", 2}, {"Privacy", 2}})
    ok({{"cmd", "prefs.set"}, {"key", key}, {"int", value}});

  // The settings screen: controls, tilt.
  ok({{"cmd", "load"}, {"scene", 0}});
  ok(stepLine(30));
  ok(click("Canvas/PlayBox/SettingsBtn"));
  ok(stepLine(30));
  ok(click("Canvas/SoundSetting/TiltChoice"));
  ok(stepLine(2));
  EXPECT_EQ(ok({{"cmd", "prefs.get"}, {"key", "controllerType"}})["int"], 3);

  // The level, with the phone held at 40 degrees and that pose calibrated as neutral.
  ok({{"cmd", "load"}, {"scene", 3}});
  const float pitch = 40 * 3.14159265f / 180;
  ok({{"cmd", "tilt"}, {"x", 0}, {"y", -std::sin(pitch)}, {"z", -std::cos(pitch)}});
  ok(stepLine(3));
  ok(click("Canvas/Story/Box/Start"));
  EXPECT_EQ(ok(controllerField("stopReapeat"))["value"], true) << "the story panel's start button began the level";
  auto neutralY = [&] {
    const Json v = ok(tiltField("wantedDeadZone"))["value"];
    return v.is_array() ? v[1].get<float>() : 0.0f;
  };
  EXPECT_NEAR(neutralY(), -std::sin(pitch), 1e-4f) << "the start button calibrated";
  // Settled in the seat at 30 degrees, the player calibrates again on the HUD button.
  const float seat = 30 * 3.14159265f / 180;
  ok({{"cmd", "tilt"}, {"x", 0}, {"y", -std::sin(seat)}, {"z", -std::cos(seat)}});
  ok(stepLine(2));
  ok(click("Canvas/Controls/TiltControls/CalibrateBtn"));
  EXPECT_NEAR(neutralY(), -std::sin(seat), 1e-4f);

  // The autopilot's hands: pedals on the gas and brake axes, the wheel by tilting the device.
  EXPECT_EQ(ok({{"cmd", "autopilot"}, {"on", true}, {"tilt", true}})["tilt"], true);
  bool won = false;
  float mostTilt = 0;
  for (int chunk = 0; chunk < 60 * 4 && !won; ++chunk) {
    ok(stepLine(30));
    mostTilt = std::fmax(mostTilt, std::fabs(ok(tiltField("axisValue"))["value"].get<float>()));
    won = ok(controllerField("gameWin"))["value"] == true;
    if (ok(controllerField("gameOver"))["value"] == true) break;
  }
  EXPECT_TRUE(won) << "the tilt-steered drive did not win level 1; log: " << ok({{"cmd", "log"}})["lines"].dump();
  EXPECT_GT(mostTilt, 0.5f) << "the turns were taken by tilting";
  ok(stepLine(60 * 7));  // the finish photo, then the win panel and its reward
  EXPECT_EQ(ok({{"cmd", "prefs.get"}, {"key", "Level"}})["int"], 2);
  ok({{"cmd", "quit"}});
  EXPECT_EQ(game.finish(), 0);
}

}  // namespace
