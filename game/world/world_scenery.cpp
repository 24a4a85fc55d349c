// The world's dressing: town buildings and street furniture, farms, trees and rocks in the
// country, and the fence along the edge. All of it is static art, merged by the renderer into a
// few meshes per area; buildings are solid.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/art/art_library.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/art/game_art.hpp"
#include "game/core/world_parts.hpp"
#include "game/world/world_builder.hpp"

namespace cc {

namespace {

// Deterministic scatter: the same world on every load, whatever the engine's seed.
using parts::hash01;

// Town building kinds (the barn stands in the country).
constexpr int kTownKinds[] = {0, 1, 7, 4, 3, 0, 1, 7, 2};
constexpr int kBarn = 5, kTownHall = 6;

class Dresser {
 public:
  Dresser(Scene& s, const WorldLayout& w) : s_(s), w_(w) { registerGameArt(lib_); }

  Object& put(Object& parent, const std::string& name, const std::string& art, Vec3 at, float heading) {
    Object& o = parts::place(s_, name, &parent, at, heading);
    parts::art(o, art);
    return o;
  }

  // A building with a box collider of its model's size, so trucks (and cameras) stop at walls.
  void building(Object& parent, int kind, Vec3 at, float heading) {
    const std::string art = "building:" + std::to_string(kind);
    Object& o = put(parent, "Building" + std::to_string(buildings_++), art, at, heading);
    const Bounds b = bounds(art);
    auto& c = o.addComponent<BoxCollider>();
    c.size = b.size();
    c.center = b.center();
  }

  // Clear of every road by `margin` metres beyond its edge, and of water, the quarry and the yard.
  bool free(float x, float z, float margin) const {
    if (w_.distanceToRoad(x, z) < w_.roadWidth * 0.5f + margin) return false;
    for (const auto& b : w_.water) {
      if (std::fabs(x - b.center.x) < b.size.x * 0.5f + 20 && std::fabs(z - b.center.y) < b.size.z * 0.5f + 20) return false;
    }
    for (const auto& p : w_.pits) {
      if ((Vec2{x, z} - p.center).length() < p.radius + 15) return false;
    }
    const WorldBox& y = w_.yard;
    if (std::fabs(x - y.center.x) < y.size.x * 0.5f + 10 && std::fabs(z - y.center.y) < y.size.z * 0.5f + 10) return false;
    for (const auto& r : w_.ramps) {
      if ((Vec2{x, z} - r.center).length() < 60) return false;
    }
    return std::max(std::fabs(x), std::fabs(z)) < w_.fenceLine() - 8;
  }

  float ground(float x, float z) const { return w_.terrainHeight(x, z); }

 private:
  Bounds bounds(const std::string& art) {
    auto it = bounds_.find(art);
    if (it != bounds_.end()) return it->second;
    ArtModel m;
    lib_.build(art, m);
    return bounds_[art] = m.bounds();
  }

  Scene& s_;
  const WorldLayout& w_;
  ArtLibrary lib_;
  std::map<std::string, Bounds> bounds_;
  int buildings_ = 0;
};

bool isTownNode(const std::string& name) { return name.size() == 3 && name[0] == 'T' && name[1] >= '0' && name[1] <= '9'; }

}  // namespace

void WorldBuilder::buildScenery(Scene& holding, Object& root) {
  const WorldLayout& w = layout_;
  Dresser d(holding, w);
  Object& scenery = parts::place(holding, "Scenery", &root, {});
  Object& buildings = parts::place(holding, "Buildings", &scenery, {});
  Object& street = parts::place(holding, "Street", &scenery, {});
  Object& trees = parts::place(holding, "Trees", &scenery, {});
  Object& rocks = parts::place(holding, "Rocks", &scenery, {});
  Object& fence = parts::place(holding, "Fence", &scenery, {});
  const float kerb = w.roadWidth * 0.5f;

  // Town blocks: two buildings facing the street below, one facing the street above; the
  // middle block holds the town hall.
  int n = 0;
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const auto& [name, p] : w.nodes()) {
    if (!isTownNode(name)) continue;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    if (!w.hasNode(std::string{'T', static_cast<char>(name[1] + 1), name[2]}) ||
        !w.hasNode(std::string{'T', name[1], static_cast<char>(name[2] + 1)})) {
      continue;  // the last row and column close the grid: no block beyond them
    }
    const bool centre = name == "T22";
    const auto kind = [&](int k) { return kTownKinds[static_cast<std::size_t>(n * 3 + k) % std::size(kTownKinds)]; };
    if (centre) {
      d.building(buildings, kTownHall, {p.x + 40, 0, p.y + 20}, 180);
    } else {
      d.building(buildings, kind(0), {p.x + 22, 0, p.y + 16}, 180);
      d.building(buildings, kind(1), {p.x + 58, 0, p.y + 16}, 180);
    }
    d.building(buildings, kind(2), {p.x + 40 + (hash01(n, 3) - 0.5f) * 16, 0, p.y + 64}, 0);
    // A tree or two on the open sides of the block.
    for (int k = 0; k < 2; ++k) {
      const Vec3 at{p.x + 14 + 52 * static_cast<float>(k), 0, p.y + 40 + (hash01(n, k + 7) - 0.5f) * 10};
      d.put(trees, "Tree" + std::to_string(n) + "_" + std::to_string(k), "tree:1", at, 360 * hash01(n, k));
    }
    ++n;
  }

