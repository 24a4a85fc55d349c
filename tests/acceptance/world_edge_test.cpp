// The career world through the real executable: every level starts where the level table
// puts it, and a truck that leaves the roads far behind (or reaches the edge) is brought back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "game/core/asset_json.hpp"
#include "game/world/career_table.hpp"
#include "game/world/world_layout.hpp"
#include "tests/support/game_process.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Loads the world layout and the career table from the same assets folder into the test, so that
// what the running game answers can be compared with the tables themselves.
struct WorldEdge : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("cc-world-edge-" + std::to_string(::getpid()));
  cc::WorldLayout world;
  cc::CareerTable career;

  void SetUp() override {
    fs::create_directories(dir);
    Json doc;
    // The readers return an error text, and an empty one means success. A fatal failure here keeps
    // the test body from running on half-loaded tables.
    ASSERT_EQ(cc::readAssetJson(CC_ASSET_DIR, "levels/world.json", doc), "");
    ASSERT_EQ(world.load(doc), "");
    ASSERT_EQ(cc::readAssetJson(CC_ASSET_DIR, "levels/career.json", doc), "");
    // The career table is loaded against the world layout, so the layout has to be loaded first.
    ASSERT_EQ(career.load(doc, world), "");
  }
  void TearDown() override { fs::remove_all(dir); }

  static cc::Vec3 vec(const Json& a) { return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()}; }
};

// Plays through the table in one process: for each level it sets the currentLevel pref, reloads
// the driving scene and compares where the truck stands with that level's entry.
TEST_F(WorldEdge, EveryLevelStartsWhereItsTableSays) {
  cc::test::GameProcess game({"--headless", "--data-dir", (dir / "data").string()});
  ASSERT_EQ(career.levels().size(), 20u);
  std::vector<cc::Vec2> starts;
  for (const cc::LevelSpec& l : career.levels()) {
    SCOPED_TRACE("level " + std::to_string(l.level));
    // Has to be fatal, since startAt is dereferenced a few lines below.
    ASSERT_TRUE(l.startAt) << "every career level names its start";
    ASSERT_TRUE(game.send({{"cmd", "prefs.set"}, {"key", "currentLevel"}, {"int", l.level}})["ok"].get<bool>());
    ASSERT_TRUE(game.send({{"cmd", "load"}, {"scene", 3}})["ok"].get<bool>());
    game.send({{"cmd", "step"}, {"frames", 2}});
    const Json truck = game.send({{"cmd", "object"}, {"path", "Vehicles/Truck0"}});
    ASSERT_TRUE(truck["ok"].get<bool>()) << truck.dump();
    const cc::Vec3 p = vec(truck["position"]);
    EXPECT_NEAR(p.x, l.startAt->x, 0.05);
    // startAt is a point on the map with two coordinates, so its y is compared with the world's z.
    EXPECT_NEAR(p.z, l.startAt->y, 0.05);
    // The remainder wraps the difference into -180 to 180, so headings on either side of north
    // compare as close: 359.8 against 0.1 gives -0.3, not 359.7.
    EXPECT_NEAR(std::remainder(truck["euler"][1].get<float>() - l.startHeading, 360.0f), 0, 0.5);
    EXPECT_LT(world.distanceToRoad(p.x, p.z), world.roadWidth * 0.5f) << "on a road";
    starts.push_back({p.x, p.z});
  }
  game.send({{"cmd", "quit"}});
  game.finish();
  // Different parts of the world: the starts spread over the map, not one corner of town.
  float spread = 0;
  // Finds the largest distance between two starts. A start paired with itself adds 0 and cannot
  // affect the result.
  for (const auto& a : starts)
    for (const auto& b : starts) spread = std::max(spread, (a - b).length());
  EXPECT_GT(spread, 600);
}

