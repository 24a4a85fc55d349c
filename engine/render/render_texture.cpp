/*
 * Owns one render target on a device; once alive_ has expired, device_ is no longer touched, so
 * destruction skips the free and texture() returns kNoTexture.
 */
#include "engine/render/render_texture.hpp"

#include "engine/render/render_device.hpp"

namespace cc {

RenderTexture::RenderTexture(RenderDevice& device, std::weak_ptr<char> alive, int w, int h, bool depth)
    : device_(&device), alive_(std::move(alive)), width_(w), height_(h), depth_(depth) {
  target_ = device.createRenderTarget(w, h, depth);
}

RenderTexture::~RenderTexture() {
  if (target_ && !alive_.expired()) device_->destroyRenderTarget(target_);
}

TextureId RenderTexture::texture() const {
  return target_ && !alive_.expired() ? device_->renderTargetTexture(target_) : kNoTexture;
}

}  // namespace cc
