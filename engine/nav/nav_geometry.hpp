#pragma once
// Input of a navigation mesh build: walkable triangles plus boxes carved out of the result.
#include <vector>

#include "engine/core/math.hpp"

namespace cc {

// An oriented box: centre, half size along its own axes, rotation.
struct NavBox {
  Vec3 center;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};
  Quat rotation;

  // The eight corners in world space.
  std::vector<Vec3> corners() const;
};

struct NavGeometry {
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle; either winding is accepted
  std::vector<NavBox> obstacles;

  // Adds a solid walkable box (a road strip, a ground slab). Its top is the walking surface;
  // the sides keep agents off its edges when it stands above other ground.
  void addBox(const NavBox& box);
  // Appends a triangle list; indices are relative to the given vertices.
  void addTriangles(const std::vector<Vec3>& verts, const std::vector<int>& tris);
  void addObstacle(const NavBox& box) { obstacles.push_back(box); }
  bool empty() const { return indices.empty(); }
  void clear();
};

}  // namespace cc
