// A new player's way from the first start to the first level, through the real executable and
// the automation protocol, with taps only.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/game_process.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Sends the lines in order and keeps going after a refused one, so answers[i] belongs to lines[i].
// Judging the answers is left to the caller.
std::vector<Json> runScript(const std::vector<Json>& lines, const fs::path& dir) {
  cc::test::GameProcess game({"--headless", "--data-dir", (dir / "data").string()});
  std::vector<Json> answers;
  for (const auto& l : lines) answers.push_back(game.send(l));
  game.finish();
  return answers;
}

TEST(NewPlayer, FromTheFirstStartToLevelOneWithTapsOnly) {
  // The process id in the name keeps runs going on at the same time out of each other's data.
  fs::path dir = fs::temp_directory_path() / ("cc-new-player-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto click = [](const char* path) { return Json{{"cmd", "click"}, {"path", path}}; };
  auto step = [](int frames) { return Json{{"cmd", "step"}, {"frames", frames}}; };
  // The checks below pick answers by position, counted from 0: the three "scene" requests are 6, 9
  // and 14, then come the pref at 15 and the state at 16. Inserting a line shifts the later ones.
  const std::vector<Json> script = {
      {{"cmd", "load"}, {"scene", 0}},
      step(10),
      click("Canvas/PrivacyBox/AcceptBtn"),
      step(30),
      click("Canvas/PlayBox/GarageBtn"),
      step(60),
      {{"cmd", "scene"}},
      click("Canvas/ChooseBtn"),  // vehicle 0 is owned from the first opening
      step(60),
      {{"cmd", "scene"}},
      click("Canvas/LevelSelection/Page0/Level1"),
      step(30),
      click("Canvas/LevelSelection/PlayBtn"),
      {{"cmd", "advance"}, {"seconds", 6}},
      {{"cmd", "scene"}},
      {{"cmd", "prefs.get"}, {"key", "currentLevel"}},
      {{"cmd", "state"}},
      {{"cmd", "quit"}},
  };
  auto answers = runScript(script, dir);
  // The answers are already in memory, so the folder can go before the checks, and a failed check
  // leaves nothing behind.
  fs::remove_all(dir);
  ASSERT_EQ(answers.size(), script.size());
  // Names each refused step with its request and answer, which shows where the way broke off.
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i].value("ok", false), true) << script[i].dump() << " -> " << answers[i].dump();
  }
  EXPECT_EQ(answers[6]["name"], "garage");
  EXPECT_EQ(answers[9]["name"], "level_selection");
  EXPECT_EQ(answers[14]["name"], "driving") << "Play loads the career scene";
  EXPECT_EQ(answers[15]["int"], 1);
  EXPECT_EQ(answers[16]["GameManager"]["carNumber"], 0);
  EXPECT_EQ(answers[16]["GameManager"]["GameChances"], 3) << "the level was set up";
}

}  // namespace

// Stands outside the unnamed namespace, yet can use runScript and Json because they are visible
// throughout this source file.
TEST(NewPlayer, AFirstStartThatOpensALevelSceneDirectlyPlaysLevelOne) {
  // Automation (and the soak) may open a level scene before the menu has ever run.
  fs::path dir = fs::temp_directory_path() / ("cc-first-level-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::vector<Json> script;
  // Four scenes at two lines each fill positions 0 to 7, which puts the pref at 8 and the log at
  // 9. Adding a scene moves both by two.
  for (int scene : {3, 12, 13, 11}) {
    script.push_back({{"cmd", "load"}, {"scene", scene}});
    script.push_back({{"cmd", "step"}, {"frames", 2}});
  }
  script.push_back({{"cmd", "prefs.get"}, {"key", "currentLevel"}});
  script.push_back({{"cmd", "log"}});
  script.push_back({{"cmd", "quit"}});
  auto answers = runScript(script, dir);
  fs::remove_all(dir);
  ASSERT_EQ(answers.size(), script.size());
  // The script never sets currentLevel, so the 1 has to come from the game itself.
  EXPECT_EQ(answers[8]["int"], 1);
  // npos means the phrase was not found, so a single log line about a missing level object fails
  // the test.
  for (const auto& line : answers[9]["lines"]) {
    EXPECT_EQ(line["text"].get<std::string>().find("has no level object"), std::string::npos) << line.dump();
  }
}
