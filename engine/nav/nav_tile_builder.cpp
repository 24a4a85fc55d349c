/*
 * Runs the Recast pipeline for one tile and packs the outcome as Detour data. Triangles become a
 * voxel height field, which is filtered, compacted, carved by obstacles, eroded by the agent
 * radius, split into regions, traced into contours and turned into polygons with height detail.
 * Each stage consumes the one before, so the order is fixed, and intermediate results are freed
 * once no later stage reads them. A tile that runs out of walkable ground on the way ends early
 * with success and no data. All working state is local to the call, and the shared input is only
 * read.
 */
#include "engine/nav/nav_tile_builder.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace cc {
namespace {

// Keeps the first error Recast reports so a failed step can say why.
class CaptureContext : public rcContext {
 public:
  CaptureContext() : rcContext(true) { enableTimer(false); }
  std::string firstError;

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR && firstError.empty() && msg && len > 0)
      firstError.assign(msg, static_cast<size_t>(len));
  }
};

// One overloaded deleter serves every Recast type, so each early return in build() frees what was
// allocated so far.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastFree>;

constexpr unsigned short kWalkFlag = 1;

}  // namespace

bool NavTileBuilder::build(int tileX, int tileZ, NavTileResult& result) const {
  // Resetting drops an earlier data pointer without freeing it, so the caller must have taken that
  // over before reusing a result.
  result = {};
  const NavTileInput& in = input_;
  const NavBuildSettings& s = in.settings;
  // Row-major: with tilesX = 5, tile (2,3) is entry 3 * 5 + 2 = 17. The coordinates must lie
  // inside the grid.
  const std::vector<int>& ids = in.tileTriangles[static_cast<size_t>(tileZ * in.tilesX + tileX)];
  if (ids.empty()) return true;

  CaptureContext ctx;
  auto fail = [&](const char* step) {
    result.error = "tile (" + std::to_string(tileX) + "," + std::to_string(tileZ) + "): " + step +
                   " failed" + (ctx.firstError.empty() ? "" : ": " + ctx.firstError);
    return false;
  };

  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Rounding to whole voxels errs on the strict side: height and radius go up, climb goes down.
  // With cellHeight 0.3, a height of 2 becomes 7 voxels and a climb of 0.4 becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
  cfg.maxSimplificationError = s.edgeMaxError;
  // The settings give a side length in cells while Recast expects an area, so 8 becomes 64.
  cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
  cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = s.tileSize;
  // The border lets erosion and region building see the neighbours' geometry, so tile
  // edges line up.
  cfg.borderSize = cfg.walkableRadius + 3;
  // The grid holds the tile plus a border on both sides: tile size 64 and walkable radius 3 give a
  // border of 6 and a width of 76.
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  // A distance of 0 turns off Recast's interior height sampling.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : s.cellSize * s.detailSampleDistance;
  cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;

  const float tw = in.tileWorldSize();
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // Only x and z are widened by the border; y spans the whole input. With cell size 0.25, tile
  // size 64, border 6 and boundsMin.x = 0, tile 1 covers 14.5 to 33.5, which is exactly 76 cells.
  cfg.bmin[0] = in.boundsMin.x + static_cast<float>(tileX) * tw - border;
  cfg.bmin[1] = in.boundsMin.y;
  cfg.bmin[2] = in.boundsMin.z + static_cast<float>(tileZ) * tw - border;
  cfg.bmax[0] = in.boundsMin.x + static_cast<float>(tileX + 1) * tw + border;
  cfg.bmax[1] = in.boundsMax.y;
  cfg.bmax[2] = in.boundsMin.z + static_cast<float>(tileZ + 1) * tw + border;

  RcPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("height field allocation");

  std::vector<int> tris;
  std::vector<unsigned char> areas;
  tris.reserve(ids.size() * 3);
  areas.reserve(ids.size());
  for (int t : ids) {
    const size_t i = static_cast<size_t>(t);
    // Indices still refer to the full vertex array, which is why all vertices are passed to the
    // rasteriser below.
    tris.insert(tris.end(), in.triangles.begin() + static_cast<long>(i * 3),
                in.triangles.begin() + static_cast<long>(i * 3 + 3));
    areas.push_back(in.areas[i]);
  }
  const int nverts = static_cast<int>(in.vertices.size() / 3);
  if (!rcRasterizeTriangles(&ctx, in.vertices.data(), nverts, tris.data(), areas.data(),
                            static_cast<int>(areas.size()), *solid, cfg.walkableClimb))
    return fail("rasterisation");

  // Order matters: this first makes low steps walkable, then the next two remove ledges and places
  // without headroom, which may include spans just added.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return fail("compact height field");
  solid.reset();
  if (chf->spanCount == 0) return true;

  // Obstacles are carved before erosion so agents keep their radius from them too.
  for (const NavObstacleShape& o : in.obstacles) {
    // Tested against the padded bounds, since an obstacle just outside the tile can still push
    // erosion into it.
    if (o.maxX < cfg.bmin[0] || o.minX > cfg.bmax[0] || o.maxZ < cfg.bmin[2] || o.minZ > cfg.bmax[2]) continue;
    rcMarkConvexPolyArea(&ctx, o.hull.data(), static_cast<int>(o.hull.size() / 3), o.minY, o.maxY,
                         RC_NULL_AREA, *chf);
  }
  if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
    return fail("erosion");
  bool regions = false;
  // The watershed split works from a distance field, so that is built first; the other two don't
  // need it. The layer split takes no merge size.
  switch (s.partition) {
    case NavPartition::Watershed:
      if (!rcBuildDistanceField(&ctx, *chf)) return fail("distance field");
      regions = rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
      break;
    case NavPartition::Monotone:
      regions = rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
      break;
    case NavPartition::Layers:
      regions = rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea);
      break;
  }
  if (!regions) return fail("region building");

  RcPtr<rcContourSet> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return fail("contour building");
  // Filtering, carving or erosion may have left nothing; that is an empty tile, not a failure.
  if (cset->nconts == 0) return true;

  RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("polygon mesh");
  cset.reset();
  if (pmesh->npolys == 0) return true;
  // Detour packs tile and polygon indices into one reference, so the number of polygons in a tile
  // has to stay bounded.
  if (pmesh->npolys > in.maxPolysPerTile) {
    result.error = "tile (" + std::to_string(tileX) + "," + std::to_string(tileZ) + ") has " +
                   std::to_string(pmesh->npolys) + " polygons, more than " +
                   std::to_string(in.maxPolysPerTile) + "; use a smaller tile size";
    return false;
  }

  RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return fail("detail mesh");
  // Held until now because the detail mesh samples its heights from it.
  chf.reset();

  // Detour's default query filter needs at least one matching flag bit, so polygons left at 0 are
  // never walked on.
  std::vector<unsigned short> flags(static_cast<size_t>(pmesh->npolys), 0);
  for (int i = 0; i < pmesh->npolys; ++i)
    if (pmesh->areas[i] == RC_WALKABLE_AREA) flags[static_cast<size_t>(i)] = kWalkFlag;

  dtNavMeshCreateParams params;
  std::memset(&params, 0, sizeof(params));
  // These pointers are borrowed: pmesh, dmesh and flags must stay alive until
  // dtCreateNavMeshData() has copied them into its own block.
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = flags.data();
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // World units here, unlike the voxel counts of the same name in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  params.tileX = tileX;
  params.tileY = tileZ;
  params.tileLayer = 0;
  // Recast strips the border when it builds contours, so these bounds are the bare tile; those in
  // cfg still include the border.
  std::memcpy(params.bmin, pmesh->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, pmesh->bmax, sizeof(params.bmax));
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return fail("Detour tile data");
  result.data = data;
  result.size = size;
  result.polys = pmesh->npolys;
  return true;
}

}  // namespace cc
