#pragma once
// A device texture made from a picture, freed when the last holder lets go (or never touched
// again once the device is gone), so pictures shown for a while do not pile up on the GPU.
#include <memory>

#include "engine/render/render_types.hpp"

namespace cc {

class RenderDevice;

class PictureTexture {
 public:
  PictureTexture(RenderDevice& device, std::weak_ptr<char> deviceAlive, TextureId id, int width, int height);
  ~PictureTexture();
  PictureTexture(const PictureTexture&) = delete;
  PictureTexture& operator=(const PictureTexture&) = delete;

  TextureId id() const { return alive_.expired() ? kNoTexture : id_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  RenderDevice* device_;
  std::weak_ptr<char> alive_;
  TextureId id_;
  int width_, height_;
};

}  // namespace cc
