/*
 * Decides which graphic and colour show a control's state, and passes enabling, disabling and
 * destruction on to UiService::touch.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc {

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return object().getComponent<Graphic>();
}

Color Selectable::colorFor(SelectionState s) const {
  switch (s) {
    case SelectionState::Normal: return normalColor;
    case SelectionState::Pressed: return pressedColor;
    case SelectionState::Selected: return selectedColor;
    case SelectionState::Disabled: return disabledColor;
  }
  return normalColor;
}

void Selectable::onEnable() { UiService::touch(*this); }
void Selectable::onDisable() {
  // The press is dropped here so that a control disabled while held does not come back still
  // pressed.
  pressed_ = false;
  UiService::touch(*this);
}
void Selectable::onDestroy() { UiService::touch(*this); }

}  // namespace cc
