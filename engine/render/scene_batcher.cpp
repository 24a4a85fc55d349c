/*
 * Turns renderers into mesh batches for a view, along two paths. prepare() compares the static
 * renderers with the recorded ones, merges their geometry into world-space group meshes on a
 * difference, and discards the previous samples of the others. The first build() afterwards
 * samples those others once, computing world matrices, bounding spheres and batch keys; later
 * views reuse them while the renderer list still matches. Each build() culls both sets and appends
 * to the caller's list. A batch key is an index into keys_, so the key table, its lookup map and
 * the memos must be reset together.
 */
#include "engine/render/scene_batcher.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include "engine/core/object.hpp"
#include "engine/render/mesh_library.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_service.hpp"

namespace cc {

// Adding a clip row to row 3 gives the lower plane of an axis, subtracting it the upper one: i = 0
// is row 3 + row 0 (left), i = 1 is row 3 - row 0 (right). Normals point inward and are scaled to
// unit length, so sphereVisible() can compare plane distances with a radius in world units.
void CullView::computePlanes() {
  // Rows of the clip matrix combine into the six planes (left, right, bottom, top, near, far).
  auto row = [&](int r, int c) { return viewProj.m[c * 4 + r]; };
  for (int i = 0; i < 6; ++i) {
    const int axis = i / 2;
    const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    for (int c = 0; c < 4; ++c) planes[i][c] = row(3, c) + sign * row(axis, c);
    const float len = std::sqrt(planes[i][0] * planes[i][0] + planes[i][1] * planes[i][1] + planes[i][2] * planes[i][2]);
    if (len > 1e-12f)
      for (float& v : planes[i]) v /= len;
  }
}

bool CullView::sphereVisible(Vec3 c, float r) const {
  const float d = (c - position).length();
  if (d - r > farDistance) return false;
  // Cross-multiplied to avoid a division. With r = 1, projScale = 1 and minScreenSize = 0.01, a
  // sphere at d = 150 is dropped since 1 < 1.5. The d > r test keeps a sphere that contains the
  // eye.
  if (minScreenSize > 0 && d > r && r * projScale < minScreenSize * d) return false;
  // Rejects only a sphere wholly behind one plane, so one just outside a frustum corner may still
  // pass.
  for (const auto& p : planes)
    if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) return false;
  return true;
}

size_t SceneBatcher::KeyHash::operator()(const Key& k) const {
  // Fields left out of the hash, such as the emission alpha, can only cause collisions; key
  // equality still decides.
  auto mix = [](size_t h, size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); };
  auto f = [](float x) { std::uint32_t u; std::memcpy(&u, &x, 4); return static_cast<size_t>(u); };
  const SurfaceParams& s = k.surface;
  size_t h = k.mesh;
  h = mix(h, s.texture);
  h = mix(h, f(s.textureOffset.x));
  h = mix(h, f(s.textureOffset.y));
  h = mix(h, f(s.textureScale.x));
  h = mix(h, f(s.textureScale.y));
  h = mix(h, (s.emission ? 1u : 0u) | (s.unlit ? 2u : 0u) | (s.transparent ? 4u : 0u) | (s.doubleSided ? 8u : 0u));
  h = mix(h, f(s.emissionColor.r) ^ (f(s.emissionColor.g) << 1) ^ (f(s.emissionColor.b) << 2));
  return mix(h, static_cast<size_t>(k.order));
}

SceneBatcher::~SceneBatcher() = default;

