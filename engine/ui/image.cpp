/*
 * Resolves the sprite name through the UI service's library, with a cache per image, and can size
 * the rectangle from the result.
 */
#include "engine/ui/image.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc {

const Sprite* Image::resolvedSprite() const {
  if (sprite.empty()) return nullptr;
  UiService* ui = engine().service<UiService>();
  if (!ui) return nullptr;
  const SpriteLibrary& lib = ui->sprites();
  if (cachedGeneration_ != ui->spriteGeneration() || cachedName_ != sprite) {
    cached_ = lib.find(sprite);
    // A miss is cached too, so an unknown name is reported once and not searched again until the
    // name or the library's generation changes.
    cachedName_ = sprite;
    cachedGeneration_ = ui->spriteGeneration();
    if (!cached_) ui->reportMissingSprite(sprite, object());
  }
  return cached_;
}

bool Image::setNativeSize() {
  const Sprite* s = resolvedSprite();
  RectTransform* rt = object().getComponent<RectTransform>();
  if (!s || !rt) return false;
  rt->setSize(s->size);
  return true;
}

}  // namespace cc
