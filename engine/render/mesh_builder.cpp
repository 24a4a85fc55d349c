/*
 * Generates indexed meshes for boxes, round bodies, grids and road ribbons. Triangles pass through
 * addTriangle, which settles the winding from an outward hint, so the order in which a shape names
 * its corners does not decide the facing. Flat faces go through addFace, which gives each quad
 * four vertices of its own and one normal. Smooth round shapes repeat their first column of
 * vertices at the end, so the texture reaches u = 1 at the seam instead of running back to 0.
 */
#include "engine/render/mesh_builder.hpp"

namespace cc {
namespace {

std::uint32_t addVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Adds a triangle facing the outward hint (flips the order when needed).
void addTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
  const Vec3 n = cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  // A zero dot, from a collapsed triangle or a hint lying in its plane, leaves the order as given.
  if (dot(n, outward) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// Quad p0..p3 around its edge, with a face normal from Newell's method (robust for degenerate
// edges such as a prism's ridge).
void addFace(Mesh& m, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 outwardHint) {
  const Vec3 p[4] = {p0, p1, p2, p3};
  Vec3 n{};
  // Each edge adds its share of the face's area as seen along the three axes, so an edge of zero
  // length adds nothing and the others still give the normal.
  for (int i = 0; i < 4; ++i) {
    const Vec3 a = p[i], b = p[(i + 1) % 4];
    n += Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
  }
  n = n.normalized();
  if (dot(n, outwardHint) < 0) n = -n;
  // A face without area has no normal of its own, so the hint stands in.
  if (n.sqrLength() == 0) n = outwardHint.normalized();
  const std::uint32_t i0 = addVertex(m, p0, n, {0, 1}), i1 = addVertex(m, p1, n, {1, 1});
  const std::uint32_t i2 = addVertex(m, p2, n, {1, 0}), i3 = addVertex(m, p3, n, {0, 0});
  // Skip a triangle collapsed to a line (prism ends) so physics gets no zero-area faces.
  auto area = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]).sqrLength();
  };
  // The limit applies to the squared cross product: legs of 0.0005 at a right angle give 2.5e-7,
  // squared 6.25e-14, and are dropped. The four vertices stay in the mesh either way.
  if (area(i0, i1, i2) > 1e-12f) addTriangle(m, i0, i1, i2, n);
  if (area(i0, i2, i3) > 1e-12f) addTriangle(m, i0, i2, i3, n);
}

}  // namespace

Mesh MeshBuilder::box(Vec3 size) { return taperedBox({size.x, size.z}, {size.x, size.z}, size.y); }

// The Vec2 sizes hold the x and z extents, and shiftZ slides only the top. A top of zero depth
// makes a ridge: the top face vanishes and each x side keeps one triangle, since addFace drops the
// collapsed ones.
Mesh MeshBuilder::taperedBox(Vec2 bottom, Vec2 top, float height, float shiftZ) {
  Mesh m;
  const float h = height * 0.5f;
  const float bx = bottom.x * 0.5f, bz = bottom.y * 0.5f, tx = top.x * 0.5f, tz = top.y * 0.5f;
  // Bottom corners b[], top corners t[]: order (-x,-z), (+x,-z), (+x,+z), (-x,+z).
  const Vec3 b[4] = {{-bx, -h, -bz}, {bx, -h, -bz}, {bx, -h, bz}, {-bx, -h, bz}};
  const Vec3 t[4] = {{-tx, h, -tz + shiftZ}, {tx, h, -tz + shiftZ}, {tx, h, tz + shiftZ}, {-tx, h, tz + shiftZ}};
  addFace(m, t[3], t[2], t[1], t[0], {0, 1, 0});
  addFace(m, b[0], b[1], b[2], b[3], {0, -1, 0});
  addFace(m, b[0], b[1], t[1], t[0], {0, 0, -1});
  addFace(m, b[2], b[3], t[3], t[2], {0, 0, 1});
  addFace(m, b[1], b[2], t[2], t[1], {1, 0, 0});
  addFace(m, b[3], b[0], t[0], t[3], {-1, 0, 0});
  return m;
}

