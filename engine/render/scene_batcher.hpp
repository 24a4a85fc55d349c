#pragma once
// Turns the registered renderers into instanced draw batches for one view: layer mask, distance
// and view-frustum culling, then grouping by (mesh, surface) with the material colour per
// instance. Static renderers are merged once into world-space meshes per material and 128 m cell,
// rebuilt only when the static set or one of their materials changes.
#include <cstdint>
#include <unordered_map>
#include <vector>
#include "engine/render/render_types.hpp"

namespace cc {

class MeshRenderer;
class Object;
class RenderService;
class Material;

struct CullView {
  Mat4 viewProj;
  Vec3 position;
  float farDistance = 1000;
  int cullingMask = -1;
  // Objects whose bounding sphere covers less than this fraction of the view height are skipped
  // (distant cones and signs cost triangles and show nothing). 0 for orthographic views.
  float minScreenSize = 0;
  float projScale = 1;  // cot(fov / 2) of the projection
  float planes[6][4] = {};
  void computePlanes();
  bool sphereVisible(Vec3 centre, float radius) const;
};

class SceneBatcher {
 public:
  SceneBatcher() = default;
  ~SceneBatcher();
  SceneBatcher(const SceneBatcher&) = delete;
  SceneBatcher& operator=(const SceneBatcher&) = delete;

  // Once per frame before the views: checks the static set and rebuilds merged meshes if needed.
  void prepare(RenderService& service, const std::vector<MeshRenderer*>& renderers);
  void build(RenderService& service, const CullView& view, const std::vector<MeshRenderer*>& renderers,
             std::vector<MeshBatch>& out);
  void invalidateStatic() { staticDirty_ = true; }
  void release(RenderService& service);
  size_t staticGroupCount() const { return groups_.size(); }

 private:
  struct Key {
    MeshId mesh;
    SurfaceParams surface;
    int order;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash { size_t operator()(const Key& k) const; };
  struct StaticMember { MeshRenderer* renderer; const Material* material; std::uint64_t version; MeshId mesh; };
  struct StaticGroup { MeshId mesh = kNoMesh; SurfaceParams surface; Vec3 centre; float radius = 0; int layer = 0; int order = 0; };
  void rebuildStatic(RenderService& service);
  // World matrices of the objects met in one build: the ancestors of a character's many parts
  // are multiplied out once per view instead of once for every part under them.
  // An open-addressed table kept across builds (a new build only bumps the generation), so a
  // frame allocates nothing for it.
  Mat4 worldOf(const Object& o);

  std::unordered_map<Key, size_t, KeyHash> index_;
  struct WorldSlot {
    const Object* object = nullptr;
    std::uint32_t generation = 0;
    Mat4 world;
  };
  std::vector<WorldSlot> worlds_;
  std::uint32_t worldGeneration_ = 0;
  std::size_t worldCount_ = 0;
  std::vector<StaticMember> members_;
  std::vector<StaticGroup> groups_;
  std::vector<MeshRenderer*> scratchStatic_;
  bool staticDirty_ = true;
};

}  // namespace cc
