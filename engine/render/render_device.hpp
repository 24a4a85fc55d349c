#pragma once
// The interface between the render service and a graphics backend (OpenGL or null). Meshes and
// textures are uploaded once and named by id; each frame is a list of views plus the overlay.
#include <memory>
#include <string>
#include "engine/render/mesh.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/render_types.hpp"

namespace cc {

class RenderDevice : public TextureFactory {
 public:
  ~RenderDevice() override = default;
  virtual std::string backendName() const = 0;
  // True when the device really draws (the null device only counts).
  virtual bool drawsPixels() const = 0;

  // kNoMesh when the mesh is empty or inconsistent.
  virtual MeshId createMesh(const Mesh& mesh) = 0;
  virtual bool updateMesh(MeshId id, const Mesh& mesh) = 0;
  virtual void destroyMesh(MeshId id) = 0;
  virtual bool hasMesh(MeshId id) const = 0;

  // Off-screen colour target with an optional 24-bit depth buffer; 0 on a bad size.
  virtual RenderTargetId createRenderTarget(int width, int height, bool depth = true) = 0;
  virtual void destroyRenderTarget(RenderTargetId id) = 0;
  // The colour of a target as a texture for materials and the UI (kNoTexture if unknown).
  virtual TextureId renderTargetTexture(RenderTargetId id) const = 0;
  // Size of a target; kScreenTarget gives the screen size of the current frame.
  virtual Vec2 renderTargetSize(RenderTargetId id) const = 0;

  // Starts a frame; the screen is the window's drawable (or a virtual one for the null device).
  virtual void beginFrame(int screenWidth, int screenHeight) = 0;
  virtual void renderView(const ViewParams& view, const SceneQueue& queue) = 0;
  virtual void renderOverlay(const DrawList2D& list, RenderTargetId target = kScreenTarget) = 0;
  // Pixels of a region (x, y from the top-left) of a target; empty picture on a bad region.
  virtual Picture readPixels(RenderTargetId target, int x, int y, int width, int height) = 0;
  Picture readPixels(RenderTargetId target) {
    Vec2 s = renderTargetSize(target);
    return readPixels(target, 0, 0, static_cast<int>(s.x), static_cast<int>(s.y));
  }
  virtual void endFrame() = 0;

  // Counters of the frame in progress (or the last one after endFrame).
  const FrameStats& stats() const { return stats_; }

 protected:
  FrameStats stats_;
};

}  // namespace cc
