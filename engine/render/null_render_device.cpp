/*
 * Tracks meshes, textures and render targets in three maps keyed by ids from one shared counter,
 * and keeps sizes and triangle counts instead of their data. beginFrame zeroes the statistics,
 * renderView and renderOverlay add to them, and endFrame counts the frame. renderView also
 * remembers the clear colour of the screen or target it clears, which readPixels later returns as
 * a flat picture. Text measurement goes through a real font library.
 */
#include "engine/render/null_render_device.hpp"

namespace cc {

NullRenderDevice::NullRenderDevice(int w, int h) : screenW_(std::max(1, w)), screenH_(std::max(1, h)) {}
NullRenderDevice::~NullRenderDevice() = default;

MeshId NullRenderDevice::createMesh(const Mesh& mesh) {
  // A refused mesh uses up no id; updateMesh applies the same test and on failure leaves the
  // stored count as it was.
  if (mesh.empty() || !mesh.valid()) return kNoMesh;
  MeshId id = nextId_++;
  meshes_[id] = mesh.triangleCount();
  return id;
}

bool NullRenderDevice::updateMesh(MeshId id, const Mesh& mesh) {
  auto it = meshes_.find(id);
  if (it == meshes_.end() || mesh.empty() || !mesh.valid()) return false;
  it->second = mesh.triangleCount();
  return true;
}

void NullRenderDevice::destroyMesh(MeshId id) { meshes_.erase(id); }

RenderTargetId NullRenderDevice::createRenderTarget(int w, int h, bool) {
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return 0;
  // The target and its texture take two ids in a row: on a fresh device, 1 and 2. The counter
  // starts at 1, so 0 can stand for failure here.
  RenderTargetId id = nextId_++;
  TextureId tex = nextId_++;
  textures_[tex] = {static_cast<float>(w), static_cast<float>(h)};
  targets_[id] = {w, h, tex, Color::black()};
  return id;
}

void NullRenderDevice::destroyRenderTarget(RenderTargetId id) {
  auto it = targets_.find(id);
  if (it == targets_.end()) return;
  // The texture goes first, while the iterator still holds its id; destroyTexture refuses to erase
  // it as long as the target lives.
  textures_.erase(it->second.texture);
  targets_.erase(it);
}

TextureId NullRenderDevice::renderTargetTexture(RenderTargetId id) const {
  auto it = targets_.find(id);
  return it == targets_.end() ? kNoTexture : it->second.texture;
}

Vec2 NullRenderDevice::renderTargetSize(RenderTargetId id) const {
  if (id == kScreenTarget) return {static_cast<float>(screenW_), static_cast<float>(screenH_)};
  auto it = targets_.find(id);
  return it == targets_.end() ? Vec2{} : Vec2{static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
}

TextureId NullRenderDevice::createTexture(int w, int h, const std::uint8_t* rgba, bool) {
  // The pixels are checked for null but not kept; only the size is stored, for textureSize.
  if (w <= 0 || h <= 0 || !rgba) return kNoTexture;
  TextureId id = nextId_++;
  textures_[id] = {static_cast<float>(w), static_cast<float>(h)};
  return id;
}

bool NullRenderDevice::updateTexture(TextureId id, int w, int h, const std::uint8_t* rgba) {
  auto it = textures_.find(id);
  if (it == textures_.end() || w <= 0 || h <= 0 || !rgba) return false;
  it->second = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

void NullRenderDevice::destroyTexture(TextureId id) {
  for (const auto& [tid, t] : targets_)
    if (t.texture == id) return;  // owned by its render target
  textures_.erase(id);
}

Vec2 NullRenderDevice::textureSize(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? Vec2{} : it->second;
}

Vec2 NullRenderDevice::measureText(const TextRun2D& run) const {
  if (!fonts_) fonts_ = std::make_unique<FontLibrary>();
  return fonts_->measure(run);
}

void NullRenderDevice::beginFrame(int w, int h) {
  screenW_ = std::max(1, w);
  screenH_ = std::max(1, h);
  stats_ = {};
}

void NullRenderDevice::renderView(const ViewParams& view, const SceneQueue& queue) {
  ++stats_.views;
  // Other clear modes leave the remembered colour alone, so readPixels keeps returning the earlier
  // one.
  if (view.clear == ClearMode::Color || view.clear == ClearMode::Sky) {
    if (view.target == kScreenTarget) screenClear_ = view.clearColor;
    else if (auto it = targets_.find(view.target); it != targets_.end()) it->second.lastClear = view.clearColor;
  }
  // The same rules as the OpenGL device: one instanced draw per batch (plus one per opaque lit
  // batch for the shadow map), one per particle system, one for all line strips of the view.
  if (view.shadows)
    for (const MeshBatch& b : queue.shadowCasters)
      if (meshes_.count(b.mesh) && !b.instances.empty() && !b.surface.transparent && !b.surface.unlit) ++stats_.drawCalls;
  // Unlike the shadow loop, which adds draw calls only, this one also counts instances and
  // triangles: a 12-triangle mesh with 100 instances is one draw and 1200 triangles.
  for (const MeshBatch& b : queue.batches) {
    auto it = meshes_.find(b.mesh);
    if (it == meshes_.end() || b.instances.empty()) continue;
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(b.instances.size());
    stats_.triangles += static_cast<long long>(it->second) * static_cast<long long>(b.instances.size());
  }
  bool lines = false;
  for (const LineStrip& l : queue.lines)
    if (l.points.size() >= 2) {
      lines = true;
      // Each segment is a quad of two triangles: 5 points make 4 segments and 8 triangles, or 10
      // when the loop closes.
      stats_.triangles += static_cast<long long>(l.points.size() - (l.loop ? 0 : 1)) * 2;
    }
  if (lines) ++stats_.drawCalls;
  for (const ParticleBatch& p : queue.particles) {
    if (p.particles.empty()) continue;
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(p.particles.size());
    stats_.triangles += static_cast<long long>(p.particles.size()) * 2;
  }
}

void NullRenderDevice::renderOverlay(const DrawList2D& list, RenderTargetId) {
  // Consecutive quads of one texture and clip share a draw; a text run is a draw of its own.
  TextureId lastTex = ~0u;
  bool lastClipped = false;
  Rect2D lastClip{};
  bool open = false;
  for (const DrawList2D::Item& it : list.sortedItems()) {
    ++stats_.overlayItems;
    if (it.kind == DrawList2D::Kind::Text) {
      ++stats_.drawCalls;
      // Text ends the current run, so a quad, a text and a quad of the same texture count three
      // draws.
      open = false;
      continue;
    }
    const TextureId tex = list.quads()[it.index].texture;
    // open is tested first, so the starting values of lastTex, lastClipped and lastClip never
    // decide anything.
    if (!open || tex != lastTex || it.clipped != lastClipped || !(it.clip == lastClip)) {
      ++stats_.drawCalls;
      open = true;
    }
    lastTex = tex;
    lastClipped = it.clipped;
    lastClip = it.clip;
  }
}

Picture NullRenderDevice::readPixels(RenderTargetId target, int x, int y, int w, int h) {
  const Vec2 size = renderTargetSize(target);
  // An unknown target has size zero and returns here, which is why at() below finds its entry.
  if (size.x <= 0 || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > static_cast<int>(size.x) ||
      y + h > static_cast<int>(size.y))
    return {};
  Color c = screenClear_;
  if (target != kScreenTarget) c = targets_.at(target).lastClear;
  // The picture is opaque whatever alpha the clear colour had.
  c.a = 1;
  return Picture(w, h, c);
}

void NullRenderDevice::endFrame() { ++framesEnded_; }

}  // namespace cc
