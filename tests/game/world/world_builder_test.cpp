#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/data/scene_loader.hpp"

#include "engine/nav/nav_service.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/vehicle/ai_driver.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/traffic_manager.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/board/board_course_builder.hpp"
#include "game/modes/racing/race_track_builder.hpp"
#include "game/world/autopilot.hpp"
#include "game/world/world_builder.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

struct WorldBuilderTest : WorldFixture {
  // A scene that failed to build has none: the test stops there (gtest reports the exception).
  WorldBuilder& builder() {
    auto* wb = engine->scene().findObjectOfType<WorldBuilder>(true);
    if (!wb) throw std::runtime_error("the driving scene has no WorldBuilder");
    return *wb;
  }
  bool has(const std::string& path, const char* component) {
    Object* o = find(path);
    return o && o->getComponent(component);
  }
};

TEST_F(WorldBuilderTest, BuildsTheWorldTheLevelsAndTheVehiclesBeforeTheControllerSetsUp) {
  open("driving", 5, 3);
  ASSERT_TRUE(builder().built());
  frames(10);
  for (const LogEntry& e : engine->log().entries()) {
    EXPECT_NE(e.level, LogLevel::Error) << e.category << ": " << e.text;
  }
  // The ground.
  EXPECT_TRUE(has("World/Ground/Terrain", "MeshCollider"));
  EXPECT_TRUE(has("World/Ground/Roads", "MeshRenderer"));
  EXPECT_TRUE(has("World/Ground/Roads/Ring/Seg0", "NavSurface"));
  EXPECT_TRUE(has("World/Ground/Roads/Town_Row2/Seg3", "NavSurface"));
  for (const char* water : {"World/Ground/Water/Lake", "World/Ground/Water/River"}) {
    ASSERT_TRUE(has(water, "waterGameOver")) << water;
    EXPECT_EQ(find(water)->tag(), "Water");
    EXPECT_TRUE(find(water)->getComponent<BoxCollider>()->isTrigger);
  }
  EXPECT_TRUE(has("World/Ground/Falls/QuarryFloor", "FallController"));
  EXPECT_TRUE(has("World/Ground/Ramps/Ramp", "MeshCollider"));
  EXPECT_TRUE(has("World/Ground/TrailerYard", "NavSurface"));
  EXPECT_NE(find("World/Ground/CliffEdge/Barrier0"), nullptr);

  // Twenty levels under the levels parent; the controller opened level 5.
  Object* levels = find("Levels");
  ASSERT_EQ(levels->childCount(), 20u);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(levels->child(i)->activeSelf(), i == 4) << i;
  gameControler& gc = *gameControler::Instance.get();
  EXPECT_EQ(gc.gameLevels.size(), 20u);
  EXPECT_FLOAT_EQ(gc.countdown.full(), builder().career().level(5)->time);

  // Level 1: a checkpoint chain ending in the final gate, only the first armed.
  Object* cps = find("Levels/Level1/CheckPoints");
  ASSERT_NE(cps, nullptr);
  ASSERT_EQ(cps->childCount(), 3u);
  EXPECT_TRUE(cps->child(0)->activeSelf());
  EXPECT_FALSE(cps->child(1)->activeSelf());
  EXPECT_EQ(cps->child(2)->tag(), "Final");
  EXPECT_TRUE(cps->child(0)->getComponent("CheckPointHandler"));
  // Level 4: a point chain, each point's first child its collect effect.
  ASSERT_TRUE(has("Levels/Level4/Points/Point1", "countPoints"));
  EXPECT_EQ(find("Levels/Level4/Points/Point1")->child(0)->name(), "Effect");
  // Level 5: the trailer to couple and the delivery finish; no final tag on its checkpoints.
  EXPECT_TRUE(has("Levels/Level5/Trailer", "TrailerHitch"));
  EXPECT_TRUE(has("Levels/Level5/Trailer", "RigidBody"));
  EXPECT_TRUE(has("Levels/Level5/Delivery", "finalPoint"));
  EXPECT_NE(find("Levels/Level5/CheckPoints")->child(5)->tag(), "Final");
  // Pumps and hazards where the table puts them.
  EXPECT_TRUE(has("Levels/Level13/Pumps/Pump1", "pumpRefillSysystem"));
  EXPECT_TRUE(has("Levels/Level6/Hazards/Danger1", "redZoneAlert"));
  EXPECT_EQ(find("Levels/Level10/Hazards/Top1")->tag(), "Top");
  EXPECT_EQ(find("Levels/Level10/Hazards/Ground2")->tag(), "Ground");
  EXPECT_TRUE(has("Levels/Level10/Hazards/Top1", "changePlayerCam"));

  // The seven trucks carry their table's handling; the chosen one stands at the level's start.
  for (int i = 0; i < 7; ++i) {
    Object* truck = find("Vehicles/Truck" + std::to_string(i));
    auto* vc = truck->getComponent<VehicleController>();
    ASSERT_NE(vc, nullptr);
    EXPECT_FLOAT_EQ(vc->mass, builder().trucks()[static_cast<std::size_t>(i)].mass);
    EXPECT_FLOAT_EQ(vc->topSpeedKmh, builder().trucks()[static_cast<std::size_t>(i)].topSpeedKmh);
    EXPECT_TRUE(truck->getComponent("PlayerLife"));
    EXPECT_EQ(truck->activeSelf(), i == 3);
  }
  const Vec3 start = find("TruckPos")->transform().position();
  const LevelSpec& five = *builder().career().level(5);
  ASSERT_TRUE(five.startAt);
  EXPECT_LT(distance(start, {five.startAt->x, 0, five.startAt->y}), 0.01f);
  EXPECT_LT(distance(find("Vehicles/Truck3")->transform().position(), start), 1.5f);
  for (const char* p : {"Police/PoliceCar1", "Police/PoliceCar2"}) {
    auto* ai = find(p)->getComponent<AiDriver>();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->chaseTarget.get(), find("Vehicles/Truck3"));
  }
  EXPECT_EQ(find("PlayerCam")->getComponent<ChaseCamera>()->target.get(), find("Vehicles/Truck3"));
  // Every band has a manager with lanes, the first levels' band the lightest traffic.
  int lastCars = 0;
  for (int b = 0; b <= 3; ++b) {
    auto* tm = find("Traffic/Managers" + std::to_string(b))->getComponent<TrafficManager>();
    ASSERT_NE(tm, nullptr) << "band " << b;
    EXPECT_GT(tm->maxVehicles, lastCars) << "band " << b;
    lastCars = tm->maxVehicles;
  }
  for (int b = 0; b <= 3; ++b) {
    Object* m = find("Traffic/Managers" + std::to_string(b));
    ASSERT_NE(m->getComponent<TrafficManager>(), nullptr) << b;
    EXPECT_GE(m->childCount(), 2u);
    EXPECT_NE(find("Traffic/Spawners" + std::to_string(b))->getComponent("TrafficSpawner"), nullptr);
  }
}

