#pragma once
// Triangle mesh data shared by rendering and physics. Triangles list indices into the vertex
// arrays; the outward normal of triangle (a, b, c) is cross(b - a, c - a).
#include <cstdint>
#include <string>
#include <vector>
#include "engine/core/math.hpp"
#include "engine/render/mat4.hpp"

namespace cc {

// Per-vertex glow groups: the shader lights these without the sun; blink groups alternate.
enum class Glow : std::uint8_t { None = 0, Always = 1, BlinkA = 2, BlinkB = 3 };

struct Bounds {
  Vec3 min{0, 0, 0}, max{0, 0, 0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  float radius() const { return size().length() * 0.5f; }
};

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;          // one per vertex, or empty
  std::vector<Vec2> uvs;              // one per vertex, or empty
  std::vector<Color> colors;          // one per vertex, or empty (white)
  std::vector<std::uint8_t> glow;     // Glow per vertex, or empty (none)
  std::vector<std::uint32_t> indices; // 3 per triangle

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return positions.empty() || indices.empty(); }
  Bounds bounds() const;
  // Consistent sizes and indices in range; why says what is wrong.
  bool valid(std::string* why = nullptr) const;

  // Appends other moved by transform; colour multiplies other's vertex colours; glow, when not
  // None, overrides other's glow. Missing attribute arrays are filled with defaults.
  void append(const Mesh& other, const Mat4& transform = Mat4::identity(),
              Color tint = Color::white(), Glow glowGroup = Glow::None);
  // Room for this many more vertices and indices, so the appends that follow do not reallocate
  // (attribute arrays take the same room when an append first needs them).
  void reserve(size_t moreVertices, size_t moreIndices);
  // Smooth normals from the area-weighted triangle normals.
  void computeNormals();
  // Splits shared vertices so each triangle has its own face normal (faceted low-poly look).
  Mesh flatShaded() const;
  void setColor(Color c) { colors.assign(positions.size(), c); }
  void transform(const Mat4& m);
};

}  // namespace cc
