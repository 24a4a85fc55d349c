/*
 * Enabling, disabling and destroying a group each pass it to UiService::touch, nothing more.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/ui/ui_service.hpp"

namespace cc {

void CanvasGroup::onEnable() { UiService::touch(*this); }
void CanvasGroup::onDisable() { UiService::touch(*this); }
void CanvasGroup::onDestroy() { UiService::touch(*this); }

}  // namespace cc