TEST_F(WorldBuilderTest, TrafficCarsAreSeenAndParkedCarsAreSolid) {
  open("driving", 18);
  frames(60);
  Object* cars = find("Traffic/Managers3/Traffic Cars");
  ASSERT_NE(cars, nullptr);
  int shown = 0;
  for (const auto& car : cars->children()) {
    if (!car->activeSelf()) continue;
    EXPECT_NE(car->getComponentInChildren<MeshRenderer>(), nullptr) << car->path() << " drives unseen";
    ++shown;
  }
  EXPECT_GT(shown, 0);
  Object* parked = find("Traffic/Environment3");
  ASSERT_NE(parked, nullptr);
  ASSERT_FALSE(parked->children().empty());
  for (const auto& car : parked->children()) {
    auto* box = car->getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr) << car->path() << " is a ghost";
    EXPECT_FALSE(box->isTrigger);
  }
}

// Two road surfaces over the same ground fight for its depth and flicker: around every road
// node, each ground point is covered by at most one triangle, and the road is whole (no gaps on
// the centre lines next to a junction).
TEST_F(WorldBuilderTest, RoadSurfacesNeverOverlap) {
  open("driving", 1);
  Object* roads = find("World/Ground/Roads");
  ASSERT_NE(roads, nullptr);
  const auto& mesh = roads->getComponent<MeshRenderer>()->customMesh();
  ASSERT_TRUE(mesh);
  const WorldLayout& w = builder().layout();
  std::vector<std::size_t> near;  // triangles close to the point being looked at
  auto gather = [&](float x, float z, float r) {
    near.clear();
    for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
      for (std::size_t k = 0; k < 3; ++k) {
        const Vec3 v = mesh->positions[mesh->indices[t + k]];
        if (std::fabs(v.x - x) < r && std::fabs(v.z - z) < r) {
          near.push_back(t);
          break;
        }
      }
    }
  };
  // Triangles holding the point: strictly inside (overlaps), or inside or on an edge (gaps).
  auto covering = [&](float x, float z, bool withEdges = false) {
    int n = 0;
    for (std::size_t t : near) {
      const Vec3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]], c = mesh->positions[mesh->indices[t + 2]];
      auto side = [&](Vec3 p, Vec3 q) { return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x); };
      const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
      const float eps = 1e-3f;  // shared edges are not overlaps
      if ((s1 > eps && s2 > eps && s3 > eps) || (s1 < -eps && s2 < -eps && s3 < -eps)) ++n;
      else if (withEdges && ((s1 >= -eps && s2 >= -eps && s3 >= -eps) || (s1 <= eps && s2 <= eps && s3 <= eps))) ++n;
    }
    return n;
  };
  int junctionsSeen = 0;
  for (const auto& [name, p] : w.nodes()) {
    gather(p.x, p.y, 300);  // strip pieces reach from node to node
    int ends = 0, through = 0;  // a road's last node is its end, not a hole
    for (const WorldRoad& r : w.roads()) {
      for (std::size_t k = 0; k < r.nodes.size(); ++k) {
        if (r.nodes[k] != name) continue;
        ((!r.loop && (k == 0 || k + 1 == r.nodes.size())) ? ends : through) += 1;
      }
    }
    const bool deadEnd = ends == 1 && through == 0;
    int most = 0;
    for (float dx = -12; dx <= 12; dx += 0.75f) {
      for (float dz = -12; dz <= 12; dz += 0.75f) {
        const float x = p.x + dx + 0.013f, z = p.y + dz + 0.017f;
        const int n = covering(x, z);
        most = std::max(most, n);
        // Well inside a road's width there must be surface (beyond a road's dead end there is none).
        const bool gap = n == 0 && !deadEnd && w.distanceToRoad(x, z) < w.roadWidth * 0.5f - 0.6f && covering(x, z, true) == 0;
        if (gap) ADD_FAILURE() << "bare ground at (" << x << ", " << z << ") near " << name;
      }
    }
    EXPECT_LE(most, 1) << "road surfaces overlap at " << name;
    if (through > 0 || ends > 1) {
      EXPECT_EQ(covering(p.x + 0.013f, p.y + 0.017f), 1) << "a hole in the road at " << name;
    }
    // The whole crossing square is road.
    if (ends > 1) {
      for (float dx : {-4.0f, 4.0f}) {
        for (float dz : {-4.0f, 4.0f}) {
          EXPECT_EQ(covering(p.x + dx, p.y + dz * 0.7f), 1) << "a corner of the crossing at " << name;
        }
      }
    }
    junctionsSeen += name == "T11" || name == "R0" || name == "T00";
  }
  EXPECT_EQ(junctionsSeen, 3);
  // Along a town street between two crossings the surface is whole.
  gather(0, 0, 400);
  for (float z = -160; z <= 160; z += 2.5f) EXPECT_EQ(covering(-0.013f, z + 0.011f), 1) << "z " << z;
}

