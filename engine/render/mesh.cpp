/*
 * Measures, checks, joins and reshapes indexed triangle meshes. An attribute array is either empty
 * or as long as positions, and the methods that add or split vertices keep it so. Corner order
 * tells which side is out, so a mirroring transform also swaps two corners of each triangle. Apart
 * from valid, the methods index the arrays unchecked and expect a mesh that would pass it.
 */
#include "engine/render/mesh.hpp"

namespace cc {

Bounds Mesh::bounds() const {
  Bounds b;
  if (positions.empty()) return b;
  // Starting from the first vertex keeps the origin out of the box of a mesh that lies away from
  // it.
  b.min = b.max = positions[0];
  for (const Vec3& p : positions) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

// An empty mesh passes, and why is written only on failure.
bool Mesh::valid(std::string* why) const {
  auto fail = [&](const char* text) { if (why) *why = text; return false; };
  const size_t n = positions.size();
  if (!normals.empty() && normals.size() != n) return fail("normal count differs from vertex count");
  if (!uvs.empty() && uvs.size() != n) return fail("uv count differs from vertex count");
  if (!colors.empty() && colors.size() != n) return fail("colour count differs from vertex count");
  if (!glow.empty() && glow.size() != n) return fail("glow count differs from vertex count");
  if (indices.size() % 3 != 0) return fail("index count is not a multiple of 3");
  for (std::uint32_t i : indices)
    if (i >= n) return fail("index out of range");
  return true;
}

void Mesh::reserve(size_t moreVertices, size_t moreIndices) {
  const size_t n = positions.size() + moreVertices;
  positions.reserve(n);
  indices.reserve(indices.size() + moreIndices);
}

// The other mesh must not be this one: the index loop runs to the end of its list while this list
// grows.
void Mesh::append(const Mesh& o, const Mat4& m, Color tint, Glow g) {
  // Taken before anything is pushed, as it shifts the incoming indices: with 4 vertices here,
  // index 2 becomes 6.
  const size_t base = positions.size();
  const size_t n = o.positions.size();
  // Keep attribute arrays aligned when only one side has them; an array in use takes the room
  // reserved for the positions.
  auto pad = [&](auto& v, auto def, bool need) {
    if (!need) return;
    if (v.capacity() < positions.capacity()) v.reserve(positions.capacity());
    if (v.size() < base) v.resize(base, def);
  };
  const bool needNormals = !normals.empty() || !o.normals.empty();
  const bool needUvs = !uvs.empty() || !o.uvs.empty();
  // A tint needs somewhere to live, so a non-white one creates colours even when neither mesh has
  // them; a glow group does the same below.
  const bool needColors = !colors.empty() || !o.colors.empty() || !(tint == Color::white());
  const bool needGlow = !glow.empty() || !o.glow.empty() || g != Glow::None;
  pad(normals, Vec3{0, 1, 0}, needNormals);
  pad(uvs, Vec2{0, 0}, needUvs);
  pad(colors, Color::white(), needColors);
  pad(glow, std::uint8_t{0}, needGlow);
  // Mirroring turns triangles inside out, so their last two corners trade places below to keep the
  // outward side.
  const bool mirror = m.determinant3() < 0;
  // Normals go through the inverse transpose so non-uniform scale keeps them perpendicular.
  const Mat4 nm = m.inverse().transposed();
  for (size_t i = 0; i < n; ++i) {
    positions.push_back(m.transformPoint(o.positions[i]));
    // With x scaled by 2, a normal along (1, 1, 0) becomes (0.5, 1, 0), about (0.447, 0.894, 0) at
    // unit length.
    if (needNormals) normals.push_back(o.normals.empty() ? Vec3{0, 1, 0} : nm.transformDirection(o.normals[i]).normalized());
    if (needUvs) uvs.push_back(o.uvs.empty() ? Vec2{0, 0} : o.uvs[i]);
    if (needColors) {
      Color c = o.colors.empty() ? Color::white() : o.colors[i];
      colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    }
    if (needGlow) glow.push_back(g != Glow::None ? static_cast<std::uint8_t>(g) : (o.glow.empty() ? 0 : o.glow[i]));
  }
  for (size_t t = 0; t + 2 < o.indices.size(); t += 3) {
    const auto a = static_cast<std::uint32_t>(base + o.indices[t]);
    const auto b = static_cast<std::uint32_t>(base + o.indices[t + 1]);
    const auto c = static_cast<std::uint32_t>(base + o.indices[t + 2]);
    indices.push_back(a);
    indices.push_back(mirror ? c : b);
    indices.push_back(mirror ? b : c);
  }
}

void Mesh::computeNormals() {
  normals.assign(positions.size(), Vec3{});
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Vec3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
    // Left unnormalised on purpose: its length is twice the triangle's area, which gives larger
    // triangles more weight in the sum.
    const Vec3 n = cross(b - a, c - a);
    normals[indices[t]] += n;
    normals[indices[t + 1]] += n;
    normals[indices[t + 2]] += n;
  }
  for (Vec3& n : normals) {
    n = n.normalized();
    // Vertices that no triangle uses, or whose face normals cancel, point up rather than keep a
    // zero normal.
    if (n.sqrLength() == 0) n = {0, 1, 0};
  }
}

// Each triangle gets three vertices of its own, so a cube of 8 corners and 12 triangles ends with
// 36. Vertices that no triangle uses are dropped.
Mesh Mesh::flatShaded() const {
  Mesh out;
  const size_t tris = triangleCount();
  out.positions.reserve(tris * 3);
  out.normals.reserve(tris * 3);
  for (size_t t = 0; t < tris; ++t) {
    const std::uint32_t i[3] = {indices[t * 3], indices[t * 3 + 1], indices[t * 3 + 2]};
    const Vec3 n = cross(positions[i[1]] - positions[i[0]], positions[i[2]] - positions[i[0]]).normalized();
    for (std::uint32_t k : i) {
      out.indices.push_back(static_cast<std::uint32_t>(out.positions.size()));
      out.positions.push_back(positions[k]);
      out.normals.push_back(n.sqrLength() > 0 ? n : Vec3{0, 1, 0});
      if (!uvs.empty()) out.uvs.push_back(uvs[k]);
      if (!colors.empty()) out.colors.push_back(colors[k]);
      if (!glow.empty()) out.glow.push_back(glow[k]);
    }
  }
  return out;
}

void Mesh::transform(const Mat4& m) {
  // A matrix that flattens an axis has no inverse and gives the identity here, so the normals keep
  // their direction.
  const Mat4 nm = m.inverse().transposed();
  for (Vec3& p : positions) p = m.transformPoint(p);
  for (Vec3& n : normals) n = nm.transformDirection(n).normalized();
  if (m.determinant3() < 0)
    for (size_t t = 0; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
}

}  // namespace cc
