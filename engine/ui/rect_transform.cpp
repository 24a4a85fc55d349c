#include "engine/ui/rect_transform.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc {

void RectTransform::setSize(Vec2 size) {
  // Keep the rectangle where its anchors put it; only the extent beyond the span changes.
  Vec2 span = placement_.size - sizeDelta;
  if (anchorMin == anchorMax || !laidOut_) span = {0, 0};
  sizeDelta = size - span;
}

void RectTransform::onEnable() { UiService::touch(*this); }
void RectTransform::onDisable() { UiService::touch(*this); }
void RectTransform::onDestroy() { UiService::touch(*this); }

}  // namespace cc
