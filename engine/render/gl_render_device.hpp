#pragma once
// OpenGL 3.3 core render device (through libepoxy). Needs a current context of at least 3.3
// (or ES 3.0) when created and for every call. Meshes live in their own vertex arrays; each batch
// is one instanced draw; lines of a view share one draw; particles are instanced billboards.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include <epoxy/gl.h>
#include "engine/render/font_library.hpp"
#include "engine/render/gl_overlay.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/gl_texture_store.hpp"
#include "engine/render/render_device.hpp"

namespace cc {

class GlRenderDevice : public RenderDevice {
 public:
  // nullptr with the reason in error when the context is missing, too old or a shader fails.
  static std::unique_ptr<GlRenderDevice> create(std::string* error);
  ~GlRenderDevice() override;

  std::string backendName() const override { return "opengl"; }
  bool drawsPixels() const override { return true; }
  using RenderDevice::readPixels;
  const std::string& glVersion() const { return version_; }
  const std::string& glRenderer() const { return renderer_; }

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
  Vec2 measureText(const TextRun2D& run) const override { return fonts_.measure(run); }

  void beginFrame(int screenWidth, int screenHeight) override;
  void renderView(const ViewParams& view, const SceneQueue& queue) override;
  void renderOverlay(const DrawList2D& list, RenderTargetId target) override;
  Picture readPixels(RenderTargetId target, int x, int y, int width, int height) override;
  void endFrame() override;

 private:
  GlRenderDevice() = default;
  bool init(std::string* error);
  struct GlMesh { GLuint vao = 0, vbo = 0, ebo = 0; GLsizei indexCount = 0; size_t triangles = 0; };
  struct GlTarget { GLuint fbo = 0, color = 0, depth = 0; int width = 0, height = 0; TextureId texture = kNoTexture; };
  bool upload(GlMesh& m, const Mesh& mesh);
  void bindTarget(RenderTargetId id, int& width, int& height);
  // Sorts the batches (opaque, then transparent far to near) and uploads all their instances.
  void prepareBatches(const ViewParams& view, const SceneQueue& queue);
  void drawShadowMap(const ViewParams& view, const SceneQueue& queue);
  void drawBatches(const ViewParams& view);
  void drawSky(const ViewParams& view);
  void bindInstances(size_t batch);
  void drawLines(const ViewParams& view, const SceneQueue& queue);
  void drawParticles(const ViewParams& view, const SceneQueue& queue);
  void setViewUniforms(GlProgram& p, const ViewParams& view, const Mat4& viewProj);

  std::string version_, renderer_;
  FontLibrary fonts_;
  GlTextureStore textures_;
  std::unique_ptr<GlOverlay> overlay_;
  GlProgram lit_, line_, particle_, depth_, sky_;
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
  static constexpr int kShadowSize = kShadowMapSize;
  std::vector<const MeshBatch*> order_;
  std::vector<size_t> offsets_;
  size_t opaqueCount_ = 0;
  std::unordered_map<MeshId, GlMesh> meshes_;
  std::unordered_map<RenderTargetId, GlTarget> targets_;
  std::uint32_t nextMesh_ = 1, nextTarget_ = 1;
  GLuint instanceVbo_ = 0;
  GLuint lineVao_ = 0, lineVbo_ = 0;
  GLuint skyVao_ = 0;  // no buffers: the sky triangle comes from the vertex index
  GLuint particleVao_ = 0, quadVbo_ = 0, particleVbo_ = 0;
  TextureId white_ = kNoTexture;
  int screenW_ = 1, screenH_ = 1;
  std::vector<float> scratch_;
};

}  // namespace cc
