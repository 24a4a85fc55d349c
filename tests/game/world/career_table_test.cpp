/*
 * Checks the level, world and truck tables as data, without running the game. One test works out
 * whether each level can be finished within its time, one follows routes and ground heights in the
 * world layout, and one breaks single values and expects a message that names the faulty key. The
 * loaders take parsed JSON and return their complaint as text. The world has to be loaded before
 * the career table, whose routes refer to its road nodes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <unistd.h>

#include "game/level/police_and_fuel.hpp"
#include "game/world/career_table.hpp"

namespace cc::test {
namespace {

// Loads the three tables through one reused document, so each load must come before the next read.
// The checks are EXPECT because GoogleTest's ASSERT cannot be used in a constructor; a failed load
// is therefore recorded and the test carries on.
struct Tables {
  WorldLayout world;
  CareerTable career;
  std::vector<TruckSpec> trucks;
  Tables() {
    Json doc;
    EXPECT_EQ(readAssetJson(CC_ASSET_DIR, "levels/world.json", doc), "");
    EXPECT_EQ(world.load(doc), "");
    EXPECT_EQ(readAssetJson(CC_ASSET_DIR, "levels/career.json", doc), "");
    EXPECT_EQ(career.load(doc, world), "");
    EXPECT_EQ(readAssetJson(CC_ASSET_DIR, "levels/trucks.json", doc), "");
    EXPECT_EQ(loadTrucks(doc, trucks), "");
  }
};

// Driving at 80 % of the limit, every leg between the start, the pumps and the end fits in a
// full gauge with time to spare for starting, turning and (trailer levels) backing up.
TEST(CareerTable, EveryLevelHasItsDataAndIsWinnableUnderTheLimit) {
  Tables t;
  ASSERT_EQ(t.career.levels().size(), 20u);
  int trailers = 0;
  float early = 0, late = 0;
  for (const LevelSpec& l : t.career.levels()) {
    SCOPED_TRACE("level " + std::to_string(l.level));
    EXPECT_GT(l.time, 0);
    EXPECT_GT(l.speedLimit, 0);
    EXPECT_FALSE(l.story.empty());
    // The traffic value in the table must agree with the band the game code works out from the
    // level number.
    EXPECT_EQ(l.traffic, trafficBand(l.level));
    if (l.level >= 11) {
      EXPECT_GT(l.traffic, 0);
    }
    // Converts km/h to m/s at 80 % of the limit: a limit of 45 gives 0.8 * 45 / 3.6 = 10 m/s. A
    // 600 m leg then takes 60 s, or 75 s with the 15 s spare, and the level's time must cover
    // that.
    const float v = 0.8f * l.speedLimit / 3.6f;
    const float spare = l.trailer ? 60.0f : 15.0f;
    const auto legs = CareerTable::legsBetweenPumps(l, t.world);
    for (float leg : legs) EXPECT_LE(leg / v + spare, l.time) << "leg of " << leg << " m";
    const float whole = std::accumulate(legs.begin(), legs.end(), 0.0f);
    // The legs were checked one by one above; this covers the whole trip, which may exceed one
    // gauge only if the level has a pump.
    if (whole / v + spare > l.time) {
      EXPECT_FALSE(l.pumps.empty()) << "longer than the gauge lasts without a pump";
    }
    // Each pump splits the route, so two pumps give at least three legs.
    EXPECT_GE(legs.size(), l.pumps.size() + 1);
    (l.level <= 10 ? early : late) += whole;
    trailers += l.trailer ? 1 : 0;
  }
  EXPECT_GE(trailers, 3);
  EXPECT_GT(late, early * 1.3f) << "later levels drive further";
  const LevelSpec& first = t.career.levels().front();
  EXPECT_EQ(first.end, LevelEnd::Final);
  EXPECT_TRUE(first.hazards.empty());
  EXPECT_LE(first.speedLimit, 45);
  // The first level is more generous: its time must be at least double the driving time of its
  // first leg.
  EXPECT_GE(first.time, 2 * CareerTable::legsBetweenPumps(first, t.world)[0] / (0.8f * first.speedLimit / 3.6f));
  ASSERT_EQ(t.trucks.size(), 7u);
  // Strictly rising, so two neighbouring trucks of equal power fail as well.
  for (std::size_t i = 1; i < t.trucks.size(); ++i) EXPECT_GT(t.trucks[i].power, t.trucks[i - 1].power);
}

TEST(CareerTable, RoutesFollowTheRoadGraph) {
  Tables t;
  // Town corner to the quarry: out of town, round the ring, down the quarry road.
  auto chain = t.world.route("T20", "Q2");
  // Has to stop the test, as front() and back() on an empty chain are undefined.
  ASSERT_FALSE(chain.empty());
  EXPECT_EQ(chain.front(), "T20");
  EXPECT_EQ(chain.back(), "Q2");
  EXPECT_NEAR(t.world.routeLength(t.world.route("T22", "T24")), 160, 1e-3);
  // An unknown node yields an empty route instead of an error.
  EXPECT_TRUE(t.world.route("T22", "nowhere").empty());
  // Flat under the roads, a basin under the lake, the quarry floor deep below its rim.
  EXPECT_FLOAT_EQ(t.world.terrainHeight(0, 0), 0);
  EXPECT_LT(t.world.terrainHeight(620, 440), -2);
  EXPECT_LT(t.world.terrainHeight(500, -600), -8);
  EXPECT_GT(t.world.terrainHeight(-700, 700), 20);
}

TEST(CareerTable, BadTablesAreRefusedNamingTheKey) {
  Tables t;
  Json good;
  ASSERT_EQ(readAssetJson(CC_ASSET_DIR, "levels/career.json", good), "");
  struct Case {
    const char* pointer;
    Json value;
    const char* expected;
  };
  // Pointers and messages both count from 0, so /levels/2/route/1 is reported as
  // levels[2].route[1]. The key named is not always the one changed: setting the end of levels[4]
  // to "final" is reported at its trailer, because the two no longer agree. For startHeading, 360
  // fails the range, while 180 passes it and fails against the road's direction.
  const Case cases[] = {
      {"/levels/2/route/1", "Nowhere", "levels[2].route[1]: unknown road node \"Nowhere\""},
      {"/levels/0/time", -5, "levels[0].time: must be positive"},
      {"/levels/4/end", "final", "levels[4].trailer: a trailer level (and only one) has a trailer"},
      {"/levels/1/story", 7, "levels[1].story: expected a string"},
      {"/levels/3/pumps", Json::array({"R5"}), "levels[3].pumps[0]: a pump must stand on a stop of the level"},
      {"/levels/6/hazards/0/kind", "lava", "levels[6].hazards[0].kind: expected danger, top, ground or fall"},
      // Values a float or an int cannot hold are refused where they are read, not taken as infinity.
      {"/levels/0/time", 1e39, "levels[0].time: expected a finite number from -1000000 to 1000000"},
      {"/levels/0/speedLimit", 1e300, "levels[0].speedLimit: expected a finite number from -1000000 to 1000000"},
      {"/levels/0/level", 1e300, "levels[0].level: expected a finite number from -1000000 to 1000000"},
      {"/levels/0/traffic", 2147483648.0, "levels[0].traffic: expected a finite number from -1000000 to 1000000"},
      {"/levels/0/traffic", 1.5, "levels[0].traffic: expected a whole number from 0 to 3"},
      {"/levels/6/hazards/0/at", Json::array({0, 1e39}), "levels[6].hazards[0].at[1]: expected a finite number from -1000000 to 1000000"},
      {"/levels/2/route", Json(std::vector<std::string>(100000, "R1")), "levels[2].route: more than 64 entries"},
      // A start must stand on the first leg's road and face along it.
      {"/levels/0/startAt", Json::array({30, 40}), "levels[0].startAt: not on the road from T22 to T23"},
      {"/levels/0/startHeading", 180, "levels[0].startHeading: faces 180 degrees away from the road to T23"},
      {"/levels/0/startHeading", 360, "levels[0].startHeading: expected 0 up to 360 degrees"},
      {"/levels/0/startAt", "T22", "levels[0].startAt: expected [x, z]"},
  };
  for (const auto& c : cases) {
    Json doc = good;
    doc[Json::json_pointer(c.pointer)] = c.value;
    CareerTable table;
    // The good table goes in first, so that the refused load has twenty levels it could damage.
    ASSERT_EQ(table.load(good, t.world), "");
    EXPECT_EQ(table.load(doc, t.world), c.expected) << c.pointer;
    EXPECT_EQ(table.levels().size(), 20u) << "a refused table keeps what was there";
  }
  WorldLayout w;
  EXPECT_EQ(w.load(Json::parse(R"({"nodes":{"A":[0,0]},"roads":[{"name":"X","nodes":["A","B"]}]})")),
            "roads[0].nodes[1]: unknown road node \"B\"");
  EXPECT_EQ(w.load(Json::parse(R"({"roads":[]})")), "nodes: missing");
  Json doc;
  // The refusal concerns the path, not the content: CMakeLists.txt is no JSON either, yet the
  // message names the folder rule.
  EXPECT_EQ(readAssetJson(CC_ASSET_DIR, "../CMakeLists.txt", doc), "../CMakeLists.txt: refused (outside the asset folder)");
  EXPECT_EQ(w.load(Json::parse(R"({"size":1e39,"nodes":{}})")), "size: expected a finite number from -1000000 to 1000000");
  EXPECT_EQ(w.load(Json::parse(R"({"nodes":{"A":[0,0],"B":[1,0]},"roads":[{"name":"X","nodes":["A","B"],"loop":1}]})")),
            "roads[0].loop: expected true or false");
  // 1e9 would fit an int, so it is the limit of one million that refuses it.
  EXPECT_EQ(w.load(Json::parse(R"({"nodes":{"A":[0,0],"B":[1,0]},"roads":[{"name":"X","nodes":["A","B"]}],"trafficBands":[{"band":1,"roads":["X"],"cars":1e9}]})")),
            "trafficBands[0].cars: expected a finite number from -1000000 to 1000000");
  std::vector<TruckSpec> trucks;
  EXPECT_EQ(loadTrucks(Json::parse(R"({"trucks":[{"name":"X"}]})"), trucks), "trucks[0].art: missing");
  EXPECT_EQ(readAssetJson(CC_ASSET_DIR, "scenes/scenes.json", doc), "");
  // The process id keeps test processes running at the same time from sharing one file.
  const std::string bad = (std::filesystem::temp_directory_path() / ("cc-table-" + std::to_string(::getpid()) + ".json")).string();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is read. On its third line the second comma, the first invalid character, stands in
  // column 17.
  std::ofstream(bad) << "{\n  \"levels\": [\n    {\"level\": 1,,}\n  ]\n}\n";
  // The folder is "/" and the name drops its leading slash. The message must start with that name,
  // so the searched text begins right after it: for "/tmp/x.json", 11 characters long, at index
  // 10.
  EXPECT_EQ(readAssetJson("/", bad.substr(1), doc).find(": not valid JSON: line 3, column 17"), bad.size() - 1) << readAssetJson("/", bad.substr(1), doc);
  std::filesystem::remove(bad);
}

}  // namespace
}  // namespace cc::test
