#include "engine/nav/nav_mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/engine/nav/nav_test_scenes.hpp"

namespace cc {
namespace {

using namespace navtest;

// True when any point of the polyline lies in the predicate's region.
bool pathTouches(const std::vector<Vec3>& corners, const std::function<bool(Vec3)>& inside) {
  for (size_t i = 1; i < corners.size(); ++i) {
    const float len = distance(corners[i - 1], corners[i]);
    const int steps = std::max(1, static_cast<int>(len / 0.1f));
    for (int s = 0; s <= steps; ++s)
      if (inside(lerp(corners[i - 1], corners[i], static_cast<float>(s) / static_cast<float>(steps)))) return true;
  }
  return false;
}

TEST(NavMesh, PathGoesAroundCarvedObstacle) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.build(floorWithWall())) << mesh.lastError();
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.findPath({0, 0, -10}, {0, 0, 10}, corners));
  ASSERT_GE(corners.size(), 3u);  // at least one turn round the wall
  EXPECT_NEAR(distance(corners.front(), {0, 0, -10}), 0, 0.3f);
  EXPECT_NEAR(distance(corners.back(), {0, 0, 10}), 0, 0.3f);
  EXPECT_FALSE(pathTouches(corners, insideWall));
  // Round an end of the wall (x = 8 plus the agent radius) rather than through it.
  const float len = NavMesh::pathLength(corners);
  EXPECT_GT(len, 2 * std::hypot(9.0f, 10.0f) - 0.5f);
  EXPECT_LT(len, 32.0f);
  EXPECT_FLOAT_EQ(mesh.pathLength({0, 0, -10}, {0, 0, 10}), len);
}

TEST(NavMesh, NearestPointSnapsOntoMeshOutsideObstacles) {
  NavMesh mesh;
  NavBuildSettings s;
  ASSERT_TRUE(mesh.build(floorWithWall(), s)) << mesh.lastError();
  Vec3 out;
  ASSERT_TRUE(mesh.nearestPoint({5, 1.5f, 10}, out));
  EXPECT_NEAR(out.y, 0, 0.3f);
  EXPECT_NEAR(out.x, 5, 0.01f);
  // A point inside the wall snaps out to its edge, kept an agent radius away.
  ASSERT_TRUE(mesh.nearestPoint({0, 0, 0}, out));
  EXPECT_GE(std::fabs(out.z), 1 + s.agentRadius - s.cellSize);
  EXPECT_FALSE(mesh.nearestPoint({500, 0, 500}, out));
}

TEST(NavMesh, PathAcrossGapFailsCleanly) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.build(twoPlatforms())) << mesh.lastError();
  std::vector<Vec3> corners{{1, 2, 3}};
  EXPECT_FALSE(mesh.findPath({-15, 0, 0}, {15, 0, 0}, corners));
  EXPECT_TRUE(corners.empty());
  EXPECT_LT(mesh.pathLength({-15, 0, 0}, {15, 0, 0}), 0);
  // Each side on its own still routes, and off-mesh ends fail too.
  EXPECT_TRUE(mesh.findPath({-20, 0, -5}, {-10, 0, 5}, corners));
  EXPECT_FALSE(mesh.findPath({-15, 0, 0}, {0, 0, 300}, corners));
  EXPECT_FALSE(mesh.findPath({std::nanf(""), 0, 0}, {-10, 0, 5}, corners));
}

TEST(NavMesh, AcceptsEitherTriangleWinding) {
  // Two quads sharing the edge x = 10: one wound each way.
  const std::vector<Vec3> v{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {20, 0, 0}, {20, 0, 10}};
  const std::vector<int> idx{0, 1, 2, 0, 2, 3, 1, 5, 4, 1, 2, 5};
  NavMesh mesh;
  ASSERT_TRUE(mesh.build(v, idx)) << mesh.lastError();
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.findPath({2, 0, 5}, {18, 0, 5}, corners));
  EXPECT_NEAR(NavMesh::pathLength(corners), 16, 0.5f);
}