TEST_F(WorldBuilderTest, TheSceneCarriesTheTableTimesAndLimits) {
  open("driving", 1);
  gameControler& gc = *gameControler::Instance.get();
  EXPECT_EQ(gc.levelTime, builder().career().times());
  EXPECT_EQ(gc.playerData.LevelSpeedLimits, builder().career().speedLimits());
  auto* story = find("Canvas/Story/Box/Text")->getComponent("BookReadingScript");
  ASSERT_NE(story, nullptr);
}

// Every leg of every level is driveable over the navigation mesh built on the roads, about as
// long as over the road graph, and fits in the gauge at 80 % of the limit.
TEST_F(WorldBuilderTest, EveryRouteIsReachableOnTheNavigationMesh) {
  open("driving", 1);
  auto* nav = engine->service<NavService>();
  ASSERT_NE(nav, nullptr);
  const WorldLayout& w = builder().layout();
  for (const LevelSpec& l : builder().career().levels()) {
    const auto stops = l.stops();
    std::vector<float> legs{0};
    for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
      std::vector<Vec3> corners;
      ASSERT_TRUE(nav->findPath(w.node(stops[k]), w.node(stops[k + 1]), corners)) << "level " << l.level << ": " << stops[k] << " -> " << stops[k + 1];
      const float graph = w.routeLength(w.route(stops[k], stops[k + 1]));
      const float mesh = NavMesh::pathLength(corners);
      EXPECT_LT(std::fabs(mesh - graph), graph * 0.1f + 25) << "level " << l.level << ": " << stops[k] << " -> " << stops[k + 1];
      legs.back() += mesh;
      if (k + 2 < stops.size() && std::find(l.pumps.begin(), l.pumps.end(), stops[k + 1]) != l.pumps.end()) legs.push_back(0);
    }
    const float v = 0.8f * l.speedLimit / 3.6f;
    for (float leg : legs) EXPECT_LT(leg / v, l.time) << "level " << l.level;
  }
}

