/*
 * Gives the minimap's texture while miniMap refers to one, otherwise the id from setTexture.
 */
#include "engine/ui/raw_image.hpp"

#include "engine/render/mini_map.hpp"

namespace cc {

void RawImage::setTexture(TextureId id) {
  miniMap = nullptr;
  texture_ = id;
}

TextureId RawImage::texture() const {
  if (MiniMap* m = miniMap.get()) return m->texture();
  return texture_;
}

}  // namespace cc
