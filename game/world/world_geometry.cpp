// The world's ground: terrain, roads with their navigation surfaces, the trailer yard, water,
// ramps, fall volumes and the quarry's cliff edge; then the scenery.
#include <cmath>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/component_maker.hpp"
#include "game/world/world_builder.hpp"
#include "game/core/world_parts.hpp"

namespace cc {

namespace {

constexpr float kTerrainCell = 20;
constexpr Color kGrass{0.42f, 0.64f, 0.30f, 1};
constexpr Color kHill{0.36f, 0.54f, 0.27f, 1};
constexpr Color kShore{0.76f, 0.70f, 0.50f, 1};
constexpr Color kRock{0.52f, 0.50f, 0.47f, 1};

}  // namespace

void WorldBuilder::buildGeometry(Scene& holding, Object& root, ComponentMaker& make) {
  const WorldLayout& w = layout_;

  // Terrain: one height grid, one draw and one static mesh collider.
  {
    HeightGridDesc g;
    g.cellsX = g.cellsZ = static_cast<int>(w.size / kTerrainCell);
    g.cellSize = kTerrainCell;
    g.origin = {-w.size * 0.5f, 0, -w.size * 0.5f};
    for (int z = 0; z <= g.cellsZ; ++z) {
      for (int x = 0; x <= g.cellsX; ++x) g.heights.push_back(w.terrainHeight(g.origin.x + x * kTerrainCell, g.origin.z + z * kTerrainCell));
    }
    auto mesh = std::make_shared<Mesh>(MeshBuilder::heightGrid(g));
    mesh->colors.resize(mesh->positions.size());
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
      const float y = mesh->positions[i].y;
      mesh->colors[i] = y < -4 ? kRock : y < -0.3f ? kShore : y > 6 ? kHill : kGrass;
    }
    Object& terrain = parts::place(holding, "Terrain", &root, {});
    terrain.setTag("Terrain");
    terrain.addComponent<MeshRenderer>().setCustomMesh(mesh);
    terrain.addComponent<MeshCollider>().setMesh(parts::triangles(*mesh));
  }

  // The world's edge: walls that keep every vehicle on the map.
  {
    Object& edge = parts::place(holding, "WorldEdge", &root, {});
    const float h = w.size * 0.5f;
    const Vec3 at[4] = {{h, 0, 0}, {-h, 0, 0}, {0, 0, h}, {0, 0, -h}};
    for (int i = 0; i < 4; ++i) {
      Object& wall = parts::place(holding, "Wall" + std::to_string(i), &edge, at[i]);
      auto& c = wall.addComponent<BoxCollider>();
      c.size = i < 2 ? Vec3{4, 80, w.size} : Vec3{w.size, 80, 4};
    }
  }

