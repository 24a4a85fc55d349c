/*
 * Turns the registered components into views and draw queues for the device. render() applies a
 * changed quality level, begins the device frame, then draws the minimaps, the cameras by depth
 * and the overlay; endOfFrame() saves waiting captures, copies the counters and ends the device
 * frame. Each view is filled in first, then buildQueue() refills the shared queue_, which goes to
 * the device before the next view reuses it. Components are held as plain pointers, so they must
 * be removed before they are destroyed.
 */
#include "engine/render/render_service.hpp"

#include "engine/render/picture_texture.hpp"

#include <algorithm>
#include <limits>
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/builtin_textures.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/window.hpp"

namespace cc {
namespace {
// Ignores null and a pointer already listed, so one removal is enough after a double add. New
// entries go to the end; mainCamera() and the choice of the sun depend on that order.
template <class T>
void addUnique(std::vector<T*>& v, T* p) {
  if (p && std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
}
// Keeps the order of the remaining entries; a pointer that is not listed changes nothing.
template <class T>
void removeOne(std::vector<T*>& v, T* p) {
  auto it = std::find(v.begin(), v.end(), p);
  if (it != v.end()) v.erase(it);
}
}  // namespace

// meshes_ is built from *device_ and art_. Members are initialised in the order the class declares
// them, so both must stay declared ahead of it.
RenderService::RenderService(Engine& engine, std::unique_ptr<RenderDevice> device, Window* window)
    : engine_(engine), device_(std::move(device)), window_(window), meshes_(*device_, art_) {}

RenderService::~RenderService() {
  // Done here while the whole service still exists, as the batcher is handed a reference to it.
  // The members go after this body, in reverse order of declaration, so the device outlives
  // meshes_ and batcher_.
  batcher_.release(*this);
  for (auto& [name, id] : textures_) device_->destroyTexture(id);
  // Render textures still held elsewhere see the token gone and leave the device alone.
  alive_.reset();
}

Vec2 RenderService::screenSize() const {
  // With a window, the size given to setScreenSize() is stored but not used.
  if (window_) return window_->drawableSize();
  return {static_cast<float>(screenW_), static_cast<float>(screenH_)};
}

void RenderService::setScreenSize(int w, int h) {
  // At least one pixel each way: (0, 600) becomes 1x600.
  screenW_ = std::max(1, w);
  screenH_ = std::max(1, h);
}

// ---- resources ----

std::shared_ptr<Material> RenderService::sharedMaterial(const std::string& name, const Material* initial) {
  auto it = materials_.find(name);
  if (it != materials_.end()) return it->second;
  // Only the first request for a name looks at initial, and it copies it. A later caller with a
  // different initial gets the existing material unchanged.
  auto m = initial ? std::make_shared<Material>(*initial) : std::make_shared<Material>();
  m->setName(name);
  materials_[name] = m;
  return m;
}

std::shared_ptr<Material> RenderService::findMaterial(const std::string& name) const {
  auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second;
}

TextureId RenderService::texture(const std::string& name) {
  if (name.empty()) return kNoTexture;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  Picture pic;
  std::string error;
  bool ok;
  if (name.rfind("builtin:", 0) == 0) {
    // Drops the eight characters of the prefix: "builtin:road" asks for "road".
    ok = BuiltinTextures::make(name.substr(8), pic);
    if (!ok) error = "unknown built-in texture \"" + name + "\"";
  } else {
    const std::filesystem::path rel(name);
    bool safe = rel.is_relative();
    // One ".." part is enough to refuse the path, even in "a/../b.png", which would stay inside.
    // Absolute paths are refused because joining one to assetDir would replace the folder.
    for (const auto& part : rel) safe = safe && part != "..";
    ok = safe && pic.loadPng((engine_.options().assetDir / rel).string(), &error);
    if (!safe) error = "the path leaves the asset folder";
  }
  TextureId id = kNoTexture;
  if (ok) id = device_->createTexture(pic.width(), pic.height(), pic.data(), true);
  else engine_.log().error("texture " + name + ": " + error, "render");
  // A failure is stored as kNoTexture too, so a bad name is tried and logged once; a file added
  // later under that name is not picked up by this service.
  textures_[name] = id;
  return id;
}

std::shared_ptr<PictureTexture> RenderService::createTexture(const Picture& p, bool smooth) {
  if (p.empty()) return nullptr;
  const TextureId id = device_->createTexture(p.width(), p.height(), p.data(), smooth);
  if (id == kNoTexture) return nullptr;
  // Not entered in textures_, so the destructor's loop does not free it; that is left to the
  // handle.
  return std::make_shared<PictureTexture>(*device_, alive_, id, p.width(), p.height());
}

std::shared_ptr<RenderTexture> RenderService::createRenderTexture(int w, int h, bool depth) {
  auto rt = std::make_shared<RenderTexture>(*device_, alive_, w, h, depth);
  if (!rt->valid()) {
    engine_.log().error("cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " render texture", "render");
    return nullptr;
  }
  return rt;
}

std::shared_ptr<RenderTexture> RenderService::namedRenderTexture(const std::string& name, int w, int h) {
  // The map holds weak pointers, so a target lives only while someone uses it, and the next
  // request makes a new one. While it lives, the requested size is ignored: an existing 256x256
  // target also answers a request for 512x512.
  if (auto it = namedTargets_.find(name); it != namedTargets_.end())
    if (auto rt = it->second.lock()) return rt;
  auto rt = createRenderTexture(w, h, true);
  // A failure is not stored, so the next request tries again.
  if (rt) namedTargets_[name] = rt;
  return rt;
}

// ---- registration ----

void RenderService::add(MeshRenderer* r) {
  addUnique(renderers_, r);
  if (r && r->isStatic) batcher_.invalidateStatic();
}
void RenderService::remove(MeshRenderer* r) {
  removeOne(renderers_, r);
  // The merged geometry may still contain this renderer, so it has to be built again without it.
  if (r && r->isStatic) batcher_.invalidateStatic();
}
void RenderService::add(Camera* c) { addUnique(cameras_, c); }
void RenderService::remove(Camera* c) { removeOne(cameras_, c); }
// The light at the front of the list acts as the sun; the next one takes over when it is removed.
void RenderService::add(Light* l) { addUnique(lights_, l); }
void RenderService::remove(Light* l) { removeOne(lights_, l); }
void RenderService::add(LineRenderer* l) { addUnique(lines_, l); }
void RenderService::remove(LineRenderer* l) { removeOne(lines_, l); }
void RenderService::add(ParticleSystem* p) { addUnique(particles_, p); }
void RenderService::remove(ParticleSystem* p) { removeOne(particles_, p); }
void RenderService::add(MiniMap* m) { addUnique(maps_, m); }
void RenderService::remove(MiniMap* m) { removeOne(maps_, m); }
void RenderService::add(MiniMapIcon* i) { addUnique(icons_, i); }
void RenderService::remove(MiniMapIcon* i) { removeOne(icons_, i); }
void RenderService::addOverlayProvider(OverlayProvider* p) { addUnique(providers_, p); }
void RenderService::removeOverlayProvider(OverlayProvider* p) { removeOne(providers_, p); }

Camera* RenderService::mainCamera() const {
  for (Camera* c : cameras_)
    if (c->object().compareTag("MainCamera")) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

// ---- frame ----

void RenderService::update(float dt) {
  // Copy: a system may be switched off while stepping (never by the step itself, but be safe).
  std::vector<ParticleSystem*> systems = particles_;
  for (ParticleSystem* p : systems) p->simulate(dt);
}

void RenderService::buildQueue(const ViewParams& view, float farDistance, int mask, bool withIcons, SceneQueue& out) {
  out.clear();
  CullView cv;
  cv.viewProj = view.projection * view.view;
  cv.position = view.position;
  cv.farDistance = farDistance;
  cv.cullingMask = mask;
  // Perspective views only (w depends on z): the y scale of the projection gives the size test.
  if (view.projection.m[11] != 0) {
    // In a usual perspective matrix this is 1 / tan(half the vertical angle), about 1.73 for 60
    // degrees.
    cv.projScale = view.projection.m[5];
    cv.minScreenSize = minScreenSize;
    cv.farDetailBelow = farDetailScreenSize;
  }
  cv.computePlanes();
  batcher_.build(*this, cv, renderers_, out.batches);
  if (view.shadows) {
    // Casters: whatever lies in the sun's box, seen or not (a tree behind the camera still
    // throws its shadow forward), within each renderer's own distance limit.
    CullView sc;
    sc.viewProj = view.shadowViewProj;
    sc.position = view.position;
    sc.farDistance = 1e9f;
    sc.cullingMask = mask;
    // Any finite size lies below infinity, so round casters use the version with fewer segments.
    sc.farDetailBelow = std::numeric_limits<float>::infinity();  // shadows show no facets
    sc.computePlanes();
    batcher_.build(*this, sc, renderers_, out.shadowCasters);
  }
  for (LineRenderer* l : lines_) {
    // The & 31 keeps the shift inside a 32-bit int. Layer 8 tests the bit worth 256, and so would
    // layer 40.
    if (!(mask & (1 << (l->object().layer() & 31)))) continue;
    LineStrip s = l->worldStrip();
    if (s.points.size() >= 2) out.lines.push_back(std::move(s));
  }
  for (ParticleSystem* p : particles_) {
    if (p->particleCount() == 0 || !(mask & (1 << (p->object().layer() & 31)))) continue;
    out.particles.emplace_back();
    p->fillBatch(out.particles.back(), view.position, *this);
  }
  if (!withIcons) return;
  // Minimap markers: flat, unlit, just under the map camera so they cover the ground.
  const MeshEntry* dot = meshes_.primitive("cylinder");
  const MeshEntry* square = meshes_.primitive("box");
  const MeshEntry* arrow = meshes_.art("map_arrow");
  SurfaceParams flat;
  flat.unlit = true;
  for (MiniMapIcon* icon : icons_) {
    if (!icon->visible) continue;
    const MeshEntry* e = icon->shape == MiniMapIconShape::Dot ? dot : (icon->shape == MiniMapIconShape::Square ? square : arrow);
    if (!e) continue;
    Vec3 p = icon->transform().position();
    // Places (squares) under vehicles (dots) under the player's arrow, wherever they overlap.
    const float above = icon->shape == MiniMapIconShape::Arrow ? 1.0f : icon->shape == MiniMapIconShape::Dot ? 0.5f : 0.0f;
    // The icon's own height is replaced. With the map camera at 100, squares lie at 97, dots at
    // 97.5 and arrows at 98.
    p.y = view.position.y - 3 + above;
    const Vec3 f = icon->transform().forward();
    // Turn about the y axis only, so markers stay flat: forward {0, 0, 1} gives 0 degrees, {1, 0,
    // 0} gives 90.
    const float yaw = std::atan2(f.x, f.z) * kRad2Deg;
    const float s = std::max(0.1f, icon->size) * std::max(0.01f, iconScale_);
    const Mat4 m = Mat4::trs(p, Quat::euler(0, yaw, 0), {s, 0.2f, s});
    // Looked up afresh for each icon, because push_back may move the batches and leave an older
    // pointer dangling.
    MeshBatch* batch = nullptr;
    for (MeshBatch& b : out.batches)
      if (b.mesh == e->id && b.surface == flat) batch = &b;
    if (!batch) {
      out.batches.push_back({e->id, flat, {}});
      batch = &out.batches.back();
    }
    batch->instances.push_back({m, icon->color});
  }
}

void RenderService::callHooks(Object& view, bool pre) {
  for (Behaviour* b : view.getComponents<Behaviour>()) {
    // Tested right before each call, so a behaviour switched off by an earlier hook is no longer
    // called.
    if (!b->isActiveAndEnabled()) continue;
    if (pre) b->onPreRender();
    else b->onPostRender();
  }
}

void RenderService::renderView(Camera& camera, bool hooks) {
  // Fetched before the hooks: a target changed by a before-render hook counts from the next call.
  // Holding the pointer keeps the target alive until the view is drawn.
  std::shared_ptr<RenderTexture> target = camera.targetTexture();
  if (hooks) callHooks(camera.object(), true);
  ViewParams v;
  v.target = target && target->valid() ? target->target() : kScreenTarget;
  v.view = camera.viewMatrix();
  v.projection = camera.projectionMatrix();
  v.position = camera.transform().position();
  v.viewport = {camera.rect[0], camera.rect[1], camera.rect[2], camera.rect[3]};
  v.clear = camera.clearFlags == CameraClear::SolidColor ? ClearMode::Color
            : camera.clearFlags == CameraClear::Depth    ? ClearMode::DepthOnly
            : camera.clearFlags == CameraClear::Sky      ? ClearMode::Sky
                                                          : ClearMode::Nothing;
  v.clearColor = camera.backgroundColor;
  v.skyColor = camera.skyColor;
  // Read after the before-render hooks: a hook may switch the global fog for this camera.
  v.fog = fog_;
  v.fog.enabled = fog_.enabled && camera.fog;
  v.light = lighting_;
  // The first light replaces the sun's direction, colour and intensity; the ambient colours stay
  // those of the global settings.
  if (!lights_.empty()) {
    v.light.sunDirection = lights_.front()->direction();
    v.light.sunColor = lights_.front()->color;
    v.light.sunIntensity = lights_.front()->intensity;
  }
  v.time = static_cast<float>(engine_.clock().unscaledTime);
  // Must come before buildQueue(), which collects casters only when v.shadows is set.
  if (shadows && camera.shadows && !camera.orthographic) setupShadows(v, camera.transform().forward());
  buildQueue(v, camera.farClipPlane, camera.cullingMask, false, queue_);
  device_->renderView(v, queue_);
  if (hooks) callHooks(camera.object(), false);
}

void RenderService::setupShadows(ViewParams& v, Vec3 forward) const {
  const Vec3 l = v.light.sunDirection.normalized();
  // The direction points away from the sun, so y is negative while it is up. The limit of -0.05 is
  // a sun about 3 degrees above the horizon; returning here leaves the view without changes.
  if (l.sqrLength() == 0 || l.y > -0.05f) return;  // a sun at or under the horizon casts nothing useful
  const float radius = std::max(5.0f, shadowDistance * 0.6f);
  Vec3 flat{forward.x, 0, forward.z};
  flat = flat.sqrLength() > 1e-6f ? flat.normalized() : Vec3{0, 0, 1};
  // With shadowDistance 90 the centre lies 40.5 ahead and the radius is 54. Under an overhead sun,
  // a box aligned with the view reaches from 13.5 behind the camera to 94.5 in front.
  Vec3 centre = v.position + flat * (shadowDistance * 0.45f);
  centre.y = v.position.y * 0.25f;
  // The up vector must not run parallel to the light, so a nearly vertical sun uses forward
  // instead.
  const Quat rot = Quat::lookRotation(l, std::fabs(l.y) > 0.99f ? Vec3::forward() : Vec3::up());
  // Move the centre in whole shadow-map texels so edges do not crawl while the camera moves.
  const float texel = 2 * radius / static_cast<float>(kShadowMapSize);
  const Vec3 right = rot * Vec3::right(), up = rot * Vec3::up();
  const float cx = dot(centre, right), cy = dot(centre, up);
  // Rounds the centre's position along both map axes: with a texel of 0.05, cx 10.02 becomes
  // 10.00, a shift of -0.02.
  centre += right * (std::round(cx / texel) * texel - cx) + up * (std::round(cy / texel) * texel - cy);
  const float depth = radius + 150;
  const Mat4 view = Mat4::view(centre - l * depth, rot);
  // With radius 54 the eye sits 204 towards the sun and the far plane is at 308, so casters count
  // from 203 before the centre to 104 beyond it.
  v.shadowViewProj = Mat4::orthographic(radius, radius, 1, depth + radius + 50) * view;
  v.shadowStrength = shadowStrength;
  v.shadows = true;
}

void RenderService::renderMiniMap(MiniMap& map) {
  ViewParams v;
  callHooks(map.object(), true);
  if (!map.prepareView(*this, v)) {
    // The after-render hooks run even when nothing is drawn, so what a before-render hook changed
    // can be put back.
    callHooks(map.object(), false);
    return;
  }
  // Like a camera, the map shows the scene's fog unless a hook switched it off for this view.
  v.fog = fog_;
  v.light = lighting_;
  if (!lights_.empty()) v.light.sunDirection = lights_.front()->direction();
  v.time = static_cast<float>(engine_.clock().unscaledTime);
  // Must be set before buildQueue(), which scales the markers by it.
  iconScale_ = map.iconScale;
  buildQueue(v, map.height + map.viewSize * 2, map.cullingMask, true, queue_);
  // Particles and lines clutter a map.
  queue_.particles.clear();
  device_->renderView(v, queue_);
  callHooks(map.object(), false);
}

void RenderService::renderCamera(Camera& camera) { renderView(camera, true); }

void RenderService::applyQualityLevel(int level) {
  // Kept unclamped because render() compares it with the platform's raw level; a clamped copy of
  // level 7 would differ each frame and apply the preset again.
  appliedQuality_ = level;
  struct Preset { bool shadows; float shadowDistance, cullDistance, minScreenSize; };
  // Lowest, Low, Medium, High, Ultra: Low and below draw no shadows.
  static constexpr Preset presets[] = {
      {false, 0, 400, 0.009f}, {false, 0, 500, 0.007f}, {true, 60, 700, 0.005f}, {true, 90, 900, 0.004f}, {true, 130, 1200, 0.003f}};
  const Preset& p = presets[std::clamp(level, 0, 4)];
  shadows = p.shadows;
  // Without shadows the last distance is kept, not overwritten with 0.
  if (p.shadows) shadowDistance = p.shadowDistance;
  cullDistance = p.cullDistance;
  minScreenSize = p.minScreenSize;
}

void RenderService::render() {
  if (const int q = engine_.platform().qualityLevel(); q != appliedQuality_) applyQualityLevel(q);
  const Vec2 ss = screenSize();
  device_->beginFrame(static_cast<int>(ss.x), static_cast<int>(ss.y));
  batcher_.prepare(*this, renderers_);
  // Maps come first, so whatever shows a map's picture later in the frame gets the new one.
  for (MiniMap* m : std::vector<MiniMap*>(maps_)) renderMiniMap(*m);
  std::vector<Camera*> order = cameras_;
  // Stable, so equal depths keep registration order: A, B, C with depths 1, 0, 1 draw as B, A, C.
  std::stable_sort(order.begin(), order.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  bool screenDrawn = false;
  for (Camera* c : order) {
    // A hook of an earlier camera may have switched this one off.
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) continue;
    screenDrawn = screenDrawn || !c->targetTexture();
    renderView(*c, true);
  }
  if (!screenDrawn) {
    // No camera drew to the screen, so an empty view with a black clear colour goes there ahead of
    // the overlay.
    ViewParams blank;
    blank.clearColor = Color::black();
    queue_.clear();
    device_->renderView(blank, queue_);
  }
  overlay_.clear();
  // Providers draw in registration order; each starts on layer 0 and sets its own sort layers.
  for (OverlayProvider* p : std::vector<OverlayProvider*>(providers_)) {
    overlay_.setLayer(0);
    p->buildOverlay(overlay_, ss);
  }
  if (!overlay_.empty()) device_->renderOverlay(overlay_, kScreenTarget);
}

Picture RenderService::readPixels(const RenderTexture* target, int x, int y, int w, int h) {
  return device_->readPixels(target ? target->target() : kScreenTarget, x, y, w, h);
}

void RenderService::captureScreenshot(const std::string& path) {
  if (path.empty()) {
    engine_.log().error("screenshot: empty file name", "render");
    return;
  }
  // Names are compared as text, so "a.png" and "./a.png" count as two captures.
  if (std::find(captures_.begin(), captures_.end(), path) == captures_.end()) captures_.push_back(path);
}

std::filesystem::path RenderService::resolveCapturePath(const std::string& name) const {
  std::filesystem::path p(name);
  return p.is_relative() ? engine_.platform().dataFolder() / p : p;
}

std::filesystem::path RenderService::captureNow(const std::string& path, std::string* error) {
  if (path.empty()) {
    if (error) *error = "empty file name";
    return {};
  }
  // Runs a full render, hooks included, and leaves captures queued by captureScreenshot() waiting.
  render();
  const Picture screen = device_->readPixels(kScreenTarget);
  const std::filesystem::path p = resolveCapturePath(path);
  if (!screen.savePng(p.string(), error, false)) return {};
  return p;
}

void RenderService::writeCaptures() {
  if (captures_.empty()) return;
  // One read-back serves all waiting names.
  const Picture screen = device_->readPixels(kScreenTarget);
  for (const std::string& name : captures_) {
    const std::filesystem::path p = resolveCapturePath(name);
    std::string error;
    // A failed file is logged and the rest are still written. The list is cleared afterwards
    // either way, so nothing is tried again.
    if (!screen.savePng(p.string(), &error, false)) engine_.log().error("screenshot: " + error, "render");
  }
  captures_.clear();
}

void RenderService::endOfFrame() {
  writeCaptures();
  lastStats_ = device_->stats();
  device_->endFrame();
  // Runs on each 120th frame, about every two seconds at 60 frames per second.
  if (engine_.clock().frameCount % 120 == 0) meshes_.collect();
}

void RenderService::sceneUnloading(Scene&) {
  // Named materials, fog and ambient belong to the scene that set them; the next scene starts
  // from the defaults unless its own RenderSettings says otherwise. Holders keep their materials.
  materials_.clear();
  fog_ = FogParams{};
  // Only the two ambient colours go back to their defaults; the other lighting settings carry over
  // to the next scene.
  const Lighting defaults;
  lighting_.ambientSky = defaults.ambientSky;
  lighting_.ambientGround = defaults.ambientGround;
  batcher_.invalidateStatic();
}

}  // namespace cc
