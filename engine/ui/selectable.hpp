#pragma once
// What the player can press or select (buttons, sliders): interactable flag, state tints on a
// target graphic, press and controller-selection state kept by the UI service.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/graphic.hpp"

namespace cc {

enum class SelectionState : std::uint8_t { Normal, Pressed, Selected, Disabled };

class Selectable : public Component {
 public:
  bool interactable = true;
  Color normalColor = Color::white();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float fadeDuration = 0.1f;
  Ref<Graphic> targetGraphic;  // none: the graphic on the same object

  Graphic* graphic() const;
  bool pressed() const { return pressed_; }
  SelectionState state() const { return state_; }
  Color colorFor(SelectionState s) const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class UiService;
  bool pressed_ = false;
  SelectionState state_ = SelectionState::Normal;
  bool tinted_ = false;
};

}  // namespace cc