TEST(NavMesh, RoadGridRoutesAcrossTilesAlongRoads) {
  // Roads 10 m wide every 100 m over 400 x 400 m, small tiles so a route crosses many.
  NavGeometry g;
  for (int i = 0; i <= 4; ++i) {
    const float c = static_cast<float>(i) * 100.0f;
    g.addBox({{200, -0.25f, c}, {205, 0.25f, 5}, {}});
    g.addBox({{c, -0.25f, 200}, {5, 0.25f, 205}, {}});
  }
  NavBuildSettings s;
  s.cellSize = 1.0f;
  s.tileSize = 32;
  NavMesh mesh;
  ASSERT_TRUE(mesh.build(g, s)) << mesh.lastError();
  EXPECT_GT(mesh.tileCount(), 50);
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.findPath({0, 0, 0}, {300, 0, 300}, corners));
  // A staircase along the roads (600 m less what cutting across road widths saves), never
  // across a block.
  EXPECT_GT(NavMesh::pathLength(corners), 540.0f);
  EXPECT_LT(NavMesh::pathLength(corners), 605.0f);
  EXPECT_FALSE(pathTouches(corners, [](Vec3 p) {
    auto offRoad = [](float w) { float m = std::fmod(w + 1000.0f, 100.0f); return m > 6 && m < 94; };
    return offRoad(p.x) && offRoad(p.z);
  }));
}

struct BadBuild {
  const char* name;
  std::function<void(NavGeometry&, NavBuildSettings&)> spoil;
  const char* expected;
};

class NavMeshBadInput : public ::testing::TestWithParam<BadBuild> {};

TEST_P(NavMeshBadInput, FailsWithOneLineAndKeepsOldMesh) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.build(floorWithWall())) << mesh.lastError();
  const int polys = mesh.polyCount();
  NavGeometry g = floorWithWall();
  NavBuildSettings s;
  GetParam().spoil(g, s);
  EXPECT_FALSE(mesh.build(g, s));
  EXPECT_NE(mesh.lastError().find(GetParam().expected), std::string::npos) << mesh.lastError();
  EXPECT_EQ(mesh.lastError().find('\n'), std::string::npos);
  EXPECT_TRUE(mesh.valid());
  EXPECT_EQ(mesh.polyCount(), polys);
  std::vector<Vec3> corners;
  EXPECT_TRUE(mesh.findPath({0, 0, -10}, {0, 0, 10}, corners));
}

const float kNan = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    NavMesh, NavMeshBadInput,
    ::testing::Values(
        BadBuild{"Empty", [](NavGeometry& g, NavBuildSettings&) { g.clear(); }, "no walkable geometry"},
        BadBuild{"IndexCount", [](NavGeometry& g, NavBuildSettings&) { g.indices.push_back(0); }, "not a multiple of 3"},
        BadBuild{"IndexRange", [](NavGeometry& g, NavBuildSettings&) { g.indices[4] = 99; }, "uses vertex 99"},
        BadBuild{"NegativeIndex", [](NavGeometry& g, NavBuildSettings&) { g.indices[0] = -1; }, "uses vertex -1"},
        BadBuild{"NanVertex", [](NavGeometry& g, NavBuildSettings&) { g.vertices[2].y = kNan; }, "not a finite number"},
        BadBuild{"NanObstacle", [](NavGeometry& g, NavBuildSettings&) { g.obstacles[0].center.x = kNan; }, "obstacle 0"},
        BadBuild{"CellSize", [](NavGeometry&, NavBuildSettings& s) { s.cellSize = 0; }, "cellSize"},
        BadBuild{"Slope", [](NavGeometry&, NavBuildSettings& s) { s.agentMaxSlope = 95; }, "agentMaxSlope"},
        BadBuild{"TileSize", [](NavGeometry&, NavBuildSettings& s) { s.tileSize = 4; }, "tileSize"},
        BadBuild{"OnlyWalls",
                 [](NavGeometry& g, NavBuildSettings&) {
                   g.clear();
                   g.addTriangles({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, {0, 1, 2});
                 },
                 "no walkable surface"},
        BadBuild{"AgentTooWide", [](NavGeometry&, NavBuildSettings& s) { s.agentRadius = 30; }, "no walkable area left"},
        BadBuild{"TooManyTiles",
                 [](NavGeometry& g, NavBuildSettings& s) {
                   g.addBox(floorBox({90000, 0, 90000}, 10, 10));
                   s.tileSize = 16;
                 },
                 "too many tiles"},
        // Far out, Recast's clipping overran a stack buffer and ended the process.
        BadBuild{"FarFromTheOrigin", [](NavGeometry& g, NavBuildSettings&) { g.addBox(floorBox({3e7f, 0, 0}, 150, 150)); }, "from the origin"},
        BadBuild{"FarObstacle", [](NavGeometry& g, NavBuildSettings&) { g.addObstacle({{0, 1, 0}, {2e5f, 1, 1}, {}}); }, "obstacle 1 reaches"},
        // A strip 198 km long: few enough tiles for the tile ids, more cells than a build may voxelize.
        BadBuild{"AreaTooLarge", [](NavGeometry& g, NavBuildSettings&) { g.addBox(floorBox({}, 99000, 1)); }, "too many tiles"}),
    [](const ::testing::TestParamInfo<BadBuild>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cc
