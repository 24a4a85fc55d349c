#pragma once
// A tiled navigation mesh built with Recast from walkable triangles, queried with Detour.
// Queries share one Detour query object: use a mesh from one thread at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/nav/nav_build_settings.hpp"
#include "engine/nav/nav_geometry.hpp"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace cc {

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Builds a new mesh. On failure returns false, sets lastError() to one line and keeps the
  // mesh that was there before.
  bool build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
  bool build(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
             const std::vector<NavBox>& obstacles = {}, const NavBuildSettings& settings = {});
  void clear();

  bool valid() const { return mesh_ != nullptr; }
  const std::string& lastError() const { return error_; }
  const NavBuildSettings& settings() const { return settings_; }
  int tileCount() const { return tiles_; }
  int polyCount() const { return polys_; }
  double buildMilliseconds() const { return buildMs_; }
  // Changes with every successful build or clear; crowds use it to notice a new mesh.
  std::uint64_t generation() const { return generation_; }

  // Straight path from the mesh point nearest `from` to the one nearest `to`, both ends
  // included. False (and no corners) when an end is off the mesh or the ends are not connected.
  bool findPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
  // Closest point on the mesh within the query box around p.
  bool nearestPoint(Vec3 p, Vec3& out) const;
  // The same within a search box of these half extents instead of the configured ones.
  bool nearestPoint(Vec3 p, Vec3& out, Vec3 halfExtents) const;
  // Length of the path between two points, or a negative value when there is none.
  float pathLength(Vec3 from, Vec3 to) const;
  static float pathLength(const std::vector<Vec3>& corners);

  // Detour access for the crowd.
  dtNavMesh* detourMesh() const { return mesh_.get(); }
  dtNavMeshQuery* detourQuery() const { return query_.get(); }
  const dtQueryFilter& detourFilter() const { return *filter_; }

 private:
  struct MeshDeleter { void operator()(dtNavMesh* m) const; };
  struct QueryDeleter { void operator()(dtNavMeshQuery* q) const; };

  bool fail(std::string message);

  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  NavBuildSettings settings_;
  std::string error_;
  int tiles_ = 0;
  int polys_ = 0;
  double buildMs_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace cc
