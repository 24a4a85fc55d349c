/*
 * Checks that changed desktop settings reach the input and UI services and the settings file, and
 * that bad files fall back to defaults. The first test goes through a running engine; the second
 * calls the loader directly with broken files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/input_service.hpp"
#include "engine/modules.hpp"
#include "engine/desktop_options.hpp"
#include "engine/ui/ui_service.hpp"
#include "tests/engine/store/temp_folder.hpp"

namespace cc {
namespace {

TEST(DesktopOptions, BoundKeysDriveByTheirPlaceAndTheArrowsStillDo) {
  test::TempFolder dir;
  auto engine = createEngine();
  auto& opts = engine->addService(std::make_unique<DesktopOptions>(*engine, dir / "settings.json"));
  opts.change([](DesktopSettings& s) {
    // The position in the list decides the action: up, down, left, right. So "I" drives Vertical
    // to 1 and "J" drives Horizontal to -1.
    s.keys = {"I", "K", "J", "L"};
    s.uiScale = 0.8f;
  });
  EXPECT_EQ(engine->service<UiService>()->uiScale(), 0.8f);
  Input& in = engine->service<InputService>()->input();
  struct Case { const char* key; const char* axis; float sign; };
  for (const Case& c : {Case{"i", "Vertical", 1}, Case{"k", "Vertical", -1}, Case{"j", "Horizontal", -1}, Case{"l", "Horizontal", 1},
                        Case{"up", "Vertical", 1}, Case{"left", "Horizontal", -1}}) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(in.injectKey(c.key, true));
    for (int i = 0; i < 30; ++i) engine->frame(1.0f / 60.0f);
    EXPECT_EQ(in.getAxisRaw(c.axis), c.sign);
    in.injectKey(c.key, false);
    // Frames after the release let the key go before the next row, which may use the same axis.
    for (int i = 0; i < 30; ++i) engine->frame(1.0f / 60.0f);
  }
  in.injectKey("w", true);  // no longer bound
  for (int i = 0; i < 10; ++i) engine->frame(1.0f / 60.0f);
  EXPECT_EQ(in.getAxisRaw("Vertical"), 0.0f);
  // change() has also saved the settings, so a fresh load from disk sees the new key. The error
  // argument may be null.
  EXPECT_EQ(DesktopSettings::load(dir / "settings.json", nullptr).keys[0], "I");
}

TEST(DesktopSettings, BadFieldsFallBackOneByOneWithTheFirstReason) {
  test::TempFolder dir;
  struct Case { const char* text; const char* reason; };
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {R"({"width": 100})", "\"width\" must be a whole number from 320 to 16384"},
      {R"({"uiScale": 2})", "\"uiScale\" must be a number from 0.5 to 1"},
      {R"({"keys": {"gas": "NoSuchKey"}})", "key for \"gas\" is no key name"},
      {R"({"vsync": "yes"})", "\"vsync\" must be true or false"},
  };
  for (const Case& c : cases) {
    // The stream is a temporary, so it is closed and the text written before load() opens the
    // file. The same file is replaced for each row.
    std::ofstream(dir / "s.json") << c.text;
    std::string error;
    const DesktopSettings s = DesktopSettings::load(dir / "s.json", &error);
    EXPECT_EQ(error, (dir / "s.json").string() + ": " + c.reason + "; using the default");
    // The rows set at most one field, so once that one falls back the whole struct equals the
    // defaults.
    EXPECT_EQ(s, DesktopSettings{});
  }
  std::string error;
  // A missing file gives the defaults without an error, unlike a file that is there but cannot be
  // used.
  EXPECT_EQ(DesktopSettings::load(dir / "missing.json", &error), DesktopSettings{});
  EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace cc
