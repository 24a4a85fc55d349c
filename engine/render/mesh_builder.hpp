#pragma once
// Builders of the low-poly primitive meshes used by the renderer, the art models and physics.
// Every mesh is centred on the origin unless said otherwise, y up, with normals and uvs.
#include <vector>
#include "engine/render/mesh.hpp"

namespace cc {

struct HeightGridDesc {
  int cellsX = 1, cellsZ = 1;    // quads along x and z
  float cellSize = 1;            // metres per cell
  Vec3 origin{0, 0, 0};          // corner of the grid (x min, z min)
  std::vector<float> heights;    // (cellsX + 1) * (cellsZ + 1), row by row along x; empty = flat
  bool flat = true;              // faceted normals (own vertices per triangle)
};

class MeshBuilder {
 public:
  static Mesh box(Vec3 size);
  // Box whose top face is topSize (x, z) and shifted forward by topShiftZ: cabs, hoods, roofs.
  // A top size of 0 on one axis makes a prism (a gable roof or a wedge).
  static Mesh taperedBox(Vec2 bottomSize, Vec2 topSize, float height, float topShiftZ = 0);
  // Vertical cylinder of the given height; smooth sides share normals, caps are flat.
  static Mesh cylinder(float radius, float height, int segments = 12, bool capped = true, bool smooth = true);
  // Cylinder with different radii at bottom and top (a cone when top is 0).
  static Mesh frustum(float radiusBottom, float radiusTop, float height, int segments = 12,
                      bool capped = true, bool smooth = true);
  static Mesh sphere(float radius, int segments = 12, int rings = 8);
  // Vertical capsule of total height (at least 2 * radius).
  static Mesh capsule(float radius, float height, int segments = 12, int rings = 4);
  // Horizontal plane facing up, width along x, depth along z.
  static Mesh plane(float width, float depth, int segmentsX = 1, int segmentsZ = 1);
  // Strip of the given width following the polyline in the xz plane (heights taken from the
  // points); u across the strip 0..1, v = distance along / uvMetresPerRepeat.
  static Mesh roadStrip(const std::vector<Vec3>& points, float width, float uvMetresPerRepeat = 10,
                        bool closed = false);
  static Mesh heightGrid(const HeightGridDesc& desc);
};

}  // namespace cc
