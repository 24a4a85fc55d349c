/*
 * Turns walkable triangles and obstacle boxes into a tiled Detour mesh, then answers nearest point
 * and path questions on it. A build checks its input, sorts the triangles into a grid of tiles,
 * has worker threads build the tiles and adds the results to a new mesh on the calling thread. The
 * members are replaced after the last step that can fail, so a failed build leaves the previous
 * mesh usable. Path queries snap both ends to the mesh, search the polygons between them and
 * reduce the result to corner points. The query object points into the mesh, so it is released
 * first wherever both go.
 */
#include "engine/nav/nav_mesh.hpp"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <thread>

#include "engine/nav/nav_tile_builder.hpp"

namespace cc {
namespace {

// Size of the search node pool. A search that runs out of nodes before the goal comes back as a
// partial result, which findPath reports as no path.
constexpr int kMaxQueryNodes = 8192;
// A longer polygon path is cut off at its goal end, so its last polygon is not the goal's and
// findPath returns false.
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxCorners = 1024;
constexpr int kRefBits = 22;  // tile + polygon bits; 32-bit refs keep 10 bits of salt
// Up to 65536 tiles, which still leaves 22 - 16 = 6 bits, or 64 polygons, for a tile.
constexpr int kMaxTileBits = 16;
// Every cell of every tile is voxelized, so the cells bound a build's time: a 4 x 4 km area at
// 1 m cells (about a second); a surface from a scene file may not freeze the game for longer.
constexpr double kMaxCells = 16.0 * 1024 * 1024;
// Recast voxelizes in world coordinates: far from the origin a float holds too few digits for the
// cell size and its polygon clipping overruns a buffer (at 30,000 km), so geometry stays near it.
constexpr float kMaxCoordinate = 100000.0f;

// The limit holds per axis and includes the limit itself. NaN fails the comparison too, so callers
// test finite() first to give the right message.
bool nearOrigin(Vec3 v) { return std::fabs(v.x) <= kMaxCoordinate && std::fabs(v.y) <= kMaxCoordinate && std::fabs(v.z) <= kMaxCoordinate; }

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Smallest bit count whose range holds n values: 1 gives 0, 5 gives 3, 8 gives 3.
int bitsFor(int n) {
  int bits = 0;
  while ((1 << bits) < n) ++bits;
  return bits;
}

// Convex hull of the box corners on the ground plane (monotone chain).
NavObstacleShape obstacleShape(const NavBox& box) {
  std::vector<Vec3> pts = box.corners();
  NavObstacleShape shape;
  // Seeded from a real corner, because starting at 0 would stretch the bounds of a box that lies
  // away from the origin.
  shape.minY = shape.maxY = pts[0].y;
  shape.minX = shape.maxX = pts[0].x;
  shape.minZ = shape.maxZ = pts[0].z;
  for (const Vec3& p : pts) {
    shape.minY = std::min(shape.minY, p.y);
    shape.maxY = std::max(shape.maxY, p.y);
    shape.minX = std::min(shape.minX, p.x);
    shape.maxX = std::max(shape.maxX, p.x);
    shape.minZ = std::min(shape.minZ, p.z);
    shape.maxZ = std::max(shape.maxZ, p.z);
  }
  // The chain needs points ordered by x, then z. The order also brings corners with the same x and
  // z together, such as the top and bottom ones of an upright box, so the turn test can drop the
  // repeats.
  std::sort(pts.begin(), pts.end(), [](Vec3 a, Vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  // Positive when o, a, b turn from +x towards +z. For (0,0), (1,0), (1,1) in x and z it gives 1
  // and a stays; for (0,0), (1,0), (2,0) it gives 0, so a is popped as a point on a straight edge.
  auto turn = [](Vec3 o, Vec3 a, Vec3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
  std::vector<Vec3> hull(pts.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The way back starts at the second to last point, since the last already ends the first half.
  // The lower bound k + 1 keeps this pass from popping points of the first half.
  for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The way back ends on the starting point again, so the repeated last entry is dropped.
  hull.resize(k > 1 ? k - 1 : k);
  for (const Vec3& p : hull) shape.hull.insert(shape.hull.end(), {p.x, shape.minY, p.z});
  return shape;
}

// Prints up to six significant digits without trailing zeros: 0.5 stays "0.5", where
// std::to_string would give "0.500000".
std::string fmt(float v) {
  char buf[32];
  std::snprintf(buf, sizeof(buf), "%g", static_cast<double>(v));
  return buf;
}

// Returns an empty string when the settings are usable, otherwise the text for fail(). It runs
// before the build divides by cellSize or cellHeight.
std::string checkSettings(const NavBuildSettings& s) {
  auto positive = [](float v) { return std::isfinite(v) && v > 0; };
  auto nonNegative = [](float v) { return std::isfinite(v) && v >= 0; };
  if (!positive(s.cellSize)) return "cellSize must be > 0 (got " + fmt(s.cellSize) + ")";
  if (!positive(s.cellHeight)) return "cellHeight must be > 0 (got " + fmt(s.cellHeight) + ")";
  if (!positive(s.agentHeight)) return "agentHeight must be > 0 (got " + fmt(s.agentHeight) + ")";
  if (!nonNegative(s.agentRadius)) return "agentRadius must be >= 0 (got " + fmt(s.agentRadius) + ")";
  if (!nonNegative(s.agentMaxClimb)) return "agentMaxClimb must be >= 0 (got " + fmt(s.agentMaxClimb) + ")";
  // Written as a negated range so that NaN is rejected as well. 90 is excluded because its cosine
  // is about 0, which would let vertical walls pass the slope test.
  if (!(s.agentMaxSlope >= 0 && s.agentMaxSlope < 90))
    return "agentMaxSlope must be in [0, 90) (got " + fmt(s.agentMaxSlope) + ")";
  if (s.tileSize < 16 || s.tileSize > 1024)
    return "tileSize must be 16..1024 cells (got " + std::to_string(s.tileSize) + ")";
  if (!nonNegative(s.regionMinSize) || !nonNegative(s.regionMergeSize) || !nonNegative(s.edgeMaxLength) ||
      !nonNegative(s.edgeMaxError) || !nonNegative(s.detailSampleDistance) || !nonNegative(s.detailSampleMaxError))
    return "region, edge and detail settings must be >= 0";
  if (!positive(s.queryHalfExtents.x) || !positive(s.queryHalfExtents.y) || !positive(s.queryHalfExtents.z))
    return "queryHalfExtents must be > 0";
  // Recast needs a walkable height of at least 3 cells. With cellHeight 0.2, a height of 0.5
  // rounds up from 2.5 to 3 and passes, while 0.3 gives 2 and is refused.
  if (std::ceil(s.agentHeight / s.cellHeight) < 3) return "agentHeight must span at least 3 cell heights";
  return {};
}

}  // namespace

void NavMesh::MeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

// The filter is made once and kept through clear() and build(), so detourFilter() has an object to
// return even before the first build.
NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {}
// Defined here because the header only forward declares the Detour types, and deleting them needs
// the full definitions.
NavMesh::~NavMesh() {
  query_.reset();  // the query points into the mesh
  mesh_.reset();
}

// Returns false so that build can record the message and leave in one statement. Mesh, counts and
// generation stay as they were.
bool NavMesh::fail(std::string message) {
  error_ = "nav mesh build failed: " + std::move(message);
  return false;
}

// The generation goes up even if there was no mesh. The last error, settings and build time are
// kept.
void NavMesh::clear() {
  query_.reset();
  mesh_.reset();
  tiles_ = polys_ = 0;
  ++generation_;
}

bool NavMesh::build(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                    const std::vector<NavBox>& obstacles, const NavBuildSettings& settings) {
  NavGeometry g;
  g.vertices = vertices;
  g.indices = indices;
  g.obstacles = obstacles;
  return build(g, settings);
}

bool NavMesh::build(const NavGeometry& geometry, const NavBuildSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  if (std::string bad = checkSettings(settings); !bad.empty()) return fail(bad);
  const NavBuildSettings& s = settings;
  const auto& verts = geometry.vertices;
  const auto& idx = geometry.indices;
  if (idx.empty()) return fail("no walkable geometry (0 triangles)");
  if (idx.size() % 3 != 0) return fail("index count " + std::to_string(idx.size()) + " is not a multiple of 3");
  // Checked before an index is used to read a vertex. Dividing by 3 names the triangle: a bad
  // entry at position 7 belongs to triangle 2.
  for (size_t i = 0; i < idx.size(); ++i) {
    if (idx[i] < 0 || static_cast<size_t>(idx[i]) >= verts.size())
      return fail("triangle " + std::to_string(i / 3) + " uses vertex " + std::to_string(idx[i]) + " of " +
                  std::to_string(verts.size()));
  }
  const std::string range = fmt(kMaxCoordinate) + " m from the origin along an axis";
  for (size_t i = 0; i < verts.size(); ++i) {
    if (!finite(verts[i])) return fail("vertex " + std::to_string(i) + " is not a finite number");
    if (!nearOrigin(verts[i])) return fail("vertex " + std::to_string(i) + " is more than " + range);
  }
  for (size_t i = 0; i < geometry.obstacles.size(); ++i) {
    const NavBox& b = geometry.obstacles[i];
    if (!finite(b.center) || !finite(b.halfExtents) || !std::isfinite(b.rotation.w) ||
        !finite({b.rotation.x, b.rotation.y, b.rotation.z}))
      return fail("obstacle " + std::to_string(i) + " has a non-finite value");
    if (!nearOrigin(b.center) || !nearOrigin(b.halfExtents)) return fail("obstacle " + std::to_string(i) + " reaches more than " + range);
  }

  NavTileInput in;
  in.settings = s;
  const size_t ntris = idx.size() / 3;
  in.vertices.reserve(verts.size() * 3);
  for (const Vec3& v : verts) in.vertices.insert(in.vertices.end(), {v.x, v.y, v.z});
  in.triangles = idx;
  // Triangles start out as not walkable, and the slope test below promotes those that pass. Steep
  // ones stay in the list with the null area.
  in.areas.assign(ntris, RC_NULL_AREA);

  // Triangles count as walkable from either side: render meshes come in both windings.
  const float minUp = std::cos(s.agentMaxSlope * kDeg2Rad);
  bool anyWalkable = false;
  bool first = true;
  for (size_t t = 0; t < ntris; ++t) {
    const Vec3 a = verts[static_cast<size_t>(idx[t * 3])];
    const Vec3 b = verts[static_cast<size_t>(idx[t * 3 + 1])];
    const Vec3 c = verts[static_cast<size_t>(idx[t * 3 + 2])];
    // Bounds grow from vertices that triangles use, so a stray unused vertex does not enlarge the
    // tile grid. Steep triangles count too.
    for (const Vec3& p : {a, b, c}) {
      if (first) { in.boundsMin = in.boundsMax = p; first = false; }
      in.boundsMin = {std::min(in.boundsMin.x, p.x), std::min(in.boundsMin.y, p.y), std::min(in.boundsMin.z, p.z)};
      in.boundsMax = {std::max(in.boundsMax.x, p.x), std::max(in.boundsMax.y, p.y), std::max(in.boundsMax.z, p.z)};
    }
    // The length is twice the triangle's area. A sliver near zero has no usable normal and stays
    // unwalkable, which also avoids a division by zero.
    const Vec3 n = cross(b - a, c - a);
    const float len = n.length();
    // n.y / len is the cosine of the slope. With a 45 degree limit minUp is about 0.707: a 30
    // degree ramp gives 0.866 and passes, a 60 degree one gives 0.5 and does not.
    if (len > 1e-12f && std::fabs(n.y) / len >= minUp) {
      in.areas[t] = RC_WALKABLE_AREA;
      anyWalkable = true;
    }
  }
  if (!anyWalkable) return fail("no walkable surface (every triangle is steeper than " + fmt(s.agentMaxSlope) + " degrees)");
  // Room above the highest floor for the agent to stand.
  in.boundsMax.y += s.agentHeight;
  // Recast stores span heights in a fixed number of bits, at most 8191 cells. At cellHeight 0.2
  // that is about 1638 m, including the agent height just added.
  if ((in.boundsMax.y - in.boundsMin.y) / s.cellHeight > RC_SPAN_MAX_HEIGHT)
    return fail("height range " + fmt(in.boundsMax.y - in.boundsMin.y) + " m is too tall for cellHeight " + fmt(s.cellHeight));

  const float tileWorld = in.tileWorldSize();
  const double spanX = static_cast<double>(in.boundsMax.x - in.boundsMin.x);
  const double spanZ = static_cast<double>(in.boundsMax.z - in.boundsMin.z);
  // Counted in doubles so that a huge area cannot overflow an int before the limits are checked;
  // the casts come after. A span of 100 m with 48 m tiles gives 3.
  const double tilesX = std::max(1.0, std::ceil(spanX / tileWorld));
  const double tilesZ = std::max(1.0, std::ceil(spanZ / tileWorld));
  // Whole tiles are counted, even if the area fills part of the last one. With the smallest tiles,
  // 16 x 16 cells, both limits meet: 65536 tiles x 256 cells = 16777216.
  const double cells = tilesX * tilesZ * static_cast<double>(s.tileSize) * s.tileSize;
  if (tilesX * tilesZ > static_cast<double>(1 << kMaxTileBits) || cells > kMaxCells)
    return fail("area of " + fmt(static_cast<float>(spanX)) + " x " + fmt(static_cast<float>(spanZ)) + " m needs too many tiles (" +
                std::to_string(static_cast<long long>(tilesX * tilesZ)) + " of " + std::to_string(s.tileSize) + " x " + std::to_string(s.tileSize) +
                " cells, at most " + std::to_string(static_cast<long long>(kMaxCells)) + " cells); raise cellSize or make the area smaller");
  in.tilesX = static_cast<int>(tilesX);
  in.tilesZ = static_cast<int>(tilesZ);
  const int tileCount = in.tilesX * in.tilesZ;
  const int tileBits = bitsFor(tileCount);
  // Bits not needed for tiles go to polygons, up to 20. 100 tiles take 7 bits and leave 15, or
  // 32768 polygons per tile; a single tile takes 0 and is capped at 1048576.
  const int polyBits = std::min(kRefBits - tileBits, 20);
  in.maxPolysPerTile = 1 << polyBits;

  // Bin triangles into every tile their footprint (widened by the tile border) touches.
  const float border = (std::ceil(s.agentRadius / s.cellSize) + 3) * s.cellSize;
  // One list per tile, row by row: tile (tx, tz) sits at tz * tilesX + tx. The workers decode
  // their tile number in the same order.
  in.tileTriangles.resize(static_cast<size_t>(tileCount));
  for (size_t t = 0; t < ntris; ++t) {
    float x0 = in.vertices[static_cast<size_t>(idx[t * 3]) * 3], x1 = x0;
    float z0 = in.vertices[static_cast<size_t>(idx[t * 3]) * 3 + 2], z1 = z0;
    for (int k = 1; k < 3; ++k) {
      const size_t v = static_cast<size_t>(idx[t * 3 + static_cast<size_t>(k)]) * 3;
      x0 = std::min(x0, in.vertices[v]);
      x1 = std::max(x1, in.vertices[v]);
      z0 = std::min(z0, in.vertices[v + 2]);
      z1 = std::max(z1, in.vertices[v + 2]);
    }
    // Clamping keeps the widened footprint inside the grid, and puts a point exactly on the far
    // edge into the last tile: 96 m with 48 m tiles gives 2, which becomes 1.
    auto cell = [&](float w, float origin, int count) {
      return std::clamp(static_cast<int>(std::floor((w - origin) / tileWorld)), 0, count - 1);
    };
    const int tx0 = cell(x0 - border, in.boundsMin.x, in.tilesX), tx1 = cell(x1 + border, in.boundsMin.x, in.tilesX);
    const int tz0 = cell(z0 - border, in.boundsMin.z, in.tilesZ), tz1 = cell(z1 + border, in.boundsMin.z, in.tilesZ);
    // A triangle near a seam goes into several lists. Spanning x 40 to 50 with a 1.5 m border and
    // 48 m tiles, it covers 38.5 to 51.5 and so lands in columns 0 and 1.
    for (int tz = tz0; tz <= tz1; ++tz)
      for (int tx = tx0; tx <= tx1; ++tx)
        in.tileTriangles[static_cast<size_t>(tz * in.tilesX + tx)].push_back(static_cast<int>(t));
  }
  in.obstacles.reserve(geometry.obstacles.size());
  for (const NavBox& b : geometry.obstacles) {
    NavObstacleShape shape = obstacleShape(b);
    // A box resting on the floor must still carve it.
    shape.minY -= s.agentMaxClimb;
    // The hull holds three floats per point, so 9 means a triangle at least. A box whose footprint
    // collapses to a line or point encloses no ground and is skipped.
    if (shape.hull.size() >= 9) in.obstacles.push_back(std::move(shape));
  }

  // Tiles are independent: build them on worker threads, add them to the mesh here.
  std::vector<NavTileResult> results(static_cast<size_t>(tileCount));
  // The input is complete at this point and must not change while the workers run.
  NavTileBuilder builder(in);
  // fetch_add hands a tile number to exactly one thread. Threads write separate slots of a vector
  // that is not resized, so the results need no lock.
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next.fetch_add(1); i < tileCount; i = next.fetch_add(1))
      builder.build(i % in.tilesX, i / in.tilesX, results[static_cast<size_t>(i)]);
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1. An
  // explicit thread setting is not held to the cap of 16.
  int threads = s.threads > 0 ? s.threads : static_cast<int>(std::min(16u, std::max(1u, std::thread::hardware_concurrency())));
  threads = std::min(threads, tileCount);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread runs work() too, which also finishes the job if no
  // thread could be started.
  for (int i = 1; i < threads; ++i) {
    try {
      pool.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer workers is fine
    }
  }
  work();
  // Joining must come before the results are read, and before the locals that the workers use by
  // reference go away.
  for (std::thread& t : pool) t.join();

  // Releases tile data that no mesh owns yet. Slots already handed over are null and are skipped,
  // so nothing is freed twice.
  auto freeAll = [&] {
    for (NavTileResult& r : results) {
      if (r.data) dtFree(r.data);
      r.data = nullptr;
    }
  };
  // Scanned in tile order, so with several failures the one reported does not depend on which
  // thread finished first.
  for (const NavTileResult& r : results) {
    if (!r.error.empty()) {
      std::string e = r.error;
      freeAll();
      return fail(e);
    }
  }

  // Held in a local until everything has succeeded; an early return frees it together with the
  // tiles it has taken over.
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
  // Detour's tileHeight is the tile's extent along z, not a vertical size, so both sides get the
  // same value.
  dtNavMeshParams params{};
  params.orig[0] = in.boundsMin.x;
  params.orig[1] = in.boundsMin.y;
  params.orig[2] = in.boundsMin.z;
  params.tileWidth = tileWorld;
  params.tileHeight = tileWorld;
  params.maxTiles = tileCount;
  params.maxPolys = in.maxPolysPerTile;
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    freeAll();
    return fail("Detour mesh init");
  }
  int tiles = 0, polys = 0;
  for (size_t i = 0; i < results.size(); ++i) {
    NavTileResult& r = results[i];
    // No data and no error means an empty tile, which simply leaves a gap in the grid.
    if (!r.data) continue;
    // The flag makes the mesh free the data with the tile. If adding fails, ownership has not
    // passed, so freeAll releases this tile along with the remaining ones.
    if (dtStatusFailed(mesh->addTile(r.data, r.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      freeAll();
      return fail("could not add tile " + std::to_string(i));
    }
    r.data = nullptr;  // the mesh owns it now
    ++tiles;
    polys += r.polys;
  }
  if (polys == 0)
    return fail("no walkable area left for an agent of radius " + fmt(s.agentRadius) + " m and height " +
                fmt(s.agentHeight) + " m");

  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kMaxQueryNodes))) return fail("Detour query init");

  // Nothing after this point reports failure. The old query goes before the assignment that
  // destroys the mesh it points into.
  query_.reset();
  mesh_ = std::move(mesh);
  query_ = std::move(query);
  settings_ = s;
  tiles_ = tiles;
  polys_ = polys;
  error_.clear();
  // Raised after the new mesh and query are in place, so whoever sees the new number finds the
  // matching mesh.
  ++generation_;
  buildMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return true;
}

bool NavMesh::nearestPoint(Vec3 p, Vec3& out) const { return nearestPoint(p, out, settings_.queryHalfExtents); }

bool NavMesh::nearestPoint(Vec3 p, Vec3& out, Vec3 halfExtents) const {
  if (!query_ || !finite(p) || !finite(halfExtents)) return false;
  const float center[3] = {p.x, p.y, p.z};
  const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
  dtPolyRef ref = 0;
  float pt[3];
  // Detour reports success with a zero reference when no polygon lies in the box, so both are
  // tested. On failure out is left untouched.
  if (dtStatusFailed(query_->findNearestPoly(center, ext, filter_.get(), &ref, pt)) || !ref) return false;
  out = {pt[0], pt[1], pt[2]};
  return true;
}

bool NavMesh::findPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
  corners.clear();
  if (!query_ || !finite(from) || !finite(to)) return false;
  const float ext[3] = {settings_.queryHalfExtents.x, settings_.queryHalfExtents.y, settings_.queryHalfExtents.z};
  // The raw ends are snapped to the mesh first, because the search needs a polygon and a point on
  // it for both.
  const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  if (dtStatusFailed(query_->findNearestPoly(a, ext, filter_.get(), &startRef, start)) || !startRef) return false;
  if (dtStatusFailed(query_->findNearestPoly(b, ext, filter_.get(), &endRef, end)) || !endRef) return false;

