/*
 * Checks how Platform picks and creates its folders, lists files, and keeps service states such as
 * reachability, vibration, quality and opened addresses. Environment values come in through a
 * lookup function, while messages, rumble and screen changes go out through callbacks that the
 * tests record. Where a test launches a real shell script as the opener, the script runs on its
 * own, so the test polls for the file it writes.
 */
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "tests/engine/store/temp_folder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

namespace cc::test {
namespace {

namespace fs = std::filesystem;

// The returned lookup owns its copy of the map, so it stays valid after the caller's map is gone.
// A missing name gives nullopt, which keeps "unset" apart from "set to an empty string".
Platform::EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
    auto it = vars.find(std::string(name));
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(PlatformFolders, XdgValuesResolveAsTheRulesSay) {
  const fs::path home = "/home/driver";
  struct Case {
    std::optional<std::string> xdg;
    fs::path expected;
  };
  // Only an absolute XDG path is used. Unset, empty and relative values all fall back to the
  // default below the home folder, and the application's own folder name is appended in each case.
  const Case cases[] = {
      {std::nullopt, "/home/driver/.local/share/cargochase"},
      {"", "/home/driver/.local/share/cargochase"},
      {"relative/data", "/home/driver/.local/share/cargochase"},
      {"/srv/data", "/srv/data/cargochase"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Platform::resolveFolder(c.xdg, home, ".local/share"), c.expected) << c.xdg.value_or("(unset)");
  }
}

TEST(PlatformFolders, FoldersComeFromTheEnvironmentOrTheOverrideAndAreCreatedOnUse) {
  TempFolder dir;
  const Platform fromHome(std::nullopt, fakeEnv({{"HOME", dir.path().string()}}));
  // Constructing the Platform must not touch the disk; the folder appears only when dataFolder is
  // asked for it.
  EXPECT_FALSE(fs::exists(dir / ".local"));
  EXPECT_EQ(fromHome.dataFolder(), dir / ".local/share/cargochase");
  EXPECT_TRUE(fs::is_directory(dir / ".local/share/cargochase"));
  EXPECT_EQ(fromHome.configFolder(), dir / ".config/cargochase");
  EXPECT_TRUE(fs::is_directory(dir / ".config/cargochase"));
  EXPECT_EQ(fromHome.stateFolder(), dir / ".local/state/cargochase");

  // HOME points to a folder that does not exist, so these results can only come from the three XDG
  // variables.
  const Platform fromXdg(std::nullopt, fakeEnv({{"HOME", "/nonexistent"},
                                                {"XDG_DATA_HOME", (dir / "data").string()},
                                                {"XDG_CONFIG_HOME", (dir / "conf").string()},
                                                {"XDG_STATE_HOME", (dir / "state").string()}}));
  EXPECT_EQ(fromXdg.dataFolder(), dir / "data/cargochase");
  EXPECT_EQ(fromXdg.configFolder(), dir / "conf/cargochase");
  EXPECT_EQ(fromXdg.stateFolder(), dir / "state/cargochase");

  // The override wins over XDG_DATA_HOME and is used as it stands, with no application name added.
  // Config and state become subfolders of it, and missing parents such as "given" are created too.
  const Platform overridden(dir / "given/deeper", fakeEnv({{"XDG_DATA_HOME", (dir / "data").string()}}));
  EXPECT_EQ(overridden.dataFolder(), dir / "given/deeper");
  EXPECT_TRUE(fs::is_directory(dir / "given/deeper"));
  EXPECT_EQ(overridden.configFolder(), dir / "given/deeper/config");
  EXPECT_EQ(overridden.stateFolder(), dir / "given/deeper/state");
}

TEST(PlatformFolders, FolderThatCannotBeMadeIsReported) {
  TempFolder dir;
  // A regular file stands where a parent folder is needed, so creating "file/sub" must fail. The
  // temporary stream closes at the end of the statement, so the file exists before Platform looks.
  std::ofstream(dir / "file") << "x";
  Platform platform(dir / "file/sub");
  std::vector<std::string> lines;
  platform.setMessageCallback([&](const std::string& l) { lines.push_back(l); });
  // The path is still returned after the failure; the caller learns of the problem only through
  // the message.
  EXPECT_EQ(platform.dataFolder(), dir / "file/sub");
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 finds a match only at the start, so this is a "starts with" check and
  // the system's reason after the path may vary.
  EXPECT_EQ(lines[0].rfind("platform: cannot create folder " + (dir / "file/sub").string(), 0), 0u);
}

TEST(PlatformFolders, ListFilesMatchesTheExtensionOnly) {
  TempFolder dir;
  // "b.png" is made before "a.png" to show that the result is sorted. "png" has no extension and
  // "d.png.txt" has the extension ".txt", so neither may match.
  for (const char* name : {"b.png", "a.png", "c.txt", "png", "d.png.txt"}) std::ofstream(dir / name) << "x";
  // A folder with a matching name must be left out, since only files are listed.
  fs::create_directories(dir / "folder.png");
  const std::vector<fs::path> expected = {dir / "a.png", dir / "b.png"};
  EXPECT_EQ(Platform::listFiles(dir.path(), "png"), expected);
  EXPECT_EQ(Platform::listFiles(dir.path(), ".png"), expected);
  EXPECT_TRUE(Platform::listFiles(dir / "missing", "png").empty());
}

TEST(PlatformServices, ReachabilityIsSettableAndForcedOfflinePinsItToZero) {
  Platform platform;
  EXPECT_TRUE(platform.setReachability(1));
  EXPECT_EQ(platform.reachability(), 1);
  // Valid values are 0 to 2. A refused value returns false and leaves the former one, here 1, in
  // place.
  EXPECT_FALSE(platform.setReachability(3));
  EXPECT_FALSE(platform.setReachability(-1));
  EXPECT_EQ(platform.reachability(), 1);
  platform.setForcedOffline(true);
  EXPECT_EQ(platform.reachability(), 0);
  // While forced offline, a new value is accepted and stored but reads as 0. It shows up as 2 once
  // the pin is lifted.
  EXPECT_TRUE(platform.setReachability(2));
  EXPECT_EQ(platform.reachability(), 0);
  platform.setForcedOffline(false);
  EXPECT_EQ(platform.reachability(), 2);
}

TEST(PlatformServices, VibrationCountsAndRumbles) {
  Platform platform;
  // This call comes before a hook is set: it must work without one and still be counted, which
  // gives 3 vibrations but only 2 rumbles.
  platform.vibrate();
  int rumbles = 0;
  platform.setRumbleHook([&] { ++rumbles; });
  platform.vibrate();
  platform.vibrate();
  EXPECT_EQ(platform.vibrationCount(), 3);
  EXPECT_EQ(rumbles, 2);
}

TEST(PlatformServices, OpenUrlRecordsTheAddressAndPassesItAsOneArgument) {
  const std::string nasty = "https://example.com/a b?q=\"x\"&r='y' ;rm -rf ~ $(reboot) `id`";
  Platform platform;
  // With launching off, addresses are still counted and remembered, so the test starts no browser.
  platform.setLaunchUrls(false);
  platform.openUrl("market://details?id=game");
  platform.openUrl(nasty);
  EXPECT_EQ(platform.urlCount(), 2);
  EXPECT_EQ(platform.lastUrl(), nasty);
  // The whole address must stay one argv entry. Splitting at its spaces would give more than two
  // entries.
  const std::vector<std::string> argv = platform.openerArgv(nasty);
  ASSERT_EQ(argv.size(), 2u);
  EXPECT_EQ(argv[0], "xdg-open");
  EXPECT_EQ(argv[1], nasty);
}

// The opener really receives the address as its single argument, with no shell in between.
TEST(PlatformServices, LaunchedOpenerGetsTheAddressVerbatim) {
  TempFolder dir;
  const fs::path out = dir / "args";
  const fs::path opener = dir / "opener";
  // The script writes the argument count and first argument to "partial" and then renames it to
  // "args". The polling loop below can therefore never see a half-written "args" file.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << (dir / "partial").string()
                        << "'\nmv '" << (dir / "partial").string() << "' '" << out.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);