  // Street furniture along the town's streets and its spokes: lamps on alternate sides, a
  // bench and a bin at every other lamp, bus stops on the spokes.
  int f = 0;
  for (const WorldRoad& r : w.roads()) {
    const bool town = r.kind == "town";
    const auto pts = w.roadPoints(r);
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
      const Vec3 a = pts[k], b = pts[k + 1];
      const float len = distance(a, b);
      const Vec3 dir = (b - a).normalized(), right{dir.z, 0, -dir.x};
      const float heading = parts::heading(a, b);
      if (town) {
        for (float along = 20; along < len - 10; along += 40) {
          const float side = (f % 2) ? 1.0f : -1.0f;
          const Vec3 at = a + dir * along + right * side * (kerb + 1.5f);
          // The lamp's arm reaches over the road.
          d.put(street, "Lamp" + std::to_string(f), "street_lamp", at, heading + (side > 0 ? -90.0f : 90.0f));
          if (f % 2 == 0) {
            const Vec3 seat = a + dir * (along + 6) + right * side * (kerb + 2.5f);
            d.put(street, "Bench" + std::to_string(f), "bench", seat, heading + (side > 0 ? -90.0f : 90.0f));
            d.put(street, "Bin" + std::to_string(f), "bin", seat + dir * 1.8f, 0);
          }
          ++f;
        }
      }
      if (r.name.find("Spoke") != std::string::npos || (r.kind == "ring" && k % 3 == 1)) {
        const Vec3 at = a + dir * (len * 0.5f) + right * (kerb + 2.0f);
        d.put(street, "BusStop" + std::to_string(f++), "bus_stop", at, heading - 90);
      }
    }
  }

  // Farms by the country roads: a barn back from the road with a few trees round it.
  int farm = 0;
  for (const WorldRoad& r : w.roads()) {
    if (r.kind != "country") continue;
    const auto pts = w.roadPoints(r);
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
      const Vec3 a = pts[k], b = pts[k + 1];
      if (distance(a, b) < 150 || hash01(farm + 40, static_cast<int>(k)) < 0.35f) continue;
      const Vec3 dir = (b - a).normalized();
      const float side = hash01(farm, 9) < 0.5f ? 1.0f : -1.0f;
      const Vec3 right = Vec3{dir.z, 0, -dir.x} * side;
      const Vec3 at = lerp(a, b, 0.5f) + right * (kerb + 30);
      if (!d.free(at.x, at.z, 22)) continue;
      d.building(buildings, kBarn, {at.x, d.ground(at.x, at.z), at.z}, parts::heading(at, at - right));
      for (int t = 0; t < 3; ++t) {
        const Vec3 tp = at + dir * (14.0f + 6.0f * static_cast<float>(t)) * (t % 2 ? -1.0f : 1.0f) + right * 10.0f;
        if (d.free(tp.x, tp.z, 6)) d.put(trees, "FarmTree" + std::to_string(farm * 3 + t), "tree:" + std::to_string(t % 2), {tp.x, d.ground(tp.x, tp.z), tp.z}, 97.0f * static_cast<float>(t));
      }
      ++farm;
    }
  }

  // Trees over the country in loose groves, kept off the roads, water, quarry and town; rocks
  // on the higher ground.
  int t = 0, rock = 0;
  const float half = w.fenceLine() - 10;
  for (int i = 0; i < 1400 && t < 330; ++i) {
    const float x = -half + 2 * half * hash01(i, 11), z = -half + 2 * half * hash01(i, 23);
    if (x > lo.x - 70 && x < hi.x + 70 && z > lo.y - 70 && z < hi.y + 70) continue;  // the town
    // Groves: fewer trees where a slow ripple runs low.
    if (std::sin(x * 0.009f + 0.5f) * std::cos(z * 0.011f) < -0.25f) continue;
    if (!d.free(x, z, 10)) continue;
    const float y = d.ground(x, z);
    if (y > 14 && rock < 60) {
      d.put(rocks, "Rock" + std::to_string(rock), "rock:" + std::to_string(rock % 2), {x, y - 0.3f, z}, 360 * hash01(i, 5));
      ++rock;
      continue;
    }
    d.put(trees, "Tree" + std::to_string(t), "tree:" + std::to_string(t % 3), {x, y, z}, 360 * hash01(i, 5));
    ++t;
  }

  // The fence along the edge: a span every 10 m, following the hills; none over water.
  constexpr float kSpan = 10;
  const float line = w.fenceLine();
  int spans = 0;
  for (int sideIdx = 0; sideIdx < 4; ++sideIdx) {
    for (float u = -line; u < line - 0.1f; u += kSpan) {
      // Corners first, then along the side: north, east, south, west.
      Vec3 a, b;
      switch (sideIdx) {
        case 0: a = {u, 0, line}, b = {u + kSpan, 0, line}; break;
        case 1: a = {line, 0, -u}, b = {line, 0, -u - kSpan}; break;
        case 2: a = {-u, 0, -line}, b = {-u - kSpan, 0, -line}; break;
        default: a = {-line, 0, u}, b = {-line, 0, u + kSpan}; break;
      }
      a.y = d.ground(a.x, a.z);
      b.y = d.ground(b.x, b.z);
      if (a.y < -0.3f || b.y < -0.3f) continue;
      Object& o = parts::place(holding, "Fence" + std::to_string(spans++), &fence, a);
      const float pitch = -std::atan2(b.y - a.y, kSpan) * kRad2Deg;
      o.transform().setLocalEulerAngles({pitch, parts::heading(a, b), 0});
      parts::art(o, "fence");
    }
  }
}

}  // namespace cc
