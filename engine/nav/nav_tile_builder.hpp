#pragma once
// Builds the Detour data of one tile of a tiled navigation mesh. Tiles are independent, so
// several builders may run on one shared, read-only input at the same time.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/nav/nav_build_settings.hpp"

namespace cc {

struct NavObstacleShape {
  std::vector<float> hull;  // convex footprint on the ground plane, x y z per corner
  float minY = 0, maxY = 0;
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
};

struct NavTileInput {
  NavBuildSettings settings;
  std::vector<float> vertices;        // x y z per vertex
  std::vector<int> triangles;         // three indices per triangle
  std::vector<unsigned char> areas;   // one area id per triangle
  std::vector<std::vector<int>> tileTriangles;  // triangle ids touching each tile, row-major
  std::vector<NavObstacleShape> obstacles;
  Vec3 boundsMin, boundsMax;
  int tilesX = 0, tilesZ = 0;
  int maxPolysPerTile = 0;
  float tileWorldSize() const { return static_cast<float>(settings.tileSize) * settings.cellSize; }
};

struct NavTileResult {
  unsigned char* data = nullptr;  // Detour tile data, owned by the receiver (dtFree)
  int size = 0;
  int polys = 0;
  std::string error;
};

class NavTileBuilder {
 public:
  explicit NavTileBuilder(const NavTileInput& input) : input_(input) {}
  // False with result.error set when Recast or Detour fails; an empty tile is a success
  // with no data.
  bool build(int tileX, int tileZ, NavTileResult& result) const;

 private:
  const NavTileInput& input_;
};

}  // namespace cc