  std::vector<dtPolyRef> path(kMaxPathPolys);
  int npath = 0;
  const dtStatus st = query_->findPath(startRef, endRef, start, end, filter_.get(), path.data(), &npath, kMaxPathPolys);
  // A partial result means the goal is not reachable from the start.
  if (dtStatusFailed(st) || (st & DT_PARTIAL_RESULT) || npath == 0 || path[static_cast<size_t>(npath - 1)] != endRef)
    return false;

  std::vector<float> pts(kMaxCorners * 3);
  int n = 0;
  // Pulls the polygon path tight into corner points. The per corner flags and polygon references
  // are not wanted, hence the null pointers.
  if (dtStatusFailed(query_->findStraightPath(start, end, path.data(), npath, pts.data(), nullptr, nullptr, &n, kMaxCorners)) || n == 0)
    return false;
  corners.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) corners.push_back({pts[static_cast<size_t>(i) * 3], pts[static_cast<size_t>(i) * 3 + 1], pts[static_cast<size_t>(i) * 3 + 2]});
  return true;
}

// Sums the straight pieces between neighbours; a list with one corner or none gives 0.
float NavMesh::pathLength(const std::vector<Vec3>& corners) {
  float len = 0;
  for (size_t i = 1; i < corners.size(); ++i) len += distance(corners[i - 1], corners[i]);
  return len;
}

// The negative value keeps "no path" apart from a real length of 0, when both ends snap to the
// same point.
float NavMesh::pathLength(Vec3 from, Vec3 to) const {
  std::vector<Vec3> corners;
  return findPath(from, to, corners) ? pathLength(corners) : -1.0f;
}

}  // namespace cc
