// The desktop options on the settings screen, through the real executable: changed by taps and
// a key press, stored, and shown the same after a restart.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/store/temp_folder.hpp"
#include "tests/support/game_process.hpp"

namespace {

using Json = nlohmann::json;

// Ends in a slash so that a button's name can be appended directly; the panel object itself is
// addressed without it.
const std::string kPanel = "Canvas/SoundSetting/";

Json click(const std::string& path) { return {{"cmd", "click"}, {"path", path}}; }
Json step(int frames) { return {{"cmd", "step"}, {"frames", frames}}; }
// Builds the request that reads a button's caption, which is held by a Text component on the
// button's Label child. The caption comes back under "value".
Json label(const std::string& button) {
  return {{"cmd", "get"}, {"path", kPanel + button + "/Label"}, {"component", "Text"}, {"field", "text"}};
}

// One run of the executable. Two sessions given the same folder share its stored data, which is
// how the first test stages a restart.
struct Session {
  explicit Session(const cc::test::TempFolder& dir) : game({"--headless", "--data-dir", (dir / "data").string()}) {}
  // A refused or missing "ok" marks the test as failed but doesn't stop it, and the answer is
  // still returned for the caller to index.
  Json ok(const Json& line) {
    Json a = game.send(line);
    EXPECT_TRUE(a.value("ok", false)) << line.dump() << " -> " << a.dump();
    return a;
  }
  void openSettings() {
    ok({{"cmd", "load"}, {"scene", 0}});
    ok(step(5));
    // Asked through game.send rather than ok, because an absent or inactive box is a normal
    // outcome here: the default false then skips the tap instead of failing the test.
    if (game.send({{"cmd", "object"}, {"path", "Canvas/PrivacyBox"}}).value("activeInHierarchy", false)) {
      ok(click("Canvas/PrivacyBox/AcceptBtn"));
      ok(step(30));
    }
    ok(click("Canvas/PlayBox/SettingsBtn"));
    ok(step(30));
  }
  cc::test::GameProcess game;
};

TEST(DesktopOptions, ChangesOnTheSettingsScreenPersistAcrossARestart) {
  cc::test::TempFolder dir;
  {
    // The inner scope ends the first run before the settings file is read and before a second
    // process opens the same folder.
    Session s(dir);
    s.openSettings();
    EXPECT_EQ(s.ok(label("DisplayBtn"))["value"], "Window");
    EXPECT_EQ(s.ok(label("GasKey"))["value"], "Gas: W");
    // One tap moves each option one step on from its default, for example 1280 x 720 to 1366 x
    // 768. The stored values and captions below rely on exactly one tap each.
    for (const char* b : {"DisplayBtn", "ResolutionBtn", "VsyncBtn", "FrameCapBtn", "UiScaleBtn"}) {
      s.ok(click(kPanel + b));
      s.ok(step(2));
    }
    // Rebinding takes two stages: the tap puts the button into a waiting state, and the next key
    // pressed becomes the binding. Frames are stepped between press and release so that the game
    // sees both.
    s.ok(click(kPanel + "GasKey"));
    s.ok(step(2));
    EXPECT_EQ(s.ok(label("GasKey"))["value"], "Gas: press a key");
    s.ok({{"cmd", "key"}, {"key", "i"}, {"down", true}});
    s.ok(step(2));
    s.ok({{"cmd", "key"}, {"key", "i"}, {"down", false}});
    s.ok(step(2));
    s.ok({{"cmd", "call"}, {"path", "Canvas/SoundSetting"}, {"component", "DesktopOptionsPanel"}, {"method", "setMusicVolume"}, {"args", 0.25}});
    s.ok({{"cmd", "quit"}});
    EXPECT_EQ(s.game.finish(), 0);
  }
  std::ifstream file(dir / "data" / "config" / "settings.json");
  // Parsing without exceptions turns a missing or malformed file into a discarded value, which the
  // assertion below catches before any field is indexed.
  const Json stored = Json::parse(file, nullptr, false);
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored["fullscreen"], true);
  EXPECT_EQ(stored["width"], 1366);
  EXPECT_EQ(stored["vsync"], false);
  EXPECT_EQ(stored["frameCap"], 120);
  EXPECT_NEAR(stored["uiScale"].get<double>(), 0.9, 1e-6);
  EXPECT_EQ(stored["keys"]["gas"], "I");

  Session again(dir);
  again.openSettings();
  EXPECT_EQ(again.ok(label("DisplayBtn"))["value"], "Full screen");
  EXPECT_EQ(again.ok(label("ResolutionBtn"))["value"], "1366 x 768");
  EXPECT_EQ(again.ok(label("VsyncBtn"))["value"], "Off");
  EXPECT_EQ(again.ok(label("FrameCapBtn"))["value"], "120 fps");
  EXPECT_EQ(again.ok(label("UiScaleBtn"))["value"], "90 %");
  EXPECT_EQ(again.ok(label("GasKey"))["value"], "Gas: I");
  // The volume is looked up in the prefs, not in settings.json, and then on the slider, which must
  // show the restored value.
  EXPECT_NEAR(again.ok({{"cmd", "prefs.get"}, {"key", "bgVolume"}})["float"].get<double>(), 0.25, 1e-6);
  EXPECT_NEAR(again.ok({{"cmd", "get"}, {"path", kPanel + "MusicSlider"}, {"component", "Slider"}, {"field", "value"}})["value"].get<double>(),
              0.25, 1e-6);
  again.ok({{"cmd", "quit"}});
}

TEST(DesktopOptions, ABrokenSettingsFileGivesTheDefaultsAndOneLine) {
  cc::test::TempFolder dir;
  std::filesystem::create_directories(dir / "data" / "config");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game starts. The width has the wrong type while vsync is valid, which shows that fields are
  // judged one by one.
  std::ofstream(dir / "data" / "config" / "settings.json") << R"({"width": "wide", "vsync": false})";
  Session s(dir);
  s.openSettings();
  EXPECT_EQ(s.ok(label("ResolutionBtn"))["value"], "1280 x 720");
  EXPECT_EQ(s.ok(label("VsyncBtn"))["value"], "Off") << "the good field is kept";
  const Json log = s.ok({{"cmd", "log"}});
  // One bad field must give exactly one line in the "settings" category; other categories don't
  // count.
  int lines = 0;
  for (const Json& l : log["lines"])
    if (l["category"] == "settings") ++lines;
  EXPECT_EQ(lines, 1);
  s.ok({{"cmd", "quit"}});
}

}  // namespace
