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
struct MeshEntry;

struct CullView {
  Mat4 viewProj;
  Vec3 position;
  float farDistance = 1000;
  int cullingMask = -1;
  // Objects whose bounding sphere covers less than this fraction of the view height are skipped
  // (distant cones and signs cost triangles and show nothing). 0 for orthographic views.
  float minScreenSize = 0;
  float projScale = 1;  // cot(fov / 2) of the projection
  // Meshes whose bounding sphere covers less than this fraction of the view height draw their
  // coarse versions (MeshEntry::farSlots); infinity: always (a shadow box), 0: never.
  float farDetailBelow = 0;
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

  // Once per frame before the views: checks the static set and rebuilds merged meshes if needed,
  // and marks the moving renderers' poses for sampling again.
  void prepare(RenderService& service, const std::vector<MeshRenderer*>& renderers);
  void build(RenderService& service, const CullView& view, const std::vector<MeshRenderer*>& renderers,
             std::vector<MeshBatch>& out);
  void invalidateStatic() { staticDirty_ = true; }
  void release(RenderService& service);
  size_t staticGroupCount() const { return groups_.size(); }
  // Distinct (mesh, surface) pairs known; bounded however many a scene makes and drops.
  size_t batchKeyCount() const { return keys_.size(); }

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
  // A moving renderer as sampled once per frame: every view of the frame (the cameras, their
  // shadow boxes, the minimap) culls and batches from these instead of walking the hierarchy again.
  struct Moving {
    Mat4 model;
    Vec3 centre;
    float radius;
    float limit;  // not drawn farther than this from the eye
    std::uint32_t layerBit;
    std::uint32_t firstSlot, slotCount;  // in movingSlots_
    std::uint32_t index;                 // in the renderer list it was sampled from
    const MeshRenderer* renderer;
    const MeshEntry* entry;
  };
  struct MovingSlot { std::uint32_t key, farKey; Color color; };
  // The batch key of the n-th drawn slot last frame, valid while its material is unchanged.
  struct KeyMemo { const Material* material; std::uint64_t version; MeshId mesh; int order; std::uint32_t key; };

  void rebuildStatic(RenderService& service);
  bool movingCurrent(const std::vector<MeshRenderer*>& renderers) const;
  void sampleMoving(RenderService& service, const std::vector<MeshRenderer*>& renderers);
  std::uint32_t keyFor(std::size_t memo, MeshId mesh, const Material& m, int order);
  // The world matrices of the moving renderers' objects and their ancestors, each multiplied
  // out once a frame from an ordered list of nodes (parents first), so a character's many parts
  // share their ancestors' work and nothing is looked up. The list is made again when the moving
  // renderers or the hierarchy above them change.
  struct PoseNode {
    const Object* object;
    std::int32_t parent;  // index in poseNodes_; -1 for a root
  };
  bool poseCurrent() const;
  void buildPose();
  std::int32_t poseNodeOf(const Object& o);
  std::vector<PoseNode> poseNodes_;
  std::vector<const MeshRenderer*> poseRenderers_;  // the moving renderers the list was made for
  std::vector<std::int32_t> poseRendererNode_;      // their nodes
  std::vector<const MeshRenderer*> scratchMoving_;
  std::unordered_map<const Object*, std::int32_t> poseIndex_;  // while the list is made
  std::vector<Mat4> worldMats_;                                 // per node, this frame
  std::vector<StaticMember> members_;
  std::vector<StaticGroup> groups_;
  std::vector<MeshRenderer*> scratchStatic_;
  bool staticDirty_ = true;

  std::vector<Moving> moving_;
  std::vector<MovingSlot> movingSlots_;
  bool movingSampled_ = false;
  std::size_t movingFromCount_ = 0;
  std::vector<Key> keys_;
  std::unordered_map<Key, std::uint32_t, KeyHash> keyIds_;
  std::vector<KeyMemo> keyMemos_;
  // The view being built: per key its batch (or -1) and instance count, and what passed the cull.
  std::vector<std::int32_t> viewBatch_;
  std::vector<std::uint32_t> viewCount_;
  struct Shown { const Moving* moving; bool far; };
  std::vector<Shown> viewShown_;
};

}  // namespace cc