  // Roads: drawn as one merged strip mesh; driven over as navigation boxes per segment.
  {
    Object& roads = parts::place(holding, "Roads", &root, {});
    auto mesh = std::make_shared<Mesh>();
    int index = 0;
    for (const WorldRoad& r : w.roads()) {
      std::vector<Vec3> pts = w.roadPoints(r);
      const float lift = 0.03f + 0.004f * static_cast<float>(index++ % 4);  // no fighting where strips cross
      for (auto& p : pts) p.y = lift;
      if (r.loop) pts.pop_back();
      mesh->append(MeshBuilder::roadStrip(pts, w.roadWidth, 12, r.loop));
      if (r.loop) pts.push_back(pts.front());
      Object& road = parts::place(holding, r.name, &roads, {});
      for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        const Vec3 a = pts[k], b = pts[k + 1];
        Object& seg = parts::place(holding, "Seg" + std::to_string(k), &road, (a + b) * 0.5f - Vec3{0, a.y, 0}, parts::heading(a, b));
        auto& nav = seg.addComponent<NavSurface>();
        nav.size = {w.roadWidth + 2, 0.2f, distance(a, b) + w.roadWidth};
        nav.center = {0, -0.1f, 0};
      }
    }
    auto& r = roads.addComponent<MeshRenderer>();
    r.setCustomMesh(mesh);
    r.setTextureName("builtin:road");
  }

  // Trailer yard and depot: concrete pads the trucks can turn on.
  for (const WorldBox* pad : {&w.yard, &w.depot}) {
    if (pad->name.empty() || pad->size.x <= 0) continue;
    Object& o = parts::place(holding, pad->name, &root, {pad->center.x, 0.02f, pad->center.y});
    auto& mr = parts::shape(o, "plane", {pad->size.x, 1, pad->size.z}, Color(0.62f, 0.62f, 0.60f, 1));
    mr.setTextureName("builtin:concrete");
    mr.setTextureScale({pad->size.x / 8, pad->size.z / 8});
    auto& nav = o.addComponent<NavSurface>();
    nav.size = {pad->size.x, 0.2f, pad->size.z};
    nav.center = {0, -0.12f, 0};
  }

  // Water: the surface drawn over its basin, a trigger volume for the water hazard.
  {
    Object& water = parts::place(holding, "Water", &root, {});
    for (const WorldBox& b : w.water) {
      Object& o = parts::place(holding, b.name, &water, {b.center.x, -0.6f, b.center.y});
      o.setTag("Water");
      auto& mr = parts::shape(o, "plane", {b.size.x, 1, b.size.z}, Color(0.22f, 0.45f, 0.70f, 1));
      mr.setTextureName("builtin:water");
      mr.setTextureScale({b.size.x / 20, b.size.z / 20});
      // From the basin floor to 1.2 m above the shore line.
      auto& t = parts::trigger(o, {b.size.x, b.y + 1.2f, b.size.z});
      t.center.y = (1.2f - b.y) * 0.5f + 0.6f;
      make.add(o, "waterGameOver");
    }
  }

  // Ramps: a wedge the truck drives up and jumps from.
  {
    Object& ramps = parts::place(holding, "Ramps", &root, {});
    for (const WorldBox& b : w.ramps) {
      Object& o = parts::place(holding, b.name, &ramps, {b.center.x, 0, b.center.y}, b.heading);
      auto mesh = std::make_shared<Mesh>(MeshBuilder::taperedBox({w.roadWidth - 2, b.length}, {w.roadWidth - 2, 0}, b.height, b.length * 0.5f));
      mesh->transform(Mat4::trs({0, b.height * 0.5f, 0}, Quat{}, Vec3::one()));
      mesh->setColor(Color(0.85f, 0.55f, 0.15f, 1));
      o.addComponent<MeshRenderer>().setCustomMesh(mesh);
      o.addComponent<MeshCollider>().setMesh(parts::triangles(*mesh));
    }
  }

  // Fall volumes: the quarry floor and the ditches by the ramp right the truck.
  {
    Object& falls = parts::place(holding, "Falls", &root, {});
    for (const WorldBox& b : w.falls) {
      Object& o = parts::place(holding, b.name, &falls, {b.center.x, b.y, b.center.y});
      parts::trigger(o, b.size);
      make.add(o, "FallController");
    }
  }

  // The quarry's cliff edge: barriers round the rim on the road's side.
  {
    Object& cliff = parts::place(holding, "CliffEdge", &root, {});
    int n = 0;
    for (const WorldBox& p : w.pits) {
      for (int a = 200; a <= 340; a += 14) {
        const float r = (p.radius + 3), rad = static_cast<float>(a) * kDeg2Rad;
        const Vec3 at{p.center.x + r * std::sin(rad), 0, p.center.y + r * std::cos(rad)};
        Object& o = parts::place(holding, "Barrier" + std::to_string(n++), &cliff, at, static_cast<float>(a) + 90);
        parts::art(o, "barrier");
      }
    }
  }
}

void WorldBuilder::buildScenery(Scene& holding, Object& root) {
  const WorldLayout& w = layout_;
  Object& scenery = parts::place(holding, "Scenery", &root, {});
  Object& buildings = parts::place(holding, "Buildings", &scenery, {});
  Object& trees = parts::place(holding, "Trees", &scenery, {});
  // Town blocks: two buildings in each block between the streets, facing a street.
  int n = 0;
  for (const auto& [name, p] : w.nodes()) {
    if (name.size() != 3 || name[0] != 'T' || name[1] == '4' || name[2] == '4') continue;
    for (int k = 0; k < 2; ++k) {
      const float fx = 22 + 36 * static_cast<float>(k), fz = 26 + 28 * parts::hash01(n, k);
      const Vec3 at{p.x + fx, 0, p.y + fz};
      Object& o = parts::place(holding, "Building" + std::to_string(n), &buildings, at, k == 0 ? 180.0f : 0.0f);
      parts::art(o, "building:" + std::to_string((n + k) % 5));
      ++n;
    }
  }
  // Trees scattered over the country, kept off the roads, water and the quarry.
  int t = 0;
  const float half = w.size * 0.5f - 40;
  for (int i = 0; i < 900 && t < 260; ++i) {
    const float x = -half + 2 * half * parts::hash01(i, 11), z = -half + 2 * half * parts::hash01(i, 23);
    if (std::fabs(x) < 230 && std::fabs(z) < 230) continue;  // the town
    if (w.distanceToRoad(x, z) < w.roadWidth + 10) continue;
    bool wet = false;
    for (const auto& b : w.water) wet = wet || (std::fabs(x - b.center.x) < b.size.x * 0.5f + 20 && std::fabs(z - b.center.y) < b.size.z * 0.5f + 20);
    for (const auto& p : w.pits) wet = wet || (Vec2{x, z} - p.center).length() < p.radius + 15;
    if (wet || (std::fabs(x - w.yard.center.x) < w.yard.size.x * 0.5f + 10 && std::fabs(z - w.yard.center.y) < w.yard.size.z * 0.5f + 10)) continue;
    Object& o = parts::place(holding, "Tree" + std::to_string(t), &trees, {x, w.terrainHeight(x, z), z}, 360 * parts::hash01(i, 5));
    parts::art(o, "tree:" + std::to_string(t % 3));
    ++t;
  }
}

}  // namespace cc
