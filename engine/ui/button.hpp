#pragma once
// A pressable control: a tap released over it runs its onClick calls while it is interactable
// (and every canvas group above allows interaction).
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_call.hpp"

namespace cc {

class Button : public Selectable {
 public:
  UiEvent onClick;
};

}  // namespace cc