namespace {
// The longest basis column bounds how far an axis-aligned scale stretches a sphere: scales (1, 2,
// 3) give max(1, 4, 9) and so 3. Comparing squares leaves a single root.
float maxScale(const Mat4& m) {
  const float sx = Vec3{m.m[0], m.m[1], m.m[2]}.sqrLength();
  const float sy = Vec3{m.m[4], m.m[5], m.m[6]}.sqrLength();
  const float sz = Vec3{m.m[8], m.m[9], m.m[10]}.sqrLength();
  return std::sqrt(std::max(sx, std::max(sy, sz)));
}
// Only static renderers with exactly one mesh slot are merged. rebuildStatic() and sampleMoving()
// share this test, so a static renderer with several slots takes the moving path and none is drawn
// by both.
bool staticCandidate(MeshRenderer* r, const MeshEntry* e) { return r->isStatic && e && e->slots.size() == 1; }
// m * scaling(s), without the full product.
Mat4 scaled(Mat4 m, Vec3 s) {
  // Scales the three basis columns and leaves the translation in m[12] to m[14] alone.
  for (int i = 0; i < 4; ++i) { m.m[i] *= s.x; m.m[4 + i] *= s.y; m.m[8 + i] *= s.z; }
  return m;
}
// The 128 m cell of static grouping along an axis. Positions past any map share the outermost
// cells, and a position that is not a number (a body thrown by absurd physics) the middle one.
int cellOf(float v) {
  // Floor keeps the cells on both sides of zero apart: -1 falls in cell -1 and 1 in cell 0, where
  // truncation would put both in 0. The clamp comes before the cast because converting an
  // out-of-range float to int is undefined.
  const float cell = std::floor(v / 128.0f);
  return std::isfinite(cell) ? static_cast<int>(std::clamp(cell, -1.0e6f, 1.0e6f)) : 0;
}
// Keys made beyond this start the table afresh (a texture scrolled every frame makes a new
// surface every frame).
constexpr std::size_t kMaxKeys = 4096;
}  // namespace

void SceneBatcher::prepare(RenderService& service, const std::vector<MeshRenderer*>& renderers) {
  scratchStatic_.clear();
  for (MeshRenderer* r : renderers)
    if (r->isStatic) scratchStatic_.push_back(r);
  // The comparison goes by position, so a changed order also forces a rebuild. Transforms are not
  // compared: a static renderer that only moved stays where it was baked until invalidateStatic()
  // is called.
  bool same = !staticDirty_ && scratchStatic_.size() == members_.size();
  for (size_t i = 0; same && i < scratchStatic_.size(); ++i) {
    MeshRenderer* r = scratchStatic_[i];
    const StaticMember& m = members_[i];
    const MeshEntry* e = r->resolveMesh(service);
    // Needs at least one material, and a non-null first one, on each static renderer.
    const Material* mat = r->sharedMaterials()[0].get();
    same = m.renderer == r && m.material == mat && m.version == mat->version() && m.mesh == (e ? e->id : kNoMesh);
  }
  if (!same) rebuildStatic(service);
  movingSampled_ = false;
}

// Destroys the merged meshes while the device is still at hand, which the destructor does not do.
// The dirty flag makes the next prepare() build them again.
void SceneBatcher::release(RenderService& service) {
  for (StaticGroup& g : groups_) service.device().destroyMesh(g.mesh);
  groups_.clear();
  members_.clear();
  staticDirty_ = true;
}

bool SceneBatcher::poseCurrent() const {
  if (scratchMoving_ != poseRenderers_) return false;
  // Children before parents: a node's object is known alive (a live renderer's, or the parent of
  // a node checked already) before its own parent is read.
  for (std::size_t k = 0; k < poseRenderers_.size(); ++k)
    if (&poseRenderers_[k]->object() != poseNodes_[static_cast<std::size_t>(poseRendererNode_[k])].object) return false;
  // Parents have lower indices than their children, so walking down from the end gives the order
  // needed here.
  for (std::size_t i = poseNodes_.size(); i-- > 0;) {
    const PoseNode& n = poseNodes_[i];
    const Object* expected = n.parent < 0 ? nullptr : poseNodes_[static_cast<std::size_t>(n.parent)].object;
    if (n.object->parent() != expected) return false;
  }
  return true;
}