TEST_F(WorldBuilderTest, FreeDriveAndTheDrivingSchoolBuildTheirOwnCourses) {
  open("free_drive", 7);
  Object* cps = find("Levels/Level7/CheckPoints");
  ASSERT_NE(cps, nullptr);
  EXPECT_EQ(cps->childCount(), builder().levelSpec(1)->route.size());
  for (const auto& cp : cps->children()) EXPECT_NE(cp->tag(), "Final");
  EXPECT_TRUE(find("Levels/Level7")->activeSelf());

  open("tutorial", 13);
  ASSERT_EQ(find("Levels")->childCount(), 20u);
  Object* course = find("Levels/Level13/CheckPoints");
  ASSERT_NE(course, nullptr);
  EXPECT_EQ(course->childCount(), 4u);
  EXPECT_EQ(course->child(3)->tag(), "Final");
  EXPECT_TRUE(find("Levels/Level13")->activeSelf());
}

TEST_F(WorldBuilderTest, ABrokenTableLeavesTheSceneUnbuiltWithOneLine) {
  store().setInt("currentLevel", 1);
  Object& o = engine->scene().createObject("Builder");
  o.setActive(false);
  auto& wb = o.addComponent<WorldBuilder>();
  wb.careerTable = "levels/missing.json";
  o.setActive(true);
  EXPECT_FALSE(wb.built());
  EXPECT_TRUE(engine->log().contains("world: levels/missing.json: cannot be read; the world is not built"));
}

// The career world, a race track and a board course are each built once a scene: another
// builder of the same kind, set up like the first, says so and adds nothing.
TEST_F(WorldBuilderTest, ASecondBuilderInTheSceneBuildsNothing) {
  auto objects = [this] {
    std::size_t n = 0;
    std::function<void(const Object&)> walk = [&](const Object& o) {
      ++n;
      for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    for (const auto& r : engine->scene().roots()) walk(*r);
    return n;
  };
  auto check = [&]<class T>(const char* sceneName, const std::string& typeName, const std::string& what, auto configure) {
    SCOPED_TRACE(sceneName);
    open(sceneName, 1, 3);
    const T* first = engine->scene().findObjectOfType<T>(true);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->built());
    const std::size_t before = objects();
    Object& o = engine->scene().createObject("Second");
    o.setActive(false);
    auto& second = o.addComponent<T>();
    configure(second, *first);
    o.setActive(true);
    EXPECT_FALSE(second.built());
    EXPECT_EQ(objects(), before + 1);
    EXPECT_TRUE(engine->log().contains(first->object().path() + " has built this scene's " + what + "; the " + typeName +
                                       " on Second builds nothing"));
  };
  auto asIs = [](auto&, const auto&) {};
  check.operator()<WorldBuilder>("driving", "WorldBuilder", "world", asIs);
  check.operator()<RaceTrackBuilder>("racing", "RaceTrackBuilder", "race track", asIs);
  check.operator()<BoardCourseBuilder>("board_course", "BoardCourseBuilder", "board course",
                                       [](BoardCourseBuilder& b, const BoardCourseBuilder& a) { b.levelsParent = a.levelsParent; });
}

