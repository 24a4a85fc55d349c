#pragma once
// A render device that draws nothing but keeps the books: it counts draw calls, instances and
// triangles as the OpenGL device would issue them, and answers pixel reads with pictures of the
// right size filled with the clear colour last used on that target. Used headless and in tests.
#include <memory>
#include <unordered_map>
#include "engine/render/font_library.hpp"
#include "engine/render/render_device.hpp"

namespace cc {

class NullRenderDevice : public RenderDevice {
 public:
  explicit NullRenderDevice(int screenWidth = 1280, int screenHeight = 720);
  ~NullRenderDevice() override;

  std::string backendName() const override { return "null"; }
  bool drawsPixels() const override { return false; }
  using RenderDevice::readPixels;

  MeshId createMesh(const Mesh& mesh) override;
  bool updateMesh(MeshId id, const Mesh& mesh) override;
  void destroyMesh(MeshId id) override;
  bool hasMesh(MeshId id) const override { return meshes_.count(id) != 0; }

  RenderTargetId createRenderTarget(int width, int height, bool depth) override;
  void destroyRenderTarget(RenderTargetId id) override;
  TextureId renderTargetTexture(RenderTargetId id) const override;
  Vec2 renderTargetSize(RenderTargetId id) const override;

  TextureId createTexture(int width, int height, const std::uint8_t* rgba, bool smooth) override;
  bool updateTexture(TextureId id, int width, int height, const std::uint8_t* rgba) override;
  void destroyTexture(TextureId id) override;
  Vec2 textureSize(TextureId id) const override;
  Vec2 measureText(const TextRun2D& run) const override;

  void beginFrame(int screenWidth, int screenHeight) override;
  void renderView(const ViewParams& view, const SceneQueue& queue) override;
  void renderOverlay(const DrawList2D& list, RenderTargetId target) override;
  Picture readPixels(RenderTargetId target, int x, int y, int width, int height) override;
  void endFrame() override;

  // Live resources, for leak checks in tests.
  size_t meshCount() const { return meshes_.size(); }
  size_t textureCount() const { return textures_.size(); }
  size_t renderTargetCount() const { return targets_.size(); }
  int framesEnded() const { return framesEnded_; }

 private:
  struct Target { int width, height; TextureId texture; Color lastClear; };
  std::unordered_map<MeshId, size_t> meshes_;  // triangle counts
  std::unordered_map<TextureId, Vec2> textures_;
  std::unordered_map<RenderTargetId, Target> targets_;
  std::uint32_t nextId_ = 1;
  int screenW_, screenH_;
  Color screenClear_ = Color::black();
  int framesEnded_ = 0;
  mutable std::unique_ptr<FontLibrary> fonts_;  // opened on the first text measurement
};

}  // namespace cc
