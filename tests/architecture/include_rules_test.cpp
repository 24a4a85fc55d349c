// Every quoted #include under engine/, game/ and app/ points down the layers of the table of
// rooms in docs/architecture.md: a room includes only itself and the rooms its row lists, every
// listed room is an earlier row (a lower layer), and no engine room lists a game one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace cc {
namespace {

namespace fs = std::filesystem;

// Docs and sources are found from the parent of the asset folder, so the tests do not depend on
// the working directory.
const fs::path kRoot = fs::path(CC_ASSET_DIR).parent_path();

// One row of the table. The row number counts from 0 at the top, and a smaller number means a
// lower layer; names in mayInclude are matched whole, so listing a folder does not admit the
// folders below it.
struct Room {
  std::string name;
  std::set<std::string> mayInclude;
  bool allEngine = false;  // `engine/*`
  int row = 0;
};

// The room of a path from the source root: engine/render/art/x.hpp -> engine/render,
// engine/modules.hpp -> engine.
std::string roomOf(const std::string& path) {
  // A path without a slash has no room and gives an empty string, which the include check reports
  // as a badly named header. With one slash the first folder alone is the room.
  const auto first = path.find('/');
  if (first == std::string::npos) return {};
  const auto second = path.find('/', first + 1);
  if (second == std::string::npos) return path.substr(0, first);
  return path.substr(0, second);
}

// The texts between backticks, in order.
std::vector<std::string> ticked(const std::string& text) {
  std::vector<std::string> out;
  // Here a is an opening tick and b its closing one, and the search resumes after b, so the text
  // between two pairs is never taken for a name. A tick without a partner ends the loop and the
  // rest is ignored.
  for (std::size_t a = text.find('`'); a != std::string::npos;) {
    const std::size_t b = text.find('`', a + 1);
    if (b == std::string::npos) break;
    out.push_back(text.substr(a + 1, b - a - 1));
    a = text.find('`', b + 1);
  }
  return out;
}

// The header a line includes by quotes ("" when it includes none).
std::string quotedInclude(const std::string& line) {
  // The first character after the indent must be the hash, which is what keeps an include behind
  // // from counting. Spaces are also allowed between the hash and the word.
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return {};
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
  i = line.find_first_not_of(" \t", i + 7);
  // An angle bracket here means a system or library header, which the room rules do not cover.
  if (i == std::string::npos || line[i] != '"') return {};
  const std::size_t end = line.find('"', i + 1);
  return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

// Searching with rfind from position 0 tests the start of the text, and the slash in the prefix
// keeps a folder such as engine2 from passing as an engine room.
bool isEngine(const std::string& room) { return room == "engine" || room.rfind("engine/", 0) == 0; }

// Rows of the "Rooms" table: | `room` | what it owns | `a`, `b` ... |
std::vector<Room> readTable(std::string& error) {
  std::ifstream in(kRoot / "docs" / "architecture.md");
  if (!in) {
    error = "cannot read docs/architecture.md";
    return {};
  }
  std::vector<Room> rooms;
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    // Any second-level heading opens or closes the section, so tables under other headings are not
    // read. A ### heading does not start with "## " and leaves the section open.
    if (line.rfind("## ", 0) == 0) inSection = line == "## Rooms";
    if (!inSection || line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    // Dropping the leading bar makes cells[0] the room name. For example, | `app` | start-up |
    // `game/modes` | splits into the name, the description and the list, so the list is cells[2].
    std::stringstream ss(line.substr(1));
    std::string cell;
    while (std::getline(ss, cell, '|')) cells.push_back(cell);
    if (cells.size() < 3) continue;
    const std::vector<std::string> first = ticked(cells[0]);
    if (first.empty()) continue;
    Room r;
    r.name = first[0];
    // Numbers are given to accepted rows alone, so the table's header and any skipped line leave
    // no gaps.
    r.row = static_cast<int>(rooms.size());
    for (const std::string& name : ticked(cells[2])) {
      if (name == "engine/*") r.allEngine = true;
      else r.mayInclude.insert(name);
    }
    rooms.push_back(std::move(r));
  }
  if (rooms.empty()) error = "docs/architecture.md has no \"## Rooms\" table";
  return rooms;
}

TEST(IncludeRules, TheTableOfRoomsPointsDown) {
  std::string error;
  const std::vector<Room> rooms = readTable(error);
  ASSERT_EQ(error, "");
  std::map<std::string, int> row;
  for (const Room& r : rooms) {
    // emplace keeps the first entry and returns false for a second one of the same name, which
    // would make the room's layer ambiguous.
    EXPECT_TRUE(row.emplace(r.name, r.row).second) << r.name << " appears twice in the table";
  }
  int lastEngineRow = -1;
  for (const Room& r : rooms)
    if (isEngine(r.name)) lastEngineRow = std::max(lastEngineRow, r.row);
  for (const Room& r : rooms) {
    for (const std::string& dep : r.mayInclude) {
      auto it = row.find(dep);
      if (it == row.end()) {
        ADD_FAILURE() << r.name << " may include " << dep << ", which is not a room of the table";
        continue;
      }
      // The comparison is strict, so a row that lists itself fails as well; a room may use its own
      // headers without saying so.
      EXPECT_LT(it->second, r.row) << r.name << " lists " << dep << ", a later row of the table: a room includes only earlier rows (lower layers)";
      EXPECT_FALSE(isEngine(r.name) && !isEngine(dep)) << r.name << " lists " << dep << ": the engine knows nothing of the game";
    }
    if (r.allEngine) {
      // The wildcard is not in mayInclude, so the loop above never sees it. It stands for all
      // engine rooms, and a row placed before the last of them would be allowed to include a
      // higher layer.
      EXPECT_GE(r.row, lastEngineRow) << r.name << " lists `engine/*` but sits among the engine's rooms";
    }
  }
}

TEST(IncludeRules, EveryIncludeFollowsTheTable) {
  std::string error;
  const std::vector<Room> rooms = readTable(error);
  ASSERT_EQ(error, "");
  std::map<std::string, const Room*> byName;
  // The map points into rooms, which stays unchanged until the test ends; copying or resizing the
  // vector in between would leave the pointers stale.
  for (const Room& r : rooms) byName[r.name] = &r;
  int files = 0;
  // Faults are gathered and reported after the walk, so one run lists them all.
  std::vector<std::string> faults;
  for (const char* top : {"engine", "game", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".h")) continue;
      ++files;
      const std::string path = fs::relative(entry.path(), kRoot).generic_string();
      const std::string from = roomOf(path);
      auto room = byName.find(from);
      // Without a row there are no rules to hold the includes against, so the file gets this one
      // fault and its lines are not read.
      if (room == byName.end()) {
        faults.push_back(path + ": its folder " + from + " is not a room of the table in docs/architecture.md; add a row");
        continue;
      }
      std::ifstream in(entry.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        const std::string target = quotedInclude(line);
        if (target.empty()) continue;
        const std::string where = path + ":" + std::to_string(number) + " includes " + target;
        const std::string to = roomOf(target);
        // The exists check catches headers named relative to the including file: "art/art_kit.hpp"
        // yields the room "art", but no such path lies under the source root.
        if (to.empty() || !fs::exists(kRoot / target)) {
          faults.push_back(where + ": name headers by their path from the source root");
          continue;
        }
        if (to == from) continue;
        const Room& r = *room->second;
        // Either the row names the target room exactly, or it has the wildcard and the target is
        // any engine room.
        const bool allowed = r.mayInclude.count(to) || (r.allEngine && isEngine(to));
        if (allowed) continue;
        // The include is already refused at this point; the branches just pick the most telling
        // message. An engine file reaching into the game comes first, because that rule holds
        // whatever the table says.
        if (isEngine(from) && !isEngine(to)) {
          faults.push_back(where + ": the engine never includes the game or the app");
        } else if (byName.count(to) && byName.at(to)->row > r.row) {
          faults.push_back(where + ": " + to + " is a later row (a higher layer) than " + from +
                           " in the table of rooms; move the file to a lower room, or the code that needs it higher");
        } else {
          faults.push_back(where + ": " + from + " may not include " + to + " (its row in docs/architecture.md says what it may)");
        }
      }
    }
  }
  // A wrong root or a filter that matches nothing would otherwise let the test pass without
  // reading a file.
  EXPECT_GT(files, 100);
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST(IncludeRules, RoomsAreTheFirstTwoFoldersOfAPath) {
  EXPECT_EQ(roomOf("engine/render/art/art_kit.hpp"), "engine/render");
  EXPECT_EQ(roomOf("engine/modules.hpp"), "engine");
  EXPECT_EQ(roomOf("game/modes/climb/climb_course.hpp"), "game/modes");
  EXPECT_EQ(roomOf("app/main.cpp"), "app");
  EXPECT_EQ(roomOf("main.cpp"), "");
  // Covers the spacing that the parser accepts and the text it must ignore after the closing
  // quote.
  EXPECT_EQ(quotedInclude("  #  include \"engine/core/object.hpp\"  // why"), "engine/core/object.hpp");
  EXPECT_EQ(quotedInclude("#include <vector>"), "");
  EXPECT_EQ(quotedInclude("// #include \"game/x.hpp\""), "");
}

}  // namespace
}  // namespace cc