  const std::string address = "https://example.com/a b?\"q\"='1' ;rm -rf " + dir.path().string();
  Platform platform;
  platform.setOpener(opener.string());
  platform.openUrl(address);
  // The opener runs on its own, so wait for its output, at most 500 times 10 ms or about 5
  // seconds.
  for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  const std::string got{std::istreambuf_iterator<char>(in), {}};
  // The "1" is the script's argument count, so a split address would fail here even if its first
  // part were right.
  EXPECT_EQ(got, "1|" + address);
  // The address names this folder after "rm -rf"; the opener would be gone had a shell run that
  // text.
  EXPECT_TRUE(fs::exists(opener));
}

TEST(PlatformServices, UnsafeAddressesAreRecordedButNotLaunched) {
  Platform platform;
  std::vector<std::string> lines;
  platform.setMessageCallback([&](const std::string& l) { lines.push_back(l); });
  // This opener does not exist, so the one accepted address further down fails to launch and adds
  // a ninth message to the eight refusals.
  platform.setOpener("/nonexistent/opener");
  // Only web pages and the store's links: other schemes hand the opener a file or a program.
  const char* refused[] = {"--help", "", "http://a\nb", "file:///etc/passwd", "javascript:alert(1)", "/etc/passwd", "ftp://x", "HTTP:x"};
  for (const char* address : refused) platform.openUrl(address);
  EXPECT_EQ(platform.urlCount(), static_cast<int>(std::size(refused)));
  EXPECT_EQ(platform.lastUrl(), "HTTP:x");
  ASSERT_EQ(lines.size(), std::size(refused));
  EXPECT_EQ(lines[0].rfind("platform: refused to open", 0), 0u);
  platform.openUrl("http://fine");  // a missing opener is reported, not thrown
  ASSERT_EQ(lines.size(), std::size(refused) + 1);
  EXPECT_EQ(lines.back().rfind("platform: cannot launch /nonexistent/opener (", 0), 0u) << lines.back();
}

// A headless run never launches the opener unless told to; a windowed one does unless told not to.
TEST(PlatformServices, HeadlessEnginesDoNotLaunchTheOpener) {
  TempFolder dir;
  const fs::path opener = dir / "opener";
  std::ofstream(opener) << "#!/bin/sh\ntouch '" << (dir / "ran").string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  struct Case {
    bool headless;
    std::optional<bool> launch;
    bool runs;
  };
  for (const Case c : {Case{true, std::nullopt, false}, Case{true, false, false}, Case{false, false, false}, Case{true, true, true}}) {
    // Remove the marker of the former case, or a run that launches nothing would seem to have
    // launched the opener.
    fs::remove(dir / "ran");
    EngineOptions o;
    o.headless = c.headless;
    o.launchUrls = c.launch;
    o.dataDir = dir / "data";
    Engine engine(o);
    engine.platform().setOpener(opener.string());
    engine.platform().openUrl("https://example.com");
    EXPECT_EQ(engine.platform().urlCount(), 1);
    // Poll up to 3 seconds only where a launch is expected. Where none is, the next line waits a
    // fixed 50 ms to give a wrong launch time to show.
    for (int i = 0; i < 300 && c.runs && !fs::exists(dir / "ran"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!c.runs) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(fs::exists(dir / "ran"), c.runs) << c.headless;
  }
}

TEST(PlatformServices, QuitScreenMemoryQualityAndFrameRate) {
  Platform platform;
  EXPECT_FALSE(platform.quitRequested());
  platform.requestQuit();
  EXPECT_TRUE(platform.quitRequested());

  // The state is set before the hook exists. Setting the hook must pass on the current value at
  // once, which is why the record starts with true.
  platform.setKeepScreenAwake(true);
  std::vector<bool> applied;
  platform.setScreenAwakeHook([&](bool awake) { applied.push_back(awake); });
  platform.setKeepScreenAwake(false);
  EXPECT_EQ(applied, (std::vector<bool>{true, false}));
  EXPECT_FALSE(platform.keepScreenAwake());

  EXPECT_GT(platform.memoryMb(), 64);
  platform.setMemoryMbOverride(3072);
  EXPECT_EQ(platform.memoryMb(), 3072);

  EXPECT_EQ(platform.qualityLevels(), (std::vector<std::string>{"Lowest", "Low", "Medium", "High", "Ultra"}));
  EXPECT_EQ(platform.qualityLevel(), 3) << "High by default";
  // Levels are clamped to the list: with five names, 9 becomes 4 and -2 becomes 0.
  platform.setQualityLevel(9);
  EXPECT_EQ(platform.qualityLevel(), 4);
  platform.setQualityLevel(-2);
  EXPECT_EQ(platform.qualityLevel(), 0);
  platform.setQualityLevel(3);
  // A shorter list clamps the current level as well: 3 no longer exists among two names, so it
  // becomes 1.
  platform.setQualityLevels({"Fast", "Pretty"});
  EXPECT_EQ(platform.qualityLevel(), 1);
  // An empty list is ignored, so there is always a level for the index to point at.
  platform.setQualityLevels({});
  EXPECT_EQ(platform.qualityLevels().size(), 2u);

  platform.setTargetFrameRate(30);
  EXPECT_EQ(platform.targetFrameRate(), 30);
}

}  // namespace
}  // namespace cc::test