// A scene whose tables cannot be read is refused by the load itself: no "ok" over an empty
// world, and the current scene stays.
TEST_F(WorldBuilderTest, ASceneWithBrokenTablesFailsToLoadNamingTheTable) {
  std::string err;
  auto scene = engine->scenes().source()->build(
      *engine, "broken", 3, R"({"objects":[{"name":"World","components":[{"type":"WorldBuilder","careerTable":"levels/missing.json"}]}]})", err);
  EXPECT_EQ(scene, nullptr);
  EXPECT_EQ(err, "assets/scenes/broken.json: object 'World': WorldBuilder: levels/missing.json: cannot be read");
}

// The driving school's copies of the first level are a count: past the cap the field is refused.
TEST_F(WorldBuilderTest, RepeatedLevelsAreCapped) {
  Object& o = engine->scene().createObject("Builder");
  o.setActive(false);
  auto& wb = o.addComponent<WorldBuilder>();
  const FieldInfo* f = wb.typeInfo()->field("repeatFirstLevel");
  ASSERT_NE(f, nullptr);
  PathCodec codec(*engine);
  EXPECT_EQ(f->set(wb, Json(2147483647), codec), "must be from 0 to 100 (got 2147483647)");
  EXPECT_EQ(wb.repeatFirstLevel, 0);
}

}  // namespace
}  // namespace cc::test

namespace cc::test {
namespace {

TEST_F(WorldBuilderTest, AutopilotCommandAndProfileRun) {
  const Json bad = autopilotCommand(*engine, Json{{"cmd", "autopilot"}, {"on", "yes"}});
  EXPECT_EQ(bad, (Json{{"ok", false}, {"error", "autopilot: \"on\" must be true or false"}}));
  EXPECT_EQ(engine->scenes().kept().findObjectOfType<Autopilot>(true), nullptr);

  const ProfileResult r = runProfile(*engine, 30, 2, false);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.frames, 30);
  EXPECT_GT(r.loadMs, 0);
  EXPECT_GT(r.peakRssMb, 10);
  const Json line = r.toJson();
  for (const char* key : {"frames", "seconds", "fps", "load_ms", "peak_rss_mb"}) EXPECT_TRUE(line.contains(key)) << key;
  // The profile run drives with the autopilot, kept across scene loads.
  Autopilot* ap = engine->scenes().kept().findObjectOfType<Autopilot>(true);
  ASSERT_NE(ap, nullptr);
  EXPECT_EQ(ap->phase(), "driving");
  EXPECT_EQ(autopilotCommand(*engine, Json{{"on", true}, {"speeding", true}}),
            (Json{{"ok", true}, {"on", true}, {"speeding", true}, {"pad", false}, {"tilt", false}, {"phase", "driving"}}));
  // Through the pad only where the run has game controllers (this engine has none started).
  EXPECT_EQ(autopilotCommand(*engine, Json{{"on", true}, {"pad", true}})["ok"], false);
  EXPECT_EQ(autopilotCommand(*engine, Json{{"on", true}, {"tilt", 1}})["error"], "autopilot: \"tilt\" must be true or false");
  EXPECT_EQ(autopilotCommand(*engine, Json{{"on", false}})["on"], false);
  EXPECT_EQ(engine->scenes().kept().findObjectOfType<Autopilot>(true), nullptr);
}

}  // namespace
}  // namespace cc::test
