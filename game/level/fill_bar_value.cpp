#include "game/level/fill_bar_value.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace cc {

void fillBarValue::onEnable() {
  startFilling = true;
  fillImage = object().getComponent<Image>();
  if (Image* img = fillImage.get()) img->fillAmount = 0;
}

void fillBarValue::update() {
  Image* img = fillImage.get();
  if (!startFilling || !img) return;
  // May pass fillValue by up to one frame.
  if (img->fillAmount < fillValue) img->fillAmount = std::min(1.0f, img->fillAmount + engine().clock().deltaTime);
}

}  // namespace cc