Mesh MeshBuilder::cylinder(float radius, float height, int segments, bool capped, bool smooth) {
  return frustum(radius, radius, height, segments, capped, smooth);
}

Mesh MeshBuilder::frustum(float r0, float r1, float height, int segments, bool capped, bool smooth) {
  Mesh m;
  segments = std::max(3, segments);
  const float h = height * 0.5f;
  // Side normal leans by the slope of the side.
  const float slope = (r0 - r1) / (height != 0 ? height : 1.0f);
  // The modulo makes the last column's direction exactly the first's, so rounding cannot open a
  // gap at the seam.
  auto dir = [&](int i) {
    const float a = 2 * kPi * static_cast<float>(i % segments) / static_cast<float>(segments);
    return Vec3{std::cos(a), 0, std::sin(a)};
  };
  if (smooth) {
    for (int i = 0; i <= segments; ++i) {
      const Vec3 d = dir(i);
      const Vec3 n = Vec3{d.x, slope, d.z}.normalized();
      const float u = static_cast<float>(i) / static_cast<float>(segments);
      addVertex(m, d * r0 + Vec3{0, -h, 0}, n, {u, 1});
      addVertex(m, d * r1 + Vec3{0, h, 0}, n, {u, 0});
    }
    for (int i = 0; i < segments; ++i) {
      // Column i holds bottom vertex 2i and top vertex 2i + 1, so i = 1 gives 2, 3 and the next
      // column's 4, 5.
      const auto a = static_cast<std::uint32_t>(i * 2), b = a + 1, c = a + 2, d = a + 3;
      const Vec3 out = dir(i) + dir(i + 1);
      if (r0 > 0 || r1 > 0) {
        // A radius of 0 shrinks that end's ring to a point, so the triangle with an edge on it is
        // left out.
        if (r0 > 0) addTriangle(m, a, c, b, out);
        if (r1 > 0) addTriangle(m, b, c, d, out);
      }
    }
  } else {
    // Flat sides share no vertices, which keeps the edges between them hard.
    for (int i = 0; i < segments; ++i) {
      const Vec3 d0 = dir(i), d1 = dir(i + 1);
      addFace(m, d0 * r0 + Vec3{0, -h, 0}, d1 * r0 + Vec3{0, -h, 0}, d1 * r1 + Vec3{0, h, 0},
              d0 * r1 + Vec3{0, h, 0}, d0 + d1);
    }
  }
  // Caps have their own ring, as their normals differ from the sides'. Each is a fan around a
  // centre vertex, and an end of radius 0 needs none.
  if (capped) {
    for (int side = 0; side < 2; ++side) {
      const float r = side == 0 ? r0 : r1;
      if (r <= 0) continue;
      const float y = side == 0 ? -h : h;
      const Vec3 n{0, side == 0 ? -1.0f : 1.0f, 0};
      const std::uint32_t centre = addVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
      for (int i = 0; i <= segments; ++i) {
        const Vec3 d = dir(i);
        addVertex(m, d * r + Vec3{0, y, 0}, n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
      }
      for (int i = 0; i < segments; ++i)
        addTriangle(m, centre, centre + 1 + static_cast<std::uint32_t>(i), centre + 2 + static_cast<std::uint32_t>(i), n);
    }
  }
  return m;
}

Mesh MeshBuilder::sphere(float radius, int segments, int rings) {
  Mesh m;
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  // The poles are whole rows of coinciding vertices, so each column keeps its own u there. With 8
  // segments and 4 rings that is 5 rows of 9, or 45 vertices.
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float phi = v * kPi;  // 0 at the top
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float th = u * 2 * kPi;
      const Vec3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
      addVertex(m, n * radius, n, {u, v});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      const std::uint32_t b = a + 1, c = a + row, d = c + 1;
      // Two opposite corner normals added together point out through the middle of the quad.
      const Vec3 out = m.normals[a] + m.normals[d];
      if (r != 0) addTriangle(m, a, b, c, out);              // top ring: the a-b edge is the pole
      if (r != rings - 1) addTriangle(m, b, d, c, out);      // bottom ring: c-d is the pole
    }
  return m;
}

