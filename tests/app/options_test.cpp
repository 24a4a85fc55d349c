/*
 * Feeds argument lists to parseOptions through one helper and checks both results: the returned
 * error text, empty for a good line, and the AppOptions it fills. Most cases sit in tables, and a
 * table row gets a new AppOptions so that nothing carries over from the line before. The table of
 * levels and scenes goes one step further and asks startScene what the parsed values lead to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/options.hpp"

namespace cc {
namespace {

// Puts a program name in front, because parseOptions takes an argv whose first entry is not an
// option. The list is taken by value, so the insert leaves a test's table unchanged.
std::string parse(std::vector<const char*> args, AppOptions& o) {
  args.insert(args.begin(), "cargochase");
  return parseOptions(static_cast<int>(args.size()), args.data(), o);
}

TEST(CommandLine, ValuesGoSpacedOrAfterAnEqualsSign) {
  AppOptions a, b;
  EXPECT_EQ(parse({"--resolution", "1600x900", "--asset-dir", "/opt/cc", "--level", "3", "--seed", "7"}, a), "");
  EXPECT_EQ(parse({"--resolution=1600X900", "--asset-dir=/opt/cc", "--level=3", "--seed=7"}, b), "");
  for (const AppOptions* o : {&a, &b}) {
    EXPECT_EQ(o->width, 1600);
    EXPECT_EQ(o->height, 900);
    EXPECT_TRUE(o->sizeGiven);
    EXPECT_EQ(o->assetDir.value_or(""), "/opt/cc");
    EXPECT_EQ(o->level, 3);
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->seed, 7u);
  }
  AppOptions c;
  EXPECT_EQ(parse({"--data-dir=a=b"}, c), "");  // only the first '=' splits
  EXPECT_EQ(c.dataDir.value_or(""), "a=b");
}

TEST(CommandLine, FlagsAndTheLastOneWins) {
  struct Case {
    std::vector<const char*> args;
    bool fullscreen, windowed;
    // Empty means that neither vsync flag was given, which has to stay distinct from an explicit
    // off.
    std::optional<bool> vsync;
  };
  // Of two opposite flags the later one also clears the earlier: --fullscreen --windowed must end
  // with fullscreen false, not with both set.
  const Case cases[] = {
      {{}, false, false, std::nullopt},
      {{"--fullscreen"}, true, false, std::nullopt},
      {{"--fullscreen", "--windowed"}, false, true, std::nullopt},
      {{"--no-vsync"}, false, false, false},
      {{"--no-vsync", "--vsync"}, false, false, true},
  };
  for (const Case& c : cases) {
    AppOptions o;
    EXPECT_EQ(parse(c.args, o), "");
    EXPECT_EQ(o.fullscreen, c.fullscreen);
    EXPECT_EQ(o.windowed, c.windowed);
    EXPECT_EQ(o.vsync, c.vsync);
  }
  AppOptions v;
  EXPECT_EQ(parse({"--version", "--", }, v), "");
  EXPECT_TRUE(v.version);
  EXPECT_EQ(versionText(), std::string("cargochase ") + CC_VERSION);
}

TEST(CommandLine, ALevelStartsInTheCareerUnlessASceneIsNamed) {
  struct Case {
    std::vector<const char*> args;
    int scene;
  };
  // A named scene wins whichever side of --level it stands on. Scene 0 counts as named too, so 0
  // cannot serve as the mark for "no scene given".
  const Case cases[] = {
      {{}, 0},
      {{"--level", "4", "--autopilot"}, 3},
      {{"--level", "2", "--scene", "11"}, 11},
      {{"--scene", "0", "--level", "5"}, 0},
      {{"--scene", "5"}, 5},
  };
  for (const Case& c : cases) {
    AppOptions o;
    // A row that fails to parse stops the test, since startScene would then answer from
    // half-filled options.
    ASSERT_EQ(parse(c.args, o), "");
    EXPECT_EQ(o.startScene(), c.scene) << (c.args.empty() ? "" : c.args[0]);
  }
}

TEST(CommandLine, BadLinesGiveOneLineErrors) {
  struct Case {
    std::vector<const char*> args;
    const char* error;
  };
  // A number must fit its range and use up the whole text: 1000 is past 999, and 2x leaves an x
  // behind. After a bare -- even a known option name is refused as a plain argument.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus (see --help)"},
      {{"--bogus=1"}, "unknown option --bogus (see --help)"},
      {{"--level"}, "--level needs a value (see --help)"},
      {{"--level", "1000"}, "--level needs a level from 1 to 999"},
      {{"--level=2x"}, "--level needs a level from 1 to 999"},
      {{"--resolution", "12x9000000"}, "--resolution needs WxH, such as 1280x720"},
      {{"--resolution", "wide"}, "--resolution needs WxH, such as 1280x720"},
      {{"--resolution=640x480junk"}, "--resolution needs WxH, such as 1280x720"},
      {{"--asset-dir="}, "--asset-dir needs a folder"},
      {{"--no-vsync=1"}, "--no-vsync takes no value"},
      {{"level"}, "unexpected argument \"level\" (the game takes only options; see --help)"},
      {{"--", "--level"}, "unexpected argument \"--level\" (the game takes only options; see --help)"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
  };
  for (const Case& c : cases) {
    AppOptions o;
    EXPECT_EQ(parse(c.args, o), c.error) << c.args[0];
  }
}

}  // namespace
}  // namespace cc