// Puts the truck in two places where it must be fetched back, and follows each return from the
// fade through the new position and heading to the message that disappears again.
TEST_F(WorldEdge, ATruckBeyondTheEdgeOrFarFromTheRoadsIsBroughtBack) {
  cc::test::GameProcess game({"--headless", "--data-dir", (dir / "data").string()});
  auto send = [&](const Json& j) {
    Json a = game.send(j);
    EXPECT_TRUE(a.value("ok", false)) << j.dump() << " -> " << a.dump();
    return a;
  };
  auto get = [&](const char* path, const char* component, const char* field) {
    return send({{"cmd", "get"}, {"path", path}, {"component", component}, {"field", field}})["value"];
  };
  send({{"cmd", "prefs.set"}, {"key", "currentLevel"}, {"int", 2}});
  send({{"cmd", "load"}, {"scene", 3}});
  send({{"cmd", "step"}, {"frames", 2}});
  send({{"cmd", "click"}, {"path", "Canvas/Story/Box/Start"}});
  send({{"cmd", "step"}, {"frames", 10}});
  // Read from the running game once the level has begun, and used below to judge which way the
  // truck faces.
  const cc::Vec3 gate = vec(send({{"cmd", "object"}, {"path", "Levels/Level2/CheckPoints/CP1"}})["position"]);

  struct Case {
    const char* what;
    cc::Vec3 at;
  };
  // Past the fence on the east hills; then in the open country of the north-west corner,
  // well inside the fence but far from every road.
  const Case cases[] = {{"beyond the edge", {880, 50, 100}}, {"far from the roads", {-720, 60, 720}}};
  // Mirrors the game's own counter across both cases: 1 after the first, 2 after the second.
  int returns = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    send({{"cmd", "set"}, {"path", "Vehicles/Truck0"}, {"component", "Transform"}, {"field", "position"}, {"value", {c.at.x, c.at.y, c.at.z}}});
    // The timing matters: at 0.7 seconds the return must be under way, and after one more second,
    // 1.7 in total, it must be finished.
    send({{"cmd", "advance"}, {"seconds", 0.7}});
    EXPECT_TRUE(get("World", "RoadReturn", "returning").get<bool>()) << "the fade runs";
    send({{"cmd", "advance"}, {"seconds", 1.0}});
    // EXPECT_EQ evaluates its arguments once, so the increment adds exactly one for each case.
    EXPECT_EQ(get("World", "RoadReturn", "returns").get<int>(), ++returns);
    const Json truck = send({{"cmd", "object"}, {"path", "Vehicles/Truck0"}});
    const cc::Vec3 p = vec(truck["position"]);
    EXPECT_LT(world.distanceToRoad(p.x, p.z), world.roadWidth * 0.5f) << "set down on a road at " << p.x << ", " << p.z;
    // Checks the height as well, because the truck was put at 50 or 60 and must be down near road
    // level again.
    EXPECT_LT(std::fabs(p.y), 1.5f);
    // Facing the way to the armed gate.
    const float h = truck["euler"][1].get<float>() * cc::kDeg2Rad;
    // Heading 0 points along +z and 90 along +x, hence the sine for x and the cosine for z.
    const cc::Vec3 fwd{std::sin(h), 0, std::cos(h)};
    // A positive dot product means less than 90 degrees off the gate's direction. The road need
    // not point straight at the gate, so no closer match is asked for.
    EXPECT_GT(cc::dot(fwd, (gate - p).normalized()), 0);
    EXPECT_TRUE(send({{"cmd", "object"}, {"path", "Canvas/Hud/BackOnRoad"}})["active"].get<bool>()) << "the player is told";
    EXPECT_TRUE(get("Vehicles/Truck0", "VehicleController", "canControl").get<bool>()) << "and drives on";
    // Three seconds on, the message must be gone and the counter unchanged, which shows that the
    // spot chosen doesn't set off another return.
    send({{"cmd", "advance"}, {"seconds", 3.0}});
    EXPECT_FALSE(send({{"cmd", "object"}, {"path", "Canvas/Hud/BackOnRoad"}})["active"].get<bool>());
    EXPECT_EQ(get("World", "RoadReturn", "returns").get<int>(), returns) << "once back, no more returns";
  }
  // No penalty beyond the time: the level goes on, and the log tells each return once.
  EXPECT_FALSE(get("GameController", "gameControler", "gameOver").get<bool>());
  const Json log = send({{"cmd", "log"}});
  int lines = 0;
  // Each comparison adds 0 or 1, so the sum is the number of matching lines: one for each of the
  // two cases.
  for (const Json& l : log["lines"]) lines += l["text"].get<std::string>().find("brought back") != std::string::npos;
  EXPECT_EQ(lines, 2);
  game.send({{"cmd", "quit"}});
  game.finish();
}

}  // namespace
