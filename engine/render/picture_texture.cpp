/*
 * Destroys the texture with its holder, but first checks the weak pointer, so device_ is not used
 * once that has expired.
 */
#include "engine/render/picture_texture.hpp"

#include "engine/render/render_device.hpp"

namespace cc {

PictureTexture::PictureTexture(RenderDevice& device, std::weak_ptr<char> alive, TextureId id, int w, int h)
    : device_(&device), alive_(std::move(alive)), id_(id), width_(w), height_(h) {}

PictureTexture::~PictureTexture() {
  if (id_ != kNoTexture && !alive_.expired()) device_->destroyTexture(id_);
}

}  // namespace cc
