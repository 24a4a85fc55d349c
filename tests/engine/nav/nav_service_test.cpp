/*
 * Runs navigation inside a whole Engine: scenes come from JSON text or are put together in code,
 * NavService builds the mesh from their surface and obstacle components, and engine.frame moves
 * the objects that carry agents. The tests reach agent fields both directly and by name through
 * the type registry. Problems are checked through returned error text and through the engine's
 * log. Changes to surfaces and obstacles must show in the next path query, even with no frame in
 * between.
 */
#include <algorithm>
#include "engine/nav/nav_service.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_obstacle.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/nav/nav_types.hpp"
#include "tests/engine/nav/nav_test_scenes.hpp"

namespace cc {
namespace {

using navtest::flatDistance;
using navtest::insideWall;

constexpr float kDt = 1.0f / 30.0f;

// Ground 40 x 40 m with its top at y = 0, a wall across the middle, a car south of it.
constexpr const char* kWallScene = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "scale": [40, 1, 40], "components": [{"type": "NavSurface"}]},
  {"name": "Wall", "position": [0, 1, 0], "scale": [16, 2, 2], "components": [{"type": "NavObstacle"}]},
  {"name": "Car", "position": [0, 0, -10], "components": [{"type": "NavAgent", "speed": 5, "acceleration": 10}]}
]})";

// Declaration order matters here: the service and the codec are both constructed from the engine,
// so it has to come first. The engine takes over the service, and nav is a plain reference to it.
// The navigation types are registered in the constructor, before a test can load a scene that
// names them.
struct NavServiceTest : ::testing::Test {
  Engine engine;
  NavService& nav = engine.addService(std::make_unique<NavService>(engine));
  SceneLoader loader{CC_ASSET_DIR};
  PathCodec codec{engine};

  NavServiceTest() { registerNavTypes(engine.registry()); }

