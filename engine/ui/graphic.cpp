/*
 * Hands the graphic to UiService::touch whenever it is enabled, disabled or destroyed.
 */
#include "engine/ui/graphic.hpp"

#include "engine/ui/ui_service.hpp"

namespace cc {

void Graphic::onEnable() { UiService::touch(*this); }
void Graphic::onDisable() { UiService::touch(*this); }
void Graphic::onDestroy() { UiService::touch(*this); }

}  // namespace cc
