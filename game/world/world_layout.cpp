/*
 * Turns the world table into a road graph and answers route, distance and ground-height questions
 * about it. Loading fills the node map first, then the roads that refer to it, then the edges and
 * segments derived from those roads. Route searches walk the edges, while distance queries scan
 * the segments, and the terrain height uses that distance to flatten the land near roads. Until a
 * load succeeds the graph is empty, so the queries fall back to their no-road results.
 */
#include "game/world/world_layout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "game/core/table_reader.hpp"

namespace cc {

namespace {

// Projects p onto the line through a and b and clamps t, so a point past an end measures to that
// end. With a (0,0), b (10,0) and p (13,4), t is 1.3, clamped to 1, and the distance is 5. A
// zero-length segment uses t 0, the point a.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).length();
}

// Eased step from 0 to 1 with level ends; smooth(0, 25, 12.5) is 0.5. The edges must differ,
// because their gap is the divisor.
float smooth(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// One reader serves all box kinds, so absent keys just leave zeros or an empty name. The at
// argument is the key path used in error texts.
WorldBox readBox(const Json& j, const std::string& at) {
  using namespace table;
  WorldBox b;
  b.name = j.contains("name") ? text(j["name"], at + ".name") : "";
  if (j.contains("center")) b.center = vec2(j["center"], at + ".center");
  // Read after "center", so "at" wins when a box has both.
  if (j.contains("at")) b.center = vec2(j["at"], at + ".at");
  if (j.contains("size")) {
    const Json& s = j["size"];
    // Two numbers are a ground footprint: [40, 30] becomes x 40, y 0, z 30.
    if (s.is_array() && s.size() == 2) {
      Vec2 v = vec2(s, at + ".size");
      b.size = {v.x, 0, v.y};
    } else {
      b.size = vec3(s, at + ".size");
    }
  }
  // "depth" is only the fallback for "y"; both end up in the same field.
  b.y = number(j, "y", at, number(j, "depth", at, 0));
  b.radius = number(j, "radius", at, 0);
  b.heading = number(j, "heading", at, 0);
  b.length = number(j, "length", at, 0);
  b.height = number(j, "height", at, 0);
  return b;
}

std::vector<WorldBox> readBoxes(const Json& doc, const char* key) {
  std::vector<WorldBox> out;
  if (!doc.contains(key)) return out;
  const Json& a = table::array(doc[key], key);
  for (std::size_t i = 0; i < a.size(); ++i) out.push_back(readBox(a[i], std::string(key) + "[" + std::to_string(i) + "]"));
  return out;
}

}  // namespace

// Each car is a driven body: past this many the frame rate is gone.
constexpr int kMaxBandCars = 64;

// Everything is read into a separate layout, so a table error halfway through never leaves this
// one partly filled.
std::string WorldLayout::load(const Json& doc) {
  using namespace table;
  WorldLayout fresh;
  try {
    if (!doc.is_object()) fail("world", "expected an object");
    fresh.size = number(doc, "size", "", 1800);
    fresh.roadWidth = number(doc, "roadWidth", "", 10);
    fresh.edgeHillHeight = number(doc, "edgeHillHeight", "", 0);
    fresh.edgeHillWidth = number(doc, "edgeHillWidth", "", 200);
    // terrainHeight raises the edge hills from half - width to half - 20. A width of at least 40
    // keeps that climb 20 m long or more, and the upper limit keeps its start from passing the
    // map's centre.
    if (fresh.edgeHillWidth < 40 || fresh.edgeHillWidth > fresh.size * 0.5f) fail("edgeHillWidth", "expected 40 m up to half the map's size");
    if (fresh.edgeHillHeight < 0 || fresh.edgeHillHeight > 200) fail("edgeHillHeight", "expected 0 to 200 m");
    const Json& nodes = need(doc, "nodes", "");
    if (!nodes.is_object()) fail("nodes", "expected an object of [x, z] points");
    for (auto it = nodes.begin(); it != nodes.end(); ++it) fresh.nodes_[it.key()] = vec2(it.value(), "nodes." + it.key());

    if (doc.contains("grid")) {
      const Json& g = doc["grid"];
      std::string prefix = text(need(g, "prefix", "grid"), "grid.prefix");
      Vec2 origin = vec2(need(g, "origin", "grid"), "grid.origin");
      float step = number(need(g, "step", "grid"), "grid.step");
      Vec2 count = vec2(need(g, "count", "grid"), "grid.count");
      const int cols = static_cast<int>(count.x), rows = static_cast<int>(count.y);
      // Node names join column and row without a separator, so each index must stay one digit:
      // with larger grids, column 1 row 11 and column 11 row 1 would both end in 111.
      if (cols < 2 || rows < 2 || cols > 9 || rows > 9 || step <= 0) fail("grid", "expected 2 to 9 columns and rows and a positive step");
      auto name = [&](int c, int r) { return prefix + std::to_string(c) + std::to_string(r); };
      for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) fresh.nodes_[name(c, r)] = {origin.x + step * c, origin.y + step * r};
      }
      for (int r = 0; r < rows; ++r) {
        WorldRoad road{"Town_Row" + std::to_string(r), "town", {}, false};
        for (int c = 0; c < cols; ++c) road.nodes.push_back(name(c, r));
        fresh.roads_.push_back(road);
      }
      for (int c = 0; c < cols; ++c) {
        WorldRoad road{"Town_Col" + std::to_string(c), "town", {}, false};
        for (int r = 0; r < rows; ++r) road.nodes.push_back(name(c, r));
        fresh.roads_.push_back(road);
      }
    }