std::int32_t SceneBatcher::poseNodeOf(const Object& o) {
  if (auto it = poseIndex_.find(&o); it != poseIndex_.end()) return it->second;
  // The recursion appends the ancestors first, so the index must be taken after it. A chain root,
  // arm, hand becomes nodes 0, 1, 2 with parents -1, 0, 1; siblings find the shared ancestors in
  // poseIndex_.
  const std::int32_t parent = o.parent() ? poseNodeOf(*o.parent()) : -1;
  const auto index = static_cast<std::int32_t>(poseNodes_.size());
  poseNodes_.push_back({&o, parent});
  poseIndex_.emplace(&o, index);
  return index;
}

void SceneBatcher::buildPose() {
  poseNodes_.clear();
  poseIndex_.clear();
  poseRendererNode_.clear();
  for (const MeshRenderer* r : scratchMoving_) poseRendererNode_.push_back(poseNodeOf(r->object()));
  poseRenderers_ = scratchMoving_;
  poseIndex_.clear();
}

void SceneBatcher::rebuildStatic(RenderService& service) {
  for (StaticGroup& g : groups_) service.device().destroyMesh(g.mesh);
  groups_.clear();
  members_.clear();
  staticDirty_ = false;
  // Group key: surface, layer, sorting order, 128 m cell; the colour is baked into the vertices.
  struct GroupKey {
    Key key;
    int layer, cx, cz;
  };
  struct Part {
    const Mesh* mesh;
    Mat4 model;
    Color tint;
  };
  struct Group {
    GroupKey key;
    std::vector<Part> parts;
    std::size_t vertices = 0, indices = 0;
  };
  std::vector<Group> grouped;
  std::unordered_map<Key, std::vector<size_t>, KeyHash> byKey;
  for (MeshRenderer* r : scratchStatic_) {
    const MeshEntry* e = r->resolveMesh(service);
    const std::shared_ptr<Material>& mat = r->sharedMaterials()[0];
    // Recorded before the skip below, so members_ lines up entry for entry with scratchStatic_
    // even for renderers that are not merged; prepare() relies on that.
    members_.push_back({r, mat.get(), mat->version(), e ? e->id : kNoMesh});
    if (!staticCandidate(r, e) || !e->mesh) continue;
    const Mat4 model = r->modelMatrix();
    const Vec3 c = model.transformPoint(e->bounds.center());
    // The mesh id is left as kNoMesh so that different source meshes with the same surface can
    // merge. Layer and cell stay in the key because a group is culled as a whole.
    GroupKey gk{{kNoMesh, mat->surface(), r->sortingOrder}, r->object().layer(), cellOf(c.x), cellOf(c.z)};
    // A new group will take this index, so it can be entered in byKey before the push.
    size_t slot = grouped.size();
    bool found = false;
    for (size_t i : byKey[gk.key]) {
      const GroupKey& o = grouped[i].key;
      if (o.layer == gk.layer && o.cx == gk.cx && o.cz == gk.cz) { slot = i; found = true; break; }
    }
    if (!found) {
      byKey[gk.key].push_back(slot);
      grouped.push_back({gk, {}});
    }
    Group& g = grouped[slot];
    g.parts.push_back({e->mesh.get(), model, mat->color()});
    g.vertices += e->mesh->vertexCount();
    g.indices += e->mesh->indices.size();
  }
  // Each group's mesh is sized once (a track or a town merges thousands of parts), handed to the
  // device and dropped before the next is made.
  for (const Group& group : grouped) {
    Mesh mesh;
    mesh.reserve(group.vertices, group.indices);
    for (const Part& p : group.parts) mesh.append(*p.mesh, p.model, p.tint);
    StaticGroup g;
    g.mesh = service.device().createMesh(mesh);
    // A group the device could not make a mesh for is left out.
    if (g.mesh == kNoMesh) continue;
    g.surface = group.key.key.surface;
    const Bounds b = mesh.bounds();
    g.centre = b.center();
    g.radius = b.radius();
    g.layer = group.key.layer;
    g.order = group.key.key.order;
    groups_.push_back(g);
  }
}