Mesh MeshBuilder::capsule(float radius, float height, int segments, int rings) {
  Mesh m;
  segments = std::max(3, segments);
  rings = std::max(1, rings);
  // The height includes both caps: radius 0.5 and height 2 leave half = 0.5, with poles at y = 1
  // and -1. A height below twice the radius gives a plain sphere.
  const float half = std::max(0.0f, height * 0.5f - radius);
  // Rows from the top pole to the bottom pole: rings rows per hemisphere plus the two equators.
  std::vector<std::pair<float, float>> rows;  // (phi, y offset)
  // Both lists contain the equator, one raised and one lowered by half; the band between those two
  // rows is the straight wall.
  for (int r = 0; r <= rings; ++r) rows.push_back({kPi * 0.5f * static_cast<float>(r) / static_cast<float>(rings), half});
  for (int r = 0; r <= rings; ++r) rows.push_back({kPi * 0.5f + kPi * 0.5f * static_cast<float>(r) / static_cast<float>(rings), -half});
  // v follows height rather than angle: with a total of 2 the top pole at y = 1 gets 0 and the
  // bottom pole gets 1.
  const float total = height > 0 ? std::max(height, 2 * radius) : 1.0f;
  for (const auto& [phi, yo] : rows) {
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float th = u * 2 * kPi;
      const Vec3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
      const Vec3 p = n * radius + Vec3{0, yo, 0};
      addVertex(m, p, n, {u, 0.5f - p.y / total});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  const int rowCount = static_cast<int>(rows.size());
  for (int r = 0; r + 1 < rowCount; ++r)
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      const std::uint32_t b = a + 1, c = a + row, d = c + 1;
      Vec3 out = m.normals[a] + m.normals[d];
      if (out.sqrLength() < 1e-8f) out = m.normals[b] + m.normals[c];
      // As on the sphere, the first and last bands leave out the triangle whose edge lies on a
      // pole.
      if (r != 0) addTriangle(m, a, b, c, out);
      if (r != rowCount - 2) addTriangle(m, b, d, c, out);
    }
  return m;
}

Mesh MeshBuilder::plane(float width, float depth, int sx, int sz) {
  Mesh m;
  sx = std::max(1, sx);
  sz = std::max(1, sz);
  for (int z = 0; z <= sz; ++z)
    for (int x = 0; x <= sx; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(sx), v = static_cast<float>(z) / static_cast<float>(sz);
      // v falls from 1 at the -z edge to 0 at the +z edge.
      addVertex(m, {(u - 0.5f) * width, 0, (v - 0.5f) * depth}, {0, 1, 0}, {u, 1 - v});
    }
  const auto row = static_cast<std::uint32_t>(sx + 1);
  for (int z = 0; z < sz; ++z)
    for (int x = 0; x < sx; ++x) {
      const std::uint32_t a = static_cast<std::uint32_t>(z) * row + static_cast<std::uint32_t>(x);
      // Both triangles share the diagonal from a to a + row + 1. With sx = 2 and sz = 1 a row
      // holds 3 vertices, so the first cell uses 0, 1, 4 and 0, 4, 3.
      addTriangle(m, a, a + 1, a + row + 1, {0, 1, 0});
      addTriangle(m, a, a + row + 1, a + row, {0, 1, 0});
    }
  return m;
}