    const Json& roads = array(need(doc, "roads", ""), "roads");
    for (std::size_t i = 0; i < roads.size(); ++i) {
      const std::string at = "roads[" + std::to_string(i) + "]";
      WorldRoad r;
      r.name = text(need(roads[i], "name", at), at + ".name");
      r.kind = roads[i].contains("kind") ? text(roads[i]["kind"], at + ".kind") : "country";
      if (r.kind != "town" && r.kind != "ring" && r.kind != "country") fail(at + ".kind", "expected town, ring or country");
      r.nodes = texts(need(roads[i], "nodes", at), at + ".nodes");
      if (roads[i].contains("loop") && !roads[i]["loop"].is_boolean()) fail(at + ".loop", "expected true or false");
      r.loop = roads[i].value("loop", false);
      if (r.nodes.size() < 2) fail(at + ".nodes", "a road needs two nodes or more");
      for (std::size_t k = 0; k < r.nodes.size(); ++k) {
        // addEdge looks names up with at(), which throws on an unknown one, so names are checked
        // here, where the error can give the key.
        if (!fresh.hasNode(r.nodes[k])) fail(at + ".nodes[" + std::to_string(k) + "]", "unknown road node \"" + r.nodes[k] + "\"");
      }
      fresh.roads_.push_back(r);
    }
    // Runs after both grid streets and listed roads are in, so they join into one graph wherever
    // they share a node name.
    for (const auto& r : fresh.roads_) {
      for (std::size_t k = 0; k + 1 < r.nodes.size(); ++k) fresh.addEdge(r.nodes[k], r.nodes[k + 1]);
      if (r.loop) fresh.addEdge(r.nodes.back(), r.nodes.front());
    }

    fresh.water = readBoxes(doc, "water");
    fresh.pits = readBoxes(doc, "pits");
    fresh.ramps = readBoxes(doc, "ramps");
    fresh.falls = readBoxes(doc, "falls");
    fresh.hills = readBoxes(doc, "hills");
    // Without this key the yard keeps an empty name, which buildGeometry takes as no pad to build.
    if (doc.contains("yard")) fresh.yard = readBox(doc["yard"], "yard");
    if (doc.contains("depot")) fresh.depot = readBox(doc["depot"], "depot");
    if (doc.contains("trafficBands")) {
      const Json& bands = array(doc["trafficBands"], "trafficBands");
      for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::string at = "trafficBands[" + std::to_string(i) + "]";
        TrafficBandSpec b;
        b.band = integer(need(bands[i], "band", at), at + ".band", 0, 3);
        b.roads = texts(need(bands[i], "roads", at), at + ".roads");
        b.cars = bands[i].contains("cars") ? integer(bands[i]["cars"], at + ".cars", 0, kMaxBandCars) : 0;
        for (std::size_t k = 0; k < b.roads.size(); ++k) {
          // "Town" stands for a group of streets rather than one road, so it skips the lookup. The
          // other names need the roads loaded above.
          if (b.roads[k] != "Town" && !fresh.road(b.roads[k])) fail(at + ".roads[" + std::to_string(k) + "]", "unknown road \"" + b.roads[k] + "\"");
        }
        fresh.trafficBands.push_back(b);
      }
    }
  } catch (const TableError& e) {
    return e.what();
  }
  *this = std::move(fresh);
  return {};
}

// Stores the link in both directions for routing, but as a single segment for distance queries.
// Both names must already be in nodes_.
void WorldLayout::addEdge(const std::string& a, const std::string& b) {
  const float d = (nodes_.at(a) - nodes_.at(b)).length();
  edges_[a].push_back({b, d});
  edges_[b].push_back({a, d});
  segments_.push_back({nodes_.at(a), nodes_.at(b)});
}

// An unknown name gives the origin, which looks like a real position; use hasNode to tell them
// apart.
Vec3 WorldLayout::node(const std::string& name) const {
  auto it = nodes_.find(name);
  return it == nodes_.end() ? Vec3{} : Vec3{it->second.x, 0, it->second.y};
}