bool SceneBatcher::movingCurrent(const std::vector<MeshRenderer*>& renderers) const {
  // A camera's hook may switch renderers on or off between the views of a frame.
  if (!movingSampled_ || renderers.size() != movingFromCount_) return false;
  // Only pointers are compared; the sampled renderers are not dereferenced.
  for (const Moving& m : moving_)
    if (renderers[m.index] != m.renderer) return false;
  return true;
}

// The memo slot is the position in the sampling order. A hit skips hashing the surface; when
// positions shift, the checks miss and the key is looked up again.
std::uint32_t SceneBatcher::keyFor(std::size_t memo, MeshId mesh, const Material& m, int order) {
  if (memo < keyMemos_.size()) {
    const KeyMemo& k = keyMemos_[memo];
    if (k.material == &m && k.version == m.version() && k.mesh == mesh && k.order == order) return k.key;
  } else {
    keyMemos_.resize(memo + 1);
  }
  const SurfaceParams& s = m.surface();
  // Sorting order matters only for transparent surfaces: opaque slots with orders 2 and 5 share
  // one key, transparent ones get two.
  const Key k{mesh, s, s.transparent ? order : 0};
  // The new id equals the index that push_back gives the key; for a known key emplace changes
  // nothing and returns the old id.
  const auto [it, inserted] = keyIds_.emplace(k, static_cast<std::uint32_t>(keys_.size()));
  if (inserted) keys_.push_back(k);
  keyMemos_[memo] = {&m, m.version(), mesh, order, it->second};
  return it->second;
}

void SceneBatcher::sampleMoving(RenderService& service, const std::vector<MeshRenderer*>& renderers) {
  // Done before any slot is sampled, since slots and memos hold indices into keys_.
  if (keys_.size() > kMaxKeys) {
    keys_.clear();
    keyIds_.clear();
    keyMemos_.clear();
  }
  moving_.clear();
  movingSlots_.clear();
  scratchMoving_.clear();
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    MeshRenderer* r = renderers[i];
    const MeshEntry* e = r->resolveMesh(service);
    if (!e || staticCandidate(r, e)) continue;  // a static one is drawn through its group
    Moving mv;
    mv.index = static_cast<std::uint32_t>(i);
    mv.renderer = r;
    mv.entry = e;
    moving_.push_back(mv);
    // Kept parallel to moving_, so poseRendererNode_[k] belongs to moving_[k].
    scratchMoving_.push_back(r);
  }
  if (!poseCurrent()) buildPose();
  worldMats_.resize(poseNodes_.size());
  for (std::size_t i = 0; i < poseNodes_.size(); ++i) {
    const PoseNode& n = poseNodes_[i];
    const Transform& t = n.object->transform();
    const Mat4 local = Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
    // Parents come first in the list, so the parent's world matrix is already computed for this
    // sample.
    worldMats_[i] = n.parent < 0 ? local : worldMats_[static_cast<std::size_t>(n.parent)].affineTimes(local);
  }
  std::size_t memo = 0;
  for (std::size_t k = 0; k < moving_.size(); ++k) {
    Moving& mv = moving_[k];
    MeshRenderer* r = renderers[mv.index];
    const MeshEntry* e = mv.entry;
    const Mat4& world = worldMats_[static_cast<std::size_t>(poseRendererNode_[k])];
    // The renderer's size goes into its own model matrix only; child objects do not inherit it.
    mv.model = r->size == Vec3::one() ? world : scaled(world, r->size);
    mv.centre = mv.model.transformPoint(e->bounds.center());
    mv.radius = e->bounds.radius() * maxScale(mv.model);
    // A distance of zero or less means the service's default applies.
    mv.limit = r->cullDistance > 0 ? r->cullDistance : service.cullDistance;
    mv.layerBit = 1u << (r->object().layer() & 31);
    mv.firstSlot = static_cast<std::uint32_t>(movingSlots_.size());
    const auto& mats = r->sharedMaterials();
    // Coarse meshes count only when the list matches the slots one to one; a missing one falls
    // back to the full mesh's key.
    const bool hasFar = e->farSlots.size() == e->slots.size();
    for (size_t s = 0; s < e->slots.size(); ++s) {
      if (e->slots[s] == kNoMesh) continue;
      // Surplus slots reuse the last material: four slots with two materials take 0, 1, 1, 1. An
      // empty material list would wrap the subtraction.
      const Material& m = *mats[std::min(s, mats.size() - 1)];
      const std::uint32_t key = keyFor(memo++, e->slots[s], m, r->sortingOrder);
      const bool far = hasFar && e->farSlots[s] != kNoMesh;
      movingSlots_.push_back({key, far ? keyFor(memo++, e->farSlots[s], m, r->sortingOrder) : key, m.color()});
    }
    mv.slotCount = static_cast<std::uint32_t>(movingSlots_.size()) - mv.firstSlot;
  }
  movingSampled_ = true;
  movingFromCount_ = renderers.size();
}

