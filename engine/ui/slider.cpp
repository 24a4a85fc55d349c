/*
 * Keeps one value inside a range and mirrors it as a 0..1 fraction in the anchors of the fill and
 * handle.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_service.hpp"

namespace cc {

float Slider::clampValue(float v) const {
  if (!std::isfinite(v)) v = minValue;
  // The range may run backwards, while std::clamp needs its low bound first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

// A reversed range works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setValueWithoutNotify(float v) {
  value_ = clampValue(v);
  updateVisuals();
}

void Slider::setValue(float v) {
  float nv = clampValue(v);
  // Compared after clamping, so dragging on past the end of the range raises no event.
  if (nv == value_) {
    updateVisuals();
    return;
  }
  value_ = nv;
  updateVisuals();
  if (isActiveAndEnabled()) onValueChanged.invoke(UiService::resolverFor(*this), UiService::errorSinkFor(*this), value_);
}

void Slider::setConfiguredValue(float v) {
  // Clamping early would cut a 50 meant for 0..100 down to the default maximum of 1.
  if (isActiveAndEnabled()) setValue(v);
  else value_ = std::isfinite(v) ? v : 0.0f;
}

void Slider::awake() { setValueWithoutNotify(value_); }

void Slider::onEnable() {
  Selectable::onEnable();
  setValueWithoutNotify(value_);
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin.x = 0;
    f->anchorMax.x = t;
  }
  if (RectTransform* h = handleRect.get()) {
    h->anchorMin.x = t;
    h->anchorMax.x = t;
  }
}

}  // namespace cc