Mesh MeshBuilder::roadStrip(const std::vector<Vec3>& pts, float width, float uvRepeat, bool closed) {
  Mesh m;
  const size_t n = pts.size();
  if (n < 2 || width <= 0) return m;
  const float hw = width * 0.5f;
  // A closed strip repeats its first point, so v can run on to the full length instead of jumping
  // back. Four points give 5 cross sections, 10 vertices and 8 triangles.
  const size_t count = closed ? n + 1 : n;
  float along = 0;
  uvRepeat = uvRepeat > 0 ? uvRepeat : 1.0f;
  for (size_t i = 0; i < count; ++i) {
    const Vec3 p = pts[i % n];
    // Direction from the neighbours; the side offset is perpendicular in the xz plane.
    Vec3 prev = (i > 0) ? pts[(i - 1) % n] : (closed ? pts[n - 1] : p);
    // On a closed strip the repeated point sees the same neighbours as at i = 0, so its edge
    // vertices land on the first pair. An open end uses itself as the neighbour it lacks.
    Vec3 next = (i + 1 < count || closed) ? pts[(i + 1) % n] : p;
    Vec3 d = next - prev;
    // Dropping y keeps each cross section level, however steep the road is.
    d.y = 0;
    d = d.normalized();
    if (d.sqrLength() == 0) d = {0, 0, 1};
    // At a bend the joint is widened by the mitre, so both edges keep the full width and the
    // outside of the bend has no notch (capped for hairpins).
    Vec3 in = p - prev, out = next - p;
    in.y = out.y = 0;
    float mitre = 1;
    if (in.sqrLength() > 0 && out.sqrLength() > 0) {
      const Vec3 bisector = in.normalized() + out.normalized();
      // A full reversal has no usable bisector, so the direction between the neighbours stays.
      if (bisector.sqrLength() > 1e-6f) d = bisector.normalized();
      // A right-angle bend has a dot of 0.7071 and widens the joint by 1.414. The floor of 0.5
      // caps that at 2, reached at a turn of 120 degrees.
      mitre = 1 / std::max(0.5f, dot(in.normalized(), d));
    }
    const Vec3 right = Vec3{d.z, 0, -d.x} * mitre;
    // Measured in 3D, so slopes do not stretch the texture: 10 units along with uvRepeat 4 give v
    // = 2.5.
    if (i > 0) along += distance(pts[(i - 1) % n], p);
    const float v = along / uvRepeat;
    addVertex(m, p - right * hw, {0, 1, 0}, {0, v});
    addVertex(m, p + right * hw, {0, 1, 0}, {1, v});
  }
  for (size_t i = 0; i + 1 < count; ++i) {
    const auto a = static_cast<std::uint32_t>(i * 2);
    addTriangle(m, a, a + 1, a + 3, {0, 1, 0});
    addTriangle(m, a, a + 3, a + 2, {0, 1, 0});
  }
  // Replaces the upright normals set above with ones that follow the slope.
  m.computeNormals();
  return m;
}

Mesh MeshBuilder::heightGrid(const HeightGridDesc& d) {
  Mesh m;
  const int cx = std::max(1, d.cellsX), cz = std::max(1, d.cellsZ);
  const size_t need = static_cast<size_t>(cx + 1) * static_cast<size_t>(cz + 1);
  auto height = [&](int x, int z) {
    // A list of the wrong length gives a level grid instead of a read past its end; 2 by 2 cells
    // need 9 heights.
    if (d.heights.size() != need) return 0.0f;
    return d.heights[static_cast<size_t>(z) * static_cast<size_t>(cx + 1) + static_cast<size_t>(x)];
  };
  for (int z = 0; z <= cz; ++z)
    for (int x = 0; x <= cx; ++x) {
      // The origin is the grid's corner at x = 0, z = 0, not its centre, and the texture repeats
      // once per cell.
      const Vec3 p = d.origin + Vec3{static_cast<float>(x) * d.cellSize, height(x, z), static_cast<float>(z) * d.cellSize};
      addVertex(m, p, {0, 1, 0}, {static_cast<float>(x), static_cast<float>(z)});
    }
  const auto row = static_cast<std::uint32_t>(cx + 1);
  for (int z = 0; z < cz; ++z)
    for (int x = 0; x < cx; ++x) {
      const std::uint32_t a = static_cast<std::uint32_t>(z) * row + static_cast<std::uint32_t>(x);
      // The diagonal runs from a to a + row + 1 in each cell, so code that samples heights between
      // grid points must split cells the same way to match the surface.
      addTriangle(m, a, a + row + 1, a + 1, {0, 1, 0});
      addTriangle(m, a, a + row, a + row + 1, {0, 1, 0});
    }
  // Faceted output gets its normals from the faces, so smoothing them first would be wasted.
  if (d.flat) return m.flatShaded();
  m.computeNormals();
  return m;
}

}  // namespace cc
