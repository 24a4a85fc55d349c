/*
 * Picks the photo and the panel height each time the panel is enabled, from the textures the
 * scene's checkpoints hold at that moment.
 */
#include "game/level/finish_photo_view.hpp"

#include "engine/core/scene.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/check_point_handler.hpp"

namespace cc {

void FinishPhotoView::onEnable() {
  TextureId texture = kNoTexture;
  // There is no early exit, so with several photos the last one found is shown.
  for (const CheckPointHandler* cp : object().scene().findObjectsOfType<CheckPointHandler>(true)) {
    if (cp->temp.texture != kNoTexture) texture = cp->temp.texture;
  }
  showing_ = texture != kNoTexture;
  if (RawImage* image = photo.get()) image->setTexture(texture);  // none draws nothing
  if (RectTransform* r = box.get()) r->sizeDelta.y = showing_ ? boxHeightWithPhoto : boxHeightWithout;
}

}  // namespace cc
