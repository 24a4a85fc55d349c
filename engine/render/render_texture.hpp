#pragma once
// An off-screen colour target with optional depth, made by the render service. Cameras render
// into it; its texture shows on materials and UI images. Freed when the last holder lets go.
#include <memory>
#include "engine/render/render_types.hpp"

namespace cc {

class RenderDevice;

class RenderTexture {
 public:
  RenderTexture(RenderDevice& device, std::weak_ptr<char> deviceAlive, int width, int height, bool depth);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  bool valid() const { return target_ != 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool hasDepth() const { return depth_; }
  RenderTargetId target() const { return target_; }
  TextureId texture() const;

 private:
  RenderDevice* device_;
  std::weak_ptr<char> alive_;
  RenderTargetId target_ = 0;
  int width_, height_;
  bool depth_;
};

}  // namespace cc
