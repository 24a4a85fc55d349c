// The world's ground: terrain, roads with their navigation surfaces, the trailer yard, water,
// ramps, fall volumes and the quarry's cliff edge; then the scenery.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
constexpr Color kMeadow{0.50f, 0.66f, 0.30f, 1};
constexpr Color kHighRock{0.50f, 0.52f, 0.42f, 1};



// Height of the road surface over the flat ground under it.
constexpr float kRoadLift = 0.05f;

// The road surface as one mesh in which no two pieces overlap: where roads meet, the strips stop
// short of the crossing and a flat plate fills it. Overlapping strips would fight over the same
// depth and flicker, markings and all.
Mesh roadSurface(const WorldLayout& w) {
  const float hw = w.roadWidth * 0.5f;
  std::map<std::string, std::vector<Vec3>> out;  // directions leaving each node
  std::map<std::string, int> roadsAt;
  for (const WorldRoad& r : w.roads()) {
    std::set<std::string> seen(r.nodes.begin(), r.nodes.end());
    for (const auto& n : seen) ++roadsAt[n];
    const std::size_t n = r.nodes.size(), edges = r.loop ? n : n - 1;
    for (std::size_t k = 0; k < edges; ++k) {
      const std::string &a = r.nodes[k], &b = r.nodes[(k + 1) % n];
      const Vec3 d = (w.node(b) - w.node(a)).normalized();
      out[a].push_back(d);
      out[b].push_back(d * -1.0f);
    }
  }
  auto angleOf = [](Vec3 d) { return std::atan2(d.x, d.z); };
  std::map<std::string, float> pullback;  // junctions: how far short of the node the strips stop
  for (auto& [name, dirs] : out) {
    if (dirs.size() < 3 && !(roadsAt[name] >= 2 && dirs.size() >= 2)) continue;
    std::sort(dirs.begin(), dirs.end(), [&](Vec3 a, Vec3 b) { return angleOf(a) < angleOf(b); });
    float gap = 2 * kPi;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
      float g = angleOf(dirs[(i + 1) % dirs.size()]) - angleOf(dirs[i]);
      if (g <= 0) g += 2 * kPi;
      gap = std::min(gap, g);
    }
    // Two strips at an angle clear each other this far out.
    pullback[name] = std::clamp(hw / std::tan(std::max(gap, 0.2f) * 0.5f), hw, 4 * hw);
  }

  Mesh mesh;
  for (const WorldRoad& r : w.roads()) {
    // Cut the road into pieces from junction to junction (a loop starts at one of them).
    std::vector<std::string> nodes = r.nodes;
    if (r.loop) {
      auto first = std::find_if(nodes.begin(), nodes.end(), [&](const std::string& n) { return pullback.count(n) != 0; });
      if (first == nodes.end()) {
        std::vector<Vec3> pts;
        for (const auto& n : nodes) pts.push_back(w.node(n) + Vec3{0, kRoadLift, 0});
        mesh.append(MeshBuilder::roadStrip(pts, w.roadWidth, 12, true));
        continue;
      }
      std::rotate(nodes.begin(), first, nodes.end());
      nodes.push_back(nodes.front());
    }
    std::vector<std::string> piece;
    auto flush = [&] {
      if (piece.size() < 2) return;
      std::vector<Vec3> pts;
      for (const auto& n : piece) pts.push_back(w.node(n) + Vec3{0, kRoadLift, 0});
      auto shorten = [&](Vec3& end, Vec3 toward, const std::string& node) {
        auto it = pullback.find(node);
        if (it == pullback.end()) return;
        const float len = distance(end, toward);
        end = lerp(end, toward, std::min(it->second, len * 0.45f) / std::max(len, 1e-3f));
      };
      shorten(pts.front(), pts[1], piece.front());
      shorten(pts.back(), pts[pts.size() - 2], piece.back());
      mesh.append(MeshBuilder::roadStrip(pts, w.roadWidth, 12, false));
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      piece.push_back(nodes[i]);
      if (i > 0 && pullback.count(nodes[i])) {
        flush();
        piece = {nodes[i]};
      }
    }
    flush();
  }

  // The plates: a fan round each junction through the corners of the strip ends.
  for (const auto& [name, d] : pullback) {
    const Vec3 c = w.node(name) + Vec3{0, kRoadLift, 0};
    std::vector<Vec3> corners;
    for (const Vec3& dir : out[name]) {
      const Vec3 right{dir.z, 0, -dir.x}, end = c + dir * d;
      corners.push_back(end + right * hw);
      corners.push_back(end - right * hw);
    }
    std::sort(corners.begin(), corners.end(), [&](Vec3 a, Vec3 b) { return angleOf(a - c) < angleOf(b - c); });
    // Wide open sides (the outside of a corner) are closed with points round the node, so the
    // fan covers the whole crossing.
    // Neighbouring strips share corners: once each.
    std::vector<Vec3> unique;
    for (const Vec3& p : corners) {
      if (unique.empty() || distance(unique.back(), p) > 0.01f) unique.push_back(p);
    }
    if (unique.size() > 1 && distance(unique.back(), unique.front()) < 0.01f) unique.pop_back();
    corners = unique;
    std::vector<Vec3> ringPts;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      ringPts.push_back(corners[i]);
      const float a = angleOf(corners[i] - c);
      float gap = angleOf(corners[(i + 1) % corners.size()] - c) - a;
      if (gap <= 0) gap += 2 * kPi;
      const int extra = static_cast<int>(gap / (0.55f * kPi));
      for (int k = 1; k <= extra; ++k) {
        const float t = a + gap * static_cast<float>(k) / static_cast<float>(extra + 1);
        ringPts.push_back(c + Vec3{std::sin(t), 0, std::cos(t)} * std::sqrt(d * d + hw * hw));
      }
    }
    corners = ringPts;
    Mesh plate;
    const float reach = std::sqrt(d * d + hw * hw);
    auto vertex = [&](Vec3 p) {
      plate.positions.push_back(p);
      plate.normals.push_back({0, 1, 0});
      // Plain asphalt between the edge line and the centre line of the road texture.
      plate.uvs.push_back({0.28f + 0.12f * (p.x - c.x) / reach, (p.z - c.z) / 12});
      return static_cast<std::uint32_t>(plate.positions.size() - 1);
    };
    const std::uint32_t centre = vertex(c);
    std::vector<std::uint32_t> ring;
    for (const Vec3& p : corners) ring.push_back(vertex(p));
    for (std::size_t i = 0; i < ring.size(); ++i) {
      std::uint32_t a = ring[i], b = ring[(i + 1) % ring.size()];
      // Facing up (seen from above the triangle is front-facing), so its upward normal is lit.
      if (cross(plate.positions[a] - c, plate.positions[b] - c).y < 0) std::swap(a, b);
      plate.indices.insert(plate.indices.end(), {centre, a, b});
    }
    mesh.append(plate);
  }
  return mesh;
}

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
      // Meadow patches (a slow ripple of shade) and higher ground fading to rock break the
      // flat green.
      const Vec3 p = mesh->positions[i];
      const float patch = 0.5f + 0.5f * std::sin(p.x * 0.021f) * std::sin(p.z * 0.017f + 0.8f);
      Color c = y < -4 ? kRock : y < -0.3f ? kShore : lerp(kGrass, kMeadow, patch);
      if (y > 6) c = lerp(kHill, kHighRock, std::clamp((y - 20) / 25, 0.0f, 1.0f));
      mesh->colors[i] = c;
    }
    Object& terrain = parts::place(holding, "Terrain", &root, {});
    terrain.setTag("Terrain");
    terrain.addComponent<MeshRenderer>().setCustomMesh(mesh);
    terrain.addComponent<MeshCollider>().setMesh(parts::triangles(*mesh));
  }

  // The world's edge: walls along the fence line that keep every vehicle on the map, tall
  // enough for the hills they stand on.
  {
    Object& edge = parts::place(holding, "WorldEdge", &root, {});
    const float h = w.fenceLine();
    const Vec3 at[4] = {{h, 0, 0}, {-h, 0, 0}, {0, 0, h}, {0, 0, -h}};
    for (int i = 0; i < 4; ++i) {
      Object& wall = parts::place(holding, "Wall" + std::to_string(i), &edge, at[i]);
      auto& c = wall.addComponent<BoxCollider>();
      c.size = i < 2 ? Vec3{4, 240, w.size} : Vec3{w.size, 240, 4};
      c.center = {0, 60, 0};
    }
  }

  // Roads: drawn as one merged strip mesh; driven over as navigation boxes per segment.
  {
    Object& roads = parts::place(holding, "Roads", &root, {});
    auto mesh = std::make_shared<Mesh>(roadSurface(w));
    for (const WorldRoad& r : w.roads()) {
      std::vector<Vec3> pts = w.roadPoints(r);
      for (auto& p : pts) p.y = kRoadLift;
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

}  // namespace cc
