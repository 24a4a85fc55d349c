#pragma once
// A value between a minimum and a maximum, set by pressing and dragging along the control (left
// to right) or by code; a change runs onValueChanged with the new value. The fill rectangle's
// right anchor and the handle's anchors follow the value.
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_call.hpp"

namespace cc {

class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiFloatEvent onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds with wholeNumbers); runs onValueChanged when the value changes and the
  // slider is live (values set while a scene loads change silently).
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t) { setValue(lerp(minValue, maxValue, clamp01(t))); }

  // The configured value: taken as is while the slider is not live (its range may not be set
  // yet) and settled when it starts.
  void setConfiguredValue(float v);

  void awake() override;
  void onEnable() override;

 private:
  float clampValue(float v) const;
  void updateVisuals();
  float value_ = 0;
};

}  // namespace cc