// The first match wins, and grid streets come before listed roads. The pointer is into roads_, so
// don't keep it across another load.
const WorldRoad* WorldLayout::road(const std::string& name) const {
  for (const auto& r : roads_) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

// Dijkstra's search with straight-line lengths as costs. Since no cost is negative, the distance
// of b is final once it is popped, and the search can stop there.
std::vector<std::string> WorldLayout::route(const std::string& a, const std::string& b) const {
  if (!hasNode(a) || !hasNode(b)) return {};
  if (a == b) return {a};
  std::map<std::string, float> dist;
  std::map<std::string, std::string> prev;
  using Item = std::pair<float, std::string>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  dist[a] = 0;
  open.push({0, a});
  while (!open.empty()) {
    auto [d, u] = open.top();
    open.pop();
    if (u == b) break;
    // Shorter finds are pushed again rather than updated in place. If a node was queued at 50 and
    // later at 30, the 30 is handled first and the 50 is dropped here.
    if (d > dist[u]) continue;
    auto it = edges_.find(u);
    if (it == edges_.end()) continue;
    for (const auto& [v, w] : it->second) {
      auto dv = dist.find(v);
      if (dv == dist.end() || d + w < dv->second) {
        dist[v] = d + w;
        prev[v] = u;
        open.push({d + w, v});
      }
    }
  }
  // The case a == b returned earlier, so a missing predecessor means b was not reached.
  if (!prev.count(b)) return {};
  std::vector<std::string> chain{b};
  while (chain.back() != a) chain.push_back(prev[chain.back()]);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

float WorldLayout::routeLength(const std::vector<std::string>& chain) const {
  float len = 0;
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) len += distance(node(chain[i]), node(chain[i + 1]));
  return len;
}

std::vector<Vec3> WorldLayout::roadPoints(const WorldRoad& r) const {
  std::vector<Vec3> pts;
  for (const auto& n : r.nodes) pts.push_back(node(n));
  if (r.loop && !pts.empty()) pts.push_back(pts.front());
  return pts;
}

// With no roads this returns the largest float, which terrainHeight treats as far from any road.
float WorldLayout::distanceToRoad(float x, float z) const {
  float best = std::numeric_limits<float>::max();
  for (const auto& [a, b] : segments_) best = std::min(best, segmentDistance({x, z}, a, b));
  return best;
}

// Leaves the three outputs untouched when it returns false. On a tie the earlier segment stays,
// and from and to follow the order of the road's nodes.
bool WorldLayout::nearestRoad(float x, float z, Vec3& point, Vec3& from, Vec3& to) const {
  float best = std::numeric_limits<float>::max();
  for (const auto& [a, b] : segments_) {
    const float d = segmentDistance({x, z}, a, b);
    if (d >= best) continue;
    best = d;
    const Vec2 ab = b - a, ap = Vec2{x, z} - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    point = {a.x + ab.x * t, 0, a.y + ab.y * t};
    from = {a.x, 0, a.y};
    to = {b.x, 0, b.y};
  }
  return best < std::numeric_limits<float>::max();
}

// The order matters: hills add up first, water and then pits pull that sum to their floors, and
// roads flatten the result last, so a road stays at 0 even across a basin.
float WorldLayout::terrainHeight(float x, float z) const {
  float h = 0;
  for (const auto& hill : hills) {
    const float d = (Vec2{x, z} - hill.center).length();
    h += hill.height * (1 - smooth(0, hill.radius, d));
  }
  // Rolling hills close the map in: they rise over the last stretch before its edge, higher
  // and lower along the way, so the end of the world is land the player sees.
  const float half = size * 0.5f;
  // Taking the larger axis makes the rise follow the square map border. The roll factor below
  // stays between 0.35 and 1.15.
  const float edge = std::max(std::fabs(x), std::fabs(z));
  const float roll = 0.75f + 0.25f * std::sin(x * 0.011f + 1.3f) * std::cos(z * 0.013f + 0.4f) + 0.15f * std::sin((x + z) * 0.031f);
  h += edgeHillHeight * roll * smooth(half - edgeHillWidth, half - 20, edge);
  for (const auto& w : water) {
    // Distance outside the water's rectangle: 0 inside, the basin's shore rises over 25 m.
    const float dx = std::max(0.0f, std::fabs(x - w.center.x) - w.size.x * 0.5f);
    const float dz = std::max(0.0f, std::fabs(z - w.center.y) - w.size.z * 0.5f);
    const float out = std::sqrt(dx * dx + dz * dz);
    // Blends toward a fixed floor instead of subtracting, so hills don't lift the basin. For depth
    // 6 and land at 0, the height is -6 inside, -3 at 12.5 m out and 0 from 25 m.
    h = lerp(h, -w.y, 1 - smooth(0, 25, out));
  }
  for (const auto& p : pits) {
    // A cliff: the floor drops over a few metres at the rim.
    const float d = (Vec2{x, z} - p.center).length();
    h = lerp(h, -p.y, 1 - smooth(p.radius - 4, p.radius, d));
  }
  // Roads run on flat ground, blending into the land over 20 m.
  const float road = distanceToRoad(x, z);
  // With a 10 m road the ground is flat up to 9 m from the centre line, half the land's height at
  // 19 m and all of it from 29 m.
  return lerp(0.0f, h, smooth(roadWidth * 0.5f + 4, roadWidth * 0.5f + 24, road));
}

}  // namespace cc
