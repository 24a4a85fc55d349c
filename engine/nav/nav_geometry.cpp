#include "engine/nav/nav_geometry.hpp"

namespace cc {

std::vector<Vec3> NavBox::corners() const {
  std::vector<Vec3> out;
  out.reserve(8);
  for (int i = 0; i < 8; ++i) {
    Vec3 local{(i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
               (i & 4) ? halfExtents.z : -halfExtents.z};
    out.push_back(center + rotation.rotate(local));
  }
  return out;
}

void NavGeometry::addBox(const NavBox& box) {
  const int base = static_cast<int>(vertices.size());
  for (const Vec3& c : box.corners()) vertices.push_back(c);
  // Corner bits: 1 = +x, 2 = +y, 4 = +z. Top face plus the four sides; the underside is never
  // walked on, and leaving it out keeps it from becoming floor under a raised slab.
  static constexpr int kFaces[5][4] = {
      {2, 6, 7, 3},  // top
      {0, 2, 3, 1},  // -z
      {4, 5, 7, 6},  // +z
      {0, 4, 6, 2},  // -x
      {1, 3, 7, 5},  // +x
  };
  for (const auto& f : kFaces) {
    indices.insert(indices.end(), {base + f[0], base + f[1], base + f[2]});
    indices.insert(indices.end(), {base + f[0], base + f[2], base + f[3]});
  }
}

void NavGeometry::addTriangles(const std::vector<Vec3>& verts, const std::vector<int>& tris) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), verts.begin(), verts.end());
  indices.reserve(indices.size() + tris.size());
  // Out-of-range indices stay out of range after the offset so the build still reports them.
  for (int i : tris) indices.push_back(i < 0 ? i : i + base);
}

void NavGeometry::clear() {
  vertices.clear();
  indices.clear();
  obstacles.clear();
}

}  // namespace cc
