#pragma once
// How a canvas maps its units to window pixels: a constant factor, or scaled from a reference
// resolution (1920x1080 landscape) with a blend between matching the width (0) and the height
// (1), taken in log space so that doubling one side and halving the other cancel out; or fit
// inside: the largest factor at which the whole reference rectangle shows, so a layout made for
// the reference fits every window shape (4:3 gets room above and below, 21:9 at the sides).
#include "engine/core/math.hpp"

namespace cc {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, FitInside };

struct CanvasScaling {
  CanvasScaleMode mode = CanvasScaleMode::FitInside;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1;  // for ConstantPixelSize
};

float canvasScaleFactor(const CanvasScaling& scaling, Vec2 screenSize);

}  // namespace cc
