#pragma once
// The root of a UI: covers the screen, scaled from a reference resolution (by default so that
// the whole reference rectangle fits inside the window), drawn and hit-tested above lower
// sorting orders.
#include "engine/core/component.hpp"
#include "engine/ui/canvas_scaler.hpp"

namespace cc {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::FitInside;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1;  // for ConstantPixelSize

  CanvasScaling scaling() const { return {scaleMode, referenceResolution, matchWidthOrHeight, scaleFactor}; }
  // The factor of the last layout.
  float currentScaleFactor() const { return current_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class UiService;
  float current_ = 1;
};

}  // namespace cc