void SceneBatcher::build(RenderService& service, const CullView& view, const std::vector<MeshRenderer*>& renderers,
                         std::vector<MeshBatch>& out) {
  if (!movingCurrent(renderers)) sampleMoving(service, renderers);
  for (const StaticGroup& g : groups_) {
    if (!(view.cullingMask & (1 << (g.layer & 31)))) continue;
    if (!view.sphereVisible(g.centre, g.radius)) continue;
    MeshBatch& b = out.emplace_back();
    b.mesh = g.mesh;
    b.surface = g.surface;
    // Vertices are already in world space with the colour baked in, hence the identity matrix and
    // white.
    b.instances.push_back({Mat4::identity(), Color::white()});
  }
  // Cull, count each batch's instances, then fill: every instance list is sized once.
  viewBatch_.assign(keys_.size(), -1);
  viewCount_.assign(keys_.size(), 0);
  viewShown_.clear();
  const std::uint32_t mask = static_cast<std::uint32_t>(view.cullingMask);
  for (const Moving& mv : moving_) {
    if (!(mask & mv.layerBit)) continue;
    const float distance = (mv.centre - view.position).length();
    // Measured to the near side of the sphere: with radius 2 and limit 50 it is dropped beyond 52.
    if (distance - mv.radius > mv.limit) continue;
    if (!view.sphereVisible(mv.centre, mv.radius)) continue;
    // With radius 1, projScale 1.5 and farDetailBelow 0.05, the coarse mesh is used beyond a
    // distance of 30.
    const bool far = mv.radius * view.projScale < view.farDetailBelow * distance;
    viewShown_.push_back({&mv, far});
    for (std::uint32_t s = mv.firstSlot; s < mv.firstSlot + mv.slotCount; ++s) {
      const std::uint32_t key = far ? movingSlots_[s].farKey : movingSlots_[s].key;
      if (viewCount_[key]++ == 0) {
        // Stored as an index because growing the output vector may move its batches.
        viewBatch_[key] = static_cast<std::int32_t>(out.size());
        MeshBatch& b = out.emplace_back();
        b.mesh = keys_[key].mesh;
        b.surface = keys_[key].surface;
      }
    }
  }
  for (std::size_t k = 0; k < keys_.size(); ++k)
    if (viewBatch_[k] >= 0) out[static_cast<std::size_t>(viewBatch_[k])].instances.reserve(viewCount_[k]);
  // Uses the far choice saved while counting, so each key read here has a batch and the reserved
  // sizes match.
  for (const Shown& shown : viewShown_) {
    const Moving& mv = *shown.moving;
    for (std::uint32_t s = mv.firstSlot; s < mv.firstSlot + mv.slotCount; ++s) {
      const MovingSlot& slot = movingSlots_[s];
      const std::uint32_t key = shown.far ? slot.farKey : slot.key;
      out[static_cast<std::size_t>(viewBatch_[key])].instances.push_back({mv.model, slot.color});
    }
  }
}

}  // namespace cc
