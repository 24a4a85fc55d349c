#pragma once
// The engine's rendering subsystem. Each frame (render()) it draws every enabled camera in depth
// order: renderers are culled by distance and view, grouped by mesh and material into instanced
// draws (static geometry pre-merged), then lines and particles; then the 2D overlay; pending
// screen captures are written at the end of the frame. Owns the device, meshes, named materials
// and textures, and the global fog and light settings.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "engine/core/service.hpp"
#include "engine/render/art/art_library.hpp"
#include "engine/render/draw_list_2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_library.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/scene_batcher.hpp"

namespace cc {

class Engine;
class Window;
class Camera;
class Light;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;
class MiniMap;
class Object;
class MiniMapIcon;
class PictureTexture;
class RenderTexture;

class RenderService : public Service {
 public:
  // window may be null (headless): the screen is then a virtual one of setScreenSize().
  RenderService(Engine& engine, std::unique_ptr<RenderDevice> device, Window* window = nullptr);
  ~RenderService() override;

  Engine& engine() const { return engine_; }
  RenderDevice& device() const { return *device_; }
  MeshLibrary& meshes() { return meshes_; }
  // The models MeshRenderer.art names; the game adds its own at start.
  ArtLibrary& art() { return art_; }
  const ArtLibrary& art() const { return art_; }
  Vec2 screenSize() const;
  void setScreenSize(int width, int height);

  // Global settings (a scene's RenderSettings component writes them when it is enabled).
  FogParams& fog() { return fog_; }
  bool fogEnabled() const { return fog_.enabled; }
  void setFogEnabled(bool on) { fog_.enabled = on; }
  Lighting& lighting() { return lighting_; }
  // Renderers farther than this from a camera are skipped (a renderer may set its own).
  float cullDistance = 900;
  // Renderers smaller on screen than this fraction of the view height are skipped.
  float minScreenSize = 0.004f;
  // Round meshes smaller on screen than this fraction of the view height draw in fewer segments.
  float farDetailScreenSize = 0.025f;
  // Sun shadows over a square of shadowDistance metres in front of each camera.
  bool shadows = true;
  float shadowDistance = 90;
  float shadowStrength = 0.6f;
  // Follows the platform's graphics quality (0 Lowest .. 4 Ultra): shadows and view distances.
  // Called by render() whenever the platform's level changes.
  void applyQualityLevel(int level);

  // Named shared materials, made on first request from `initial`.
  std::shared_ptr<Material> sharedMaterial(const std::string& name, const Material* initial = nullptr);
  std::shared_ptr<Material> findMaterial(const std::string& name) const;
  // Textures by name: PNG files under the asset folder ("textures/road.png") or built-in
  // patterns ("builtin:checker", "builtin:road", "builtin:stripes", "builtin:grass", "builtin:water").
  // kNoTexture with one error line in the log for a missing or bad file (asked once).
  TextureId texture(const std::string& name);
  // A texture of the picture's pixels, owned by the returned handle; nullptr for an empty picture.
  std::shared_ptr<PictureTexture> createTexture(const Picture& picture, bool smooth = true);
  // Off-screen targets; a named one is shared by everyone who asks for the name.
  std::shared_ptr<RenderTexture> createRenderTexture(int width, int height, bool depth = true);
  std::shared_ptr<RenderTexture> namedRenderTexture(const std::string& name, int width, int height);

  // The first enabled camera tagged "MainCamera", else the first enabled camera.
  Camera* mainCamera() const;
  const std::vector<Camera*>& cameras() const { return cameras_; }

  // Renders one camera now (into its target texture or the screen), with its hooks.
  void renderCamera(Camera& camera);
  // Pixels of a region of a render texture (nullptr: the screen), top-left origin.
  Picture readPixels(const RenderTexture* target, int x, int y, int width, int height);
  // Writes the screen as rendered at the end of this frame to a PNG; a relative path lands in
  // the data folder. Two captures of one path in a frame write once.
  void captureScreenshot(const std::string& path);
  size_t pendingCaptures() const { return captures_.size(); }
  // Draws the current state now and writes the screen to a PNG (tools and automation between
  // frames). Returns the written path, or empty with error set.
  std::filesystem::path captureNow(const std::string& path, std::string* error);

  void addOverlayProvider(OverlayProvider* p);
  void removeOverlayProvider(OverlayProvider* p);
  DrawList2D& overlay() { return overlay_; }

  // Counters of the last complete frame.
  const FrameStats& lastFrameStats() const { return lastStats_; }

  // Component registration (called from the components' enable/disable).
  void add(MeshRenderer* r);
  void remove(MeshRenderer* r);
  void add(Camera* c);
  void remove(Camera* c);
  void add(Light* l);
  void remove(Light* l);
  void add(LineRenderer* l);
  void remove(LineRenderer* l);
  void add(ParticleSystem* p);
  void remove(ParticleSystem* p);
  void add(MiniMap* m);
  void remove(MiniMap* m);
  void add(MiniMapIcon* i);
  void remove(MiniMapIcon* i);
  const std::vector<MiniMapIcon*>& miniMapIcons() const { return icons_; }
  size_t rendererCount() const { return renderers_.size(); }
  // Marks the static batches for rebuilding (a static renderer moved on purpose).
  void invalidateStatic() { batcher_.invalidateStatic(); }
  const SceneBatcher& batcher() const { return batcher_; }

  // Service hooks.
  void update(float dt) override;
  void render() override;
  void endOfFrame() override;
  void sceneUnloading(Scene& scene) override;

  // For render textures: the device lives as long as this token.
  std::weak_ptr<char> aliveToken() const { return alive_; }

 private:
  struct ViewSetup;
  void renderView(Camera& camera, bool hooks);
  void renderMiniMap(MiniMap& map);
  void buildQueue(const ViewParams& view, float farDistance, int cullingMask, bool withIcons, SceneQueue& out);
  // Before- and after-render hooks of the behaviours on a view's object (camera or minimap).
  void callHooks(Object& view, bool pre);
  void setupShadows(ViewParams& view, Vec3 forward) const;
  void writeCaptures();
  std::filesystem::path resolveCapturePath(const std::string& name) const;

  Engine& engine_;
  std::unique_ptr<RenderDevice> device_;
  Window* window_;
  int screenW_ = 1280, screenH_ = 720;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
  ArtLibrary art_;
  MeshLibrary meshes_;
  SceneBatcher batcher_;
  FogParams fog_;
  Lighting lighting_;
  std::vector<MeshRenderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<LineRenderer*> lines_;
  std::vector<ParticleSystem*> particles_;
  std::vector<MiniMap*> maps_;
  std::vector<MiniMapIcon*> icons_;
  std::vector<OverlayProvider*> providers_;
  std::unordered_map<std::string, std::shared_ptr<Material>> materials_;
  std::unordered_map<std::string, TextureId> textures_;
  std::unordered_map<std::string, std::weak_ptr<RenderTexture>> namedTargets_;
  std::vector<std::string> captures_;
  DrawList2D overlay_;
  SceneQueue queue_;
  FrameStats lastStats_;
  float iconScale_ = 1;
  int appliedQuality_ = -1;
};

}  // namespace cc
