#pragma once
// How a canvas maps its units to window pixels: a constant factor, or scaled from a reference
// resolution (1920x1080 landscape) with a blend between matching the width (0) and the height
// (1), taken in log space so that doubling one side and halving the other cancel out.
#include "engine/core/math.hpp"

namespace cc {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

struct CanvasScaling {
  CanvasScaleMode mode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1;  // for ConstantPixelSize
};

float canvasScaleFactor(const CanvasScaling& scaling, Vec2 screenSize);

}  // namespace cc
