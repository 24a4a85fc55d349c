#pragma once
// The navigation service: builds the mesh from the walkable surfaces and obstacles of the
// loaded scene (again whenever they change), steps the crowd after the behaviours' updates and
// writes agent positions into their objects.
#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/service.hpp"
#include "engine/nav/nav_build_settings.hpp"
#include "engine/nav/nav_crowd.hpp"
#include "engine/nav/nav_mesh.hpp"

namespace cc {

class Engine;
class Object;
class NavAgent;
class NavObstacle;
class NavSurface;

// Straight-path query handed to code that must not depend on the navigation layer.
using NavPathFinder = std::function<bool(Vec3 from, Vec3 to, std::vector<Vec3>& corners)>;
// World-space triangles of an object's visible mesh; false when it has none.
using NavMeshSource = std::function<bool(const Object& object, std::vector<Vec3>& vertices, std::vector<int>& indices)>;

class NavService : public Service {
 public:
  explicit NavService(Engine& engine, NavBuildSettings settings = {});
  ~NavService() override;

  // The mesh, rebuilt first when surfaces changed since the last build.
  NavMesh& mesh();
  NavCrowd& crowd() { return crowd_; }
  const NavCrowd& crowd() const { return crowd_; }
  const NavBuildSettings& buildSettings() const { return settings_; }
  void setBuildSettings(const NavBuildSettings& settings);
  void setMeshSource(NavMeshSource source);
  NavPathFinder pathFinder();
  bool findPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) { return mesh().findPath(from, to, corners); }

  // Rebuilds now from what is in the scenes; false (with an error line) when the build fails.
  bool rebuild();
  void markDirty() { dirty_ = true; }

  void update(float dt) override;
  void sceneUnloading(Scene& scene) override;
  void sceneLoaded(Scene& scene) override;

  // Component plumbing.
  void attach(NavSurface& s);
  void detach(NavSurface& s);
  void attach(NavObstacle& o);
  void detach(NavObstacle& o);
  void attach(NavAgent& a);
  void suspend(NavAgent& a);
  void detach(NavAgent& a);
  bool warpAgent(NavAgent& a, Vec3 position);

 private:
  bool build(bool sceneLoad);
  void syncParams(NavAgent& a);
  void writeTransform(NavAgent& a);
  void placeAgents();

  Engine& engine_;
  NavBuildSettings settings_;
  NavMesh mesh_;
  NavCrowd crowd_{mesh_};
  NavMeshSource meshSource_;
  std::vector<Ref<NavSurface>> surfaces_;
  std::vector<Ref<NavObstacle>> obstacles_;
  std::vector<Ref<NavAgent>> agents_;
  bool dirty_ = false;
};

}  // namespace cc