  // Returns the loader's error, or an empty string on success, so comparing with "" prints the
  // reason when a load fails. The scene is switched only after a successful build; a refused text
  // leaves the current scene in place.
  std::string load(const char* text) {
    std::string error;
    auto scene = loader.build(engine, "nav_test", -1, text, error);
    if (!scene) return error;
    engine.scenes().switchTo(std::move(scene));
    return {};
  }
  // The path must name an object in the current scene that has a NavAgent; both lookups are
  // dereferenced directly.
  NavAgent& agent(const char* path) { return *engine.find(path)->getComponent<NavAgent>(); }
  // Reads and writes values by name, as the automation protocol does.
  Json get(Component& c, const char* field) {
    // Fields are looked up on the NavAgent type whatever component is passed, so c has to be a
    // NavAgent.
    return engine.registry().find("NavAgent")->field(field)->get(c, codec);
  }
  std::string set(Component& c, const char* field, const Json& v) {
    // Gives back the error text, which is empty when the value was accepted.
    return engine.registry().find("NavAgent")->field(field)->set(c, v, codec);
  }
  // Matches part of an entry's text, and only among errors in the "nav" category, so callers need
  // to give just the telling words.
  bool errorLogged(const std::string& text) {
    for (const LogEntry& e : engine.log().entries())
      if (e.level == LogLevel::Error && e.category == "nav" && e.text.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(NavServiceTest, SceneLoadBuildsMeshAndAgentDrivesItsObject) {
  ASSERT_EQ(load(kWallScene), "");
  ASSERT_TRUE(nav.mesh().valid());
  NavAgent& car = agent("Car");
  ASSERT_TRUE(car.isOnNavMesh());
  ASSERT_EQ(set(car, "destination", Json::array({0, 0, 10})), "");
  EXPECT_TRUE(get(car, "pathPending").get<bool>());

  Transform& t = car.transform();
  float last = 1e9f;
  bool touchedWall = false, facedMotion = true;
  // The distance is not tested before the first frame, as no route has been followed yet. 600
  // frames are 20 s, ample for a route of about 27 m at 5 m/s.
  for (int i = 0; i < 600 && !(i > 0 && get(car, "remainingDistance") == 0.0); ++i) {
    engine.frame(kDt);
    touchedWall = touchedWall || insideWall(t.position());
    const Vec3 v = car.velocity();
    // Below 1 m/s the direction of motion says little, so facing is checked only above it. A dot
    // product over 0.99 means the object points within about 8 degrees of its travel.
    if (std::hypot(v.x, v.z) > 1) facedMotion = facedMotion && dot(t.forward(), Vec3{v.x, 0, v.z}.normalized()) > 0.99f;
    // Compared every half second, and only once a route exists, so that each reading is a real
    // distance and must be smaller than the one before.
    if (i % 15 == 14 && !get(car, "pathPending").get<bool>()) {
      const float rem = get(car, "remainingDistance").get<float>();
      EXPECT_LT(rem, last);
      last = rem;
    }
  }
  EXPECT_FLOAT_EQ(get(car, "remainingDistance").get<float>(), 0);
  EXPECT_LT(flatDistance(t.position(), {0, 0, 10}), 0.05f);
  EXPECT_FALSE(touchedWall);
  EXPECT_TRUE(facedMotion);
  // Arrival drops the path, so a distance of 0 goes together with having no path.
  EXPECT_FALSE(get(car, "hasPath").get<bool>());
}

TEST_F(NavServiceTest, StopDisableWarpAndTimeScale) {
  ASSERT_EQ(load(kWallScene), "");
  NavAgent& car = agent("Car");
  ASSERT_TRUE(car.setDestination({-15, 0, -10}));
  ASSERT_EQ(set(car, "isStopped", true), "");
  for (int i = 0; i < 30; ++i) engine.frame(kDt);
  EXPECT_LT(flatDistance(car.transform().position(), {0, 0, -10}), 1e-3f);

  ASSERT_EQ(set(car, "isStopped", false), "");
  // Frames still run at time scale 0, but no game time passes, so the agent must stay put although
  // it is no longer stopped.
  engine.setTimeScale(0);
  for (int i = 0; i < 30; ++i) engine.frame(kDt);
  EXPECT_LT(flatDistance(car.transform().position(), {0, 0, -10}), 1e-3f);
  engine.setTimeScale(1);
  for (int i = 0; i < 15; ++i) engine.frame(kDt);
  // Half a second at 10 m/s² covers about 0.5 * 10 * 0.25 = 1.25 m, so half a metre towards -x is
  // a modest demand.
  EXPECT_LT(car.transform().position().x, -0.5f);

  // Disabled, the object is free to be moved by something else; enabled again, the agent
  // carries on from there.
  ASSERT_EQ(set(car, "enabled", false), "");
  car.transform().setPosition({-10, 0, 10});
  for (int i = 0; i < 30; ++i) engine.frame(kDt);
  EXPECT_LT(flatDistance(car.transform().position(), {-10, 0, 10}), 1e-3f);
  ASSERT_EQ(set(car, "enabled", true), "");
  // Enabling takes over the object's new position at once; no frame has run since.
  EXPECT_LT(flatDistance(car.nextPosition(), {-10, 0, 10}), 1e-3f);
  for (int i = 0; i < 300 && car.remainingDistance() > 0; ++i) engine.frame(kDt);
  EXPECT_LT(flatDistance(car.transform().position(), {-15, 0, -10}), 0.05f);

  // A warp moves the object at once.
  ASSERT_EQ(set(car, "nextPosition", Json::array({12, 3, 12})), "");
  EXPECT_LT(flatDistance(car.transform().position(), {12, 0, 12}), 1e-3f);
  EXPECT_FALSE(car.warp({500, 0, 0}));
  EXPECT_TRUE(errorLogged("not on the navigation mesh"));

  // Asked again and again (a chaser aiming off the mesh every frame), the agent says so once
  // per kind of problem, even when requests that work come in between (a truck weaving on and
  // off the road's edge).
  auto offMeshLines = [&] {
    return std::count_if(engine.log().entries().begin(), engine.log().entries().end(),
                         [](const LogEntry& e) { return e.text.find("not on the navigation mesh") != std::string::npos; });
  };
  // The refused warp above has already written its line, so the one line added below belongs to
  // the destination requests, a different kind of problem.
  const auto before = offMeshLines();
  for (int i = 0; i < 100; ++i) {
    EXPECT_FALSE(car.setDestination({600, 0, static_cast<float>(i)}));
    if (i % 2) {
      EXPECT_TRUE(car.setDestination({-15, 0, -10}));
    }
    engine.frame(kDt);
  }
  // 100 refused requests with 50 accepted ones in between add a single line, so a success does not
  // make the agent report the same trouble again.
  EXPECT_EQ(offMeshLines(), before + 1);
  EXPECT_FALSE(car.warp({700, 0, 0}));
  EXPECT_EQ(offMeshLines(), before + 1) << "the warp's trouble was told already";

  // A goal beside the mesh is met at the mesh's nearest point, within the search distance only.
  EXPECT_TRUE(car.setDestinationNear({30, 0, 0}, 20));
  EXPECT_LT(car.destination().x, 30);
  EXPECT_GT(car.destination().x, 5);
  EXPECT_FALSE(car.setDestinationNear({600, 0, 0}, 20));
}

TEST_F(NavServiceTest, SurfaceChangesRebuildBeforeTheNextQuery) {
  // Fetched once, before anything is walkable, and used throughout: the finder has to follow each
  // rebuild. No frame runs in this test, so the query itself must bring the mesh up to date.
  NavPathFinder findPath = nav.pathFinder();
  std::vector<Vec3> corners;
  EXPECT_FALSE(findPath({-15, 0, 0}, {15, 0, 0}, corners));  // nothing walkable yet

  auto platform = [&](const char* name, Vec3 pos, Vec3 scale) -> Object& {
    Object& o = engine.scene().createObject(name);
    o.transform().setPosition(pos);
    o.transform().setLocalScale(scale);
    o.addComponent<NavSurface>();
    return o;
  };
  // West covers x from -25 to -5 and East from 5 to 25, which leaves a gap of 10 m.
  platform("West", {-15, -0.5f, 0}, {20, 1, 20});
  platform("East", {15, -0.5f, 0}, {20, 1, 20});
  EXPECT_FALSE(findPath({-15, 0, 0}, {15, 0, 0}, corners));
  EXPECT_TRUE(findPath({-15, 0, 0}, {-10, 0, 5}, corners));

  // A rotated bridge: 12 m long along x once turned 90 degrees about y.
  Object& bridge = platform("Bridge", {0, -0.5f, 0}, {4, 1, 12});
  // Unturned, the bridge is 4 m along x and falls short of both platforms. Turned, it spans -6 to
  // 6 and overlaps each by 1 m, and its width along z is 4 m, which gives the limit of 2 below.
  // Turning it after the surface was added must count too.
  bridge.transform().setEulerAngles({0, 90, 0});
  ASSERT_TRUE(findPath({-15, 0, 0}, {15, 0, 0}, corners));
  for (const Vec3& c : corners) EXPECT_LT(std::fabs(c.z), 2.0f);

  bridge.setActive(false);
  EXPECT_FALSE(findPath({-15, 0, 0}, {15, 0, 0}, corners));
  bridge.setActive(true);
  Object& block = engine.scene().createObject("Block");
  // 6 m along z is wider than the 4 m bridge, so the block closes it completely.
  block.transform().setLocalScale({6, 2, 6});
  block.addComponent<NavObstacle>();
  EXPECT_FALSE(findPath({-15, 0, 0}, {15, 0, 0}, corners));
}

TEST_F(NavServiceTest, MeshSourceGivesTrianglesAndMissingMeshFallsBackToBox) {
  // Returning false tells the service that this object has no mesh, which is the case the Pad
  // relies on. The source is set before the load so that the scene's first build can use it.
  nav.setMeshSource([](const Object& o, std::vector<Vec3>& v, std::vector<int>& idx) {
    if (o.name() != "Ramp") return false;
    v = {{0, 3, 0}, {20, 3, 0}, {20, 3, 20}, {0, 3, 20}};
    idx = {0, 1, 2, 0, 2, 3};
    return true;
  });
  ASSERT_EQ(load(R"({"objects": [
    {"name": "Ramp", "components": [{"type": "NavSurface", "fromMesh": true}]},
    {"name": "Pad", "position": [-30, -0.5, 0], "scale": [10, 1, 10], "components": [{"type": "NavSurface", "fromMesh": true}]}
  ]})"), "");
  Vec3 p;
  // The triangles lie at y = 3 while the object itself stays at the origin, so a height near 3
  // shows that they were used.
  ASSERT_TRUE(nav.mesh().nearestPoint({10, 2, 10}, p));
  EXPECT_NEAR(p.y, 3, 0.15f);
  EXPECT_TRUE(nav.mesh().nearestPoint({-30, 0, 0}, p));
  EXPECT_TRUE(errorLogged("NavSurface 'Pad': no mesh to take triangles from, using its box"));
}

TEST_F(NavServiceTest, BadDataGivesErrorsNotCrashes) {
  // Refused by the loader: a surface with no area.
  EXPECT_NE(load(R"({"objects": [{"name": "G", "components": [{"type": "NavSurface", "size": [0, 1, 1]}]}]})"), "");
  EXPECT_NE(load(R"({"objects": [{"name": "A", "components": [{"type": "NavAgent", "radius": 0}]}]})"), "");

  // Loads, but the ground is too large to build: one error for the mesh, one for the agent.
  ASSERT_EQ(load(R"({"objects": [
    {"name": "Huge", "scale": [150000, 1, 150000], "components": [{"type": "NavSurface"}]},
    {"name": "Car", "components": [{"type": "NavAgent"}]}
  ]})"), "");
  // The load itself succeeds, as the loader accepts the scene; the failure shows only when the
  // mesh is asked for.
  EXPECT_FALSE(nav.mesh().valid());
  EXPECT_TRUE(errorLogged("nav mesh build failed: area of"));
  EXPECT_TRUE(errorLogged("NavAgent 'Car': the scene has no navigation mesh"));
  NavAgent& car = agent("Car");
  EXPECT_FALSE(car.isOnNavMesh());
  EXPECT_FALSE(car.setDestination({0, 0, 0}));
  EXPECT_FALSE(car.pathPending());
  // A frame without a mesh must pass quietly, with the agent still in the scene.
  engine.frame(kDt);

  // A good scene afterwards works, an agent off its ground says so, bad values are refused.
  ASSERT_EQ(load(R"({"objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "scale": [40, 1, 40], "components": [{"type": "NavSurface"}]},
    {"name": "Lost", "position": [300, 0, 0], "components": [{"type": "NavAgent"}]},
    {"name": "Car", "components": [{"type": "NavAgent"}]}
  ]})"), "");
  EXPECT_TRUE(errorLogged("NavAgent 'Lost': position (300, 0, 0) is not on the navigation mesh"));
  NavAgent& ok = agent("Car");
  EXPECT_TRUE(ok.isOnNavMesh());
  // Written straight to the field, past the check that set makes, so the bad value is noticed only
  // in the next frame. The crowd then keeps the last good speed, 3.5.
  ok.speed = -3;
  engine.frame(kDt);
  EXPECT_TRUE(errorLogged("NavAgent 'Car': nav crowd: bad agent parameters"));
  EXPECT_FLOAT_EQ(nav.crowd().params(ok.crowdId()).speed, 3.5f);
  EXPECT_NE(set(ok, "destination", "north"), "");
}

}  // namespace
}  // namespace cc
