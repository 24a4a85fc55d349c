#pragma once
// The career world as compact tables (assets/levels/world.json): named road nodes, the roads
// through them, the town grid, water, pits, ramps, fall volumes, the trailer yard, hills and the
// traffic bands. Answers shortest routes over the road graph and the terrain height anywhere.
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

struct WorldRoad {
  std::string name, kind;  // kind: town, ring or country
  std::vector<std::string> nodes;
  bool loop = false;
};

struct WorldBox {
  std::string name;
  Vec2 center;     // x, z
  Vec3 size;       // x, y, z (water and pits use x and z)
  float y = 0;     // centre height (fall volumes), depth (water and pits)
  float radius = 0;
  float heading = 0, length = 0, height = 0;  // ramps
};

struct TrafficBandSpec {
  int band = 0;
  std::vector<std::string> roads;  // road names; "Town" means every town-grid street
  int cars = 0;
};

class WorldLayout {
 public:
  // Reads the tables; an error text names the bad key ("nodes.R1: ...").
  std::string load(const Json& doc);

  bool hasNode(const std::string& name) const { return nodes_.count(name) != 0; }
  Vec3 node(const std::string& name) const;  // on the ground (y 0)
  const std::map<std::string, Vec2>& nodes() const { return nodes_; }
  // Every road, the town grid's rows and columns included (named "Town_Row<r>", "Town_Col<c>").
  const std::vector<WorldRoad>& roads() const { return roads_; }
  const WorldRoad* road(const std::string& name) const;
  // Shortest node chain from a to b over the roads (both included); empty when unconnected.
  std::vector<std::string> route(const std::string& a, const std::string& b) const;
  float routeLength(const std::vector<std::string>& chain) const;
  // Points of a road as a polyline (the first point repeated at the end for loops).
  std::vector<Vec3> roadPoints(const WorldRoad& r) const;
  // Ground height: flat 0 along roads, basins under water, the quarry pit, hills further out.
  float terrainHeight(float x, float z) const;
  // Distance in the ground plane to the nearest road centre line.
  float distanceToRoad(float x, float z) const;
  // The nearest point on a road centre line and the ends of its segment; false with no roads.
  bool nearestRoad(float x, float z, Vec3& point, Vec3& from, Vec3& to) const;

  float size = 1800;
  float roadWidth = 10;
  float edgeHillHeight = 0, edgeHillWidth = 200;  // the hills that rise toward the map's edge
  // Where the fence (and the walls behind it) stand: this far out from the centre on each axis.
  float fenceLine() const { return size * 0.5f - 40; }
  std::vector<WorldBox> water, pits, ramps, falls, hills;
  WorldBox yard, depot;
  std::vector<TrafficBandSpec> trafficBands;

 private:
  void addEdge(const std::string& a, const std::string& b);
  std::map<std::string, Vec2> nodes_;
  std::vector<WorldRoad> roads_;
  std::map<std::string, std::vector<std::pair<std::string, float>>> edges_;
  std::vector<std::pair<Vec2, Vec2>> segments_;
};

}  // namespace cc
