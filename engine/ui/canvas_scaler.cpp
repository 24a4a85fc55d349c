/*
 * Turns a canvas's scaling settings and the window size into one factor, falling back to 1 for
 * sizes or factors it cannot use.
 */
#include "engine/ui/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

namespace cc {

float canvasScaleFactor(const CanvasScaling& scaling, Vec2 screenSize) {
  if (scaling.mode == CanvasScaleMode::ConstantPixelSize)
    return scaling.scaleFactor > 0 && std::isfinite(scaling.scaleFactor) ? scaling.scaleFactor : 1.0f;
  Vec2 ref = scaling.referenceResolution;
  if (ref.x <= 0 || ref.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
  if (scaling.mode == CanvasScaleMode::FitInside) return std::min(screenSize.x / ref.x, screenSize.y / ref.y);
  float m = clamp01(scaling.matchWidthOrHeight);
  float lw = std::log2(screenSize.x / ref.x), lh = std::log2(screenSize.y / ref.y);
  // At m = 0.5, a 3840x1080 window against 1920x1080 gives logs 1 and 0, so exp2(0.5), about 1.41.
  return std::exp2(lerp(lw, lh, m));
}

}  // namespace cc
