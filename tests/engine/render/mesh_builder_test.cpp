/*
 * Checks the meshes that MeshBuilder makes without a graphics device: element counts, bounds,
 * normals and triangle winding. The shared helper expectOutward tests direction by comparing each
 * face with a point inside or below the shape. Further tests cover joining meshes with append and
 * the checks made by valid.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh_builder.hpp"

namespace cc {
namespace {

// Every triangle of a convex mesh centred on c faces away from c, and its vertex normals agree.
void expectOutward(const Mesh& m, Vec3 c, const char* what) {
  // A failed ASSERT leaves only this helper, not the calling test. Stopping here matters because
  // the loop indexes positions and normals without further checks.
  ASSERT_TRUE(m.valid()) << what;
  ASSERT_EQ(m.normals.size(), m.positions.size()) << what;
  for (size_t t = 0; t < m.triangleCount(); ++t) {
    const Vec3 a = m.positions[m.indices[t * 3]], b = m.positions[m.indices[t * 3 + 1]], d = m.positions[m.indices[t * 3 + 2]];
    // The sign of this cross product depends on the order of the three indices, so it shows the
    // winding as well as the plane.
    const Vec3 face = cross(b - a, d - a);
    ASSERT_GT(face.length(), 1e-9f) << what << " triangle " << t << " has no area";
    const Vec3 centroid = (a + b + d) / 3.0f;
    EXPECT_GT(dot(face, centroid - c), 0) << what << " triangle " << t << " faces inward";
    for (int k = 0; k < 3; ++k) {
      const Vec3 n = m.normals[m.indices[t * 3 + k]];
      EXPECT_NEAR(n.length(), 1.0f, 1e-4f) << what;
      // Only the same side is demanded, not equality, because smooth normals lean away from the
      // flat face.
      EXPECT_GT(dot(n, face), 0) << what << " normal against face " << t;
    }
  }
}

TEST(RenderMeshBuilder, ConvexPrimitivesHaveCountsAndOutwardNormals) {
  // Vertex counts include doubled seams: a smooth cylinder with 8 sides has 2 * 9 on the side and,
  // per cap, 9 on the rim plus a centre, so 18 + 2 * 10. The faceted one needs 4 per side, so 6 *
  // 4 = 24.
  struct Case { const char* name; Mesh mesh; size_t vertices, triangles; Vec3 size; };
  // Triangles without area are left out. The sphere has 10 * 6 * 2 = 120 less 10 at each pole,
  // giving 100. The gable roof has 12 less 4: two on the vanished top and one at each end. Round
  // shapes may be narrower along z when no vertex lies on that axis, as with the sphere's 2 *
  // sin(72) = 1.902.
  const Case cases[] = {
      {"box", MeshBuilder::box({2, 1, 4}), 24, 12, {2, 1, 4}},
      {"cylinder", MeshBuilder::cylinder(0.5f, 2, 8), 18 + 2 * 10, 16 + 16, {1, 2, 1}},
      {"faceted cylinder", MeshBuilder::cylinder(0.5f, 2, 6, true, false), 24 + 2 * 8, 12 + 12, {1, 2, 0.866f}},
      {"cone", MeshBuilder::frustum(1, 0, 2, 8), 18 + 10, 8 + 8, {2, 2, 2}},
      {"sphere", MeshBuilder::sphere(1, 10, 6), 11 * 7, 10 * 5 * 2, {2, 2, 1.902f}},
      {"capsule", MeshBuilder::capsule(0.5f, 3, 8, 3), 9 * 8, 8 * 7 * 2 - 16, {1, 3, 1}},
      {"tapered cab", MeshBuilder::taperedBox({2, 2}, {1.6f, 1.2f}, 1, 0.3f), 24, 12, {2, 1, 2}},
      {"gable roof", MeshBuilder::taperedBox({2, 3}, {0, 3}, 1), 24, 8, {2, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mesh.vertexCount(), c.vertices);
    EXPECT_EQ(c.mesh.triangleCount(), c.triangles);
    const Bounds b = c.mesh.bounds();
    EXPECT_NEAR(b.size().x, c.size.x, 1e-3f);
    EXPECT_NEAR(b.size().y, c.size.y, 1e-3f);
    EXPECT_NEAR(b.size().z, c.size.z, 1e-3f);
    // Centroid test is exact for these shapes: the origin is inside each of them.
    expectOutward(c.mesh, {0, 0, 0}, c.name);
    EXPECT_EQ(c.mesh.uvs.size(), c.mesh.vertexCount());
  }
}

TEST(RenderMeshBuilder, PlaneAndGridFaceUp) {
  const Mesh plane = MeshBuilder::plane(10, 4, 5, 2);
  EXPECT_EQ(plane.vertexCount(), 6u * 3u);
  EXPECT_EQ(plane.triangleCount(), 5u * 2u * 2u);
  // A flat sheet has no inside, so a point below it stands in: facing away from it means facing
  // up.
  expectOutward(plane, {0, -1, 0}, "plane");

  HeightGridDesc d;
  d.cellsX = 3;
  d.cellsZ = 2;
  d.cellSize = 2;
  d.origin = {10, 0, 20};
  // There is one height per grid corner, (3 + 1) * (2 + 1) = 12, stored row by row along x.
  // Entries 5 and 6 are the raised corners (1, 1) and (2, 1).
  d.heights = {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
  const Mesh flat = MeshBuilder::heightGrid(d);
  EXPECT_EQ(flat.triangleCount(), 12u);
  EXPECT_EQ(flat.vertexCount(), 36u);  // faceted: own vertices per triangle
  const Bounds b = flat.bounds();
  EXPECT_EQ(b.min, Vec3(10, 0, 20));
  EXPECT_EQ(b.max, Vec3(16, 1, 24));
  // Index t * 3 reaches triangle t's first normal only because the faceted grid shares no
  // vertices.
  for (size_t t = 0; t < flat.triangleCount(); ++t) EXPECT_GT(flat.normals[t * 3].y, 0.4f);

  d.flat = false;
  const Mesh smooth = MeshBuilder::heightGrid(d);
  EXPECT_EQ(smooth.vertexCount(), 12u);
  // The raised vertex (1, 1) of the bump keeps an upward normal; a flank leans outward.
  EXPECT_NEAR(smooth.normals[5].y, 1.0f, 0.3f);
  // Corner (0, 1) lies on the low-x side of the bump. The ground rises towards +x there, so the
  // normal leans to -x.
  EXPECT_LT(smooth.normals[4].x, 0.0f);

  d.heights = {1, 2};  // wrong count: flat grid instead of garbage
  EXPECT_EQ(MeshBuilder::heightGrid(d).bounds().size().y, 0.0f);
}

TEST(RenderMeshBuilder, RoadStripFollowsPolylineAtWidth) {
  const std::vector<Vec3> pts = {{0, 0, 0}, {0, 0, 10}, {10, 1, 20}};
  const Mesh road = MeshBuilder::roadStrip(pts, 6, 5);
  ASSERT_TRUE(road.valid());
  EXPECT_EQ(road.vertexCount(), 6u);
  EXPECT_EQ(road.triangleCount(), 4u);
  EXPECT_NEAR(distance(road.positions[0], road.positions[1]), 6.0f, 1e-4f);
  EXPECT_NEAR(road.positions[0].x, -3.0f, 1e-4f);  // left of the direction of travel
  EXPECT_NEAR(road.uvs[2].y, 2.0f, 1e-4f);         // 10 m at 5 m per repeat
  // The 45 degree bend keeps the full width on both legs: the joint is mitred, not pinched.
  EXPECT_NEAR(distance(road.positions[2], road.positions[3]), 6.0f / std::cos(22.5f * kDeg2Rad), 1e-3f);
  for (const Vec3& n : road.normals) EXPECT_GT(n.y, 0.9f);
  for (size_t t = 0; t < road.triangleCount(); ++t) {
    const Vec3 a = road.positions[road.indices[t * 3]];
    EXPECT_GT(cross(road.positions[road.indices[t * 3 + 1]] - a, road.positions[road.indices[t * 3 + 2]] - a).y, 0);
  }
  // The closed strip adds a segment from the last point to the first: 4 segments of 2 triangles
  // make 8.
  const Mesh loop = MeshBuilder::roadStrip({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 2, 5, true);
  EXPECT_EQ(loop.triangleCount(), 8u);
  // A single point gives no direction to build a road along, so the mesh is empty.
  EXPECT_TRUE(MeshBuilder::roadStrip({{0, 0, 0}}, 4).empty());
}

TEST(RenderMeshBuilder, AppendTransformsAndKeepsFacesOutwardWhenMirrored) {
  Mesh merged;
  merged.append(MeshBuilder::box({1, 1, 1}), Mat4::translation({5, 0, 0}), Color(1, 0, 0, 1));
  // A scale of -1 in x mirrors the box and reverses its winding, so append must turn the triangles
  // back to keep them facing outward.
  merged.append(MeshBuilder::box({1, 1, 1}), Mat4::trs({-5, 0, 0}, Quat::identity(), {-1, 2, 1}), Color::white(), Glow::BlinkA);
  ASSERT_TRUE(merged.valid());
  EXPECT_EQ(merged.vertexCount(), 48u);
  EXPECT_EQ(merged.colors[0], Color(1, 0, 0, 1));
  // Without a glow argument the vertices get 0. The second box starts at vertex 24.
  EXPECT_EQ(merged.glow[0], 0);
  EXPECT_EQ(merged.glow[24], static_cast<std::uint8_t>(Glow::BlinkA));
  EXPECT_NEAR(merged.bounds().size().y, 2.0f, 1e-5f);
  Mesh right;
  right.append(merged);  // plain copy through append
  EXPECT_EQ(right.vertexCount(), 48u);
  // Each box stays convex about its own centre after the mirror.
  for (int half = 0; half < 2; ++half) {
    Mesh part;
    part.positions.assign(merged.positions.begin() + half * 24, merged.positions.begin() + half * 24 + 24);
    part.normals.assign(merged.normals.begin() + half * 24, merged.normals.begin() + half * 24 + 24);
    // Each box has 24 vertices and 36 indices. Subtracting 24 from the second box's indices makes
    // them fit its own vertex list, so merged index 24 becomes 0.
    for (size_t i = static_cast<size_t>(half) * 36; i < static_cast<size_t>(half) * 36 + 36; ++i)
      part.indices.push_back(merged.indices[i] - static_cast<std::uint32_t>(half * 24));
    expectOutward(part, {half == 0 ? 5.0f : -5.0f, 0, 0}, half == 0 ? "moved box" : "mirrored box");
  }
}

TEST(RenderMeshBuilder, ValidRejectsBrokenMeshes) {
  Mesh m = MeshBuilder::box({1, 1, 1});
  std::string why;
  EXPECT_TRUE(m.valid(&why));
  m.indices.push_back(999);
  EXPECT_FALSE(m.valid(&why));
  // Removing the bad index makes the mesh whole again, so the next failure can only come from the
  // missing normal.
  m.indices.resize(m.indices.size() - 1);
  m.normals.pop_back();
  EXPECT_FALSE(m.valid(&why));
  EXPECT_NE(why.find("normal"), std::string::npos);
}

}  // namespace
}  // namespace cc
