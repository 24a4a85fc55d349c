#pragma once
// Rectangle layout of the UI. A rectangle is placed inside its parent by anchors (fractions of
// the parent rect), a pivot (fraction of its own rect), an anchored position (pivot offset from
// the anchor point) and a size delta (size beyond the anchor span). Units are canvas units,
// y up; the canvas maps them to window pixels by its scale factor.
#include <cmath>

#include "engine/core/math.hpp"

namespace cc {

struct RectSpec {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
};

// Where a laid-out rectangle sits on the screen: its pivot point in window pixels (origin
// bottom-left, y up), its size in canvas units, and the rotation (degrees, counter-clockwise)
// and scale accumulated from the canvas down. Skew from rotated non-uniform parents is dropped.
struct UiPlacement {
  Vec2 origin;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;
  Vec2 scale{1, 1};
  float cosR = 1, sinR = 0;

  // Size in window pixels (scale may be negative for mirrored widgets).
  Vec2 pixelSize() const { return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)}; }
  // A point of the rectangle given in its own units relative to the pivot, in window pixels.
  Vec2 toScreen(Vec2 local) const {
    Vec2 s{local.x * scale.x, local.y * scale.y};
    return {origin.x + s.x * cosR - s.y * sinR, origin.y + s.x * sinR + s.y * cosR};
  }
  // A window point in the rectangle's own units relative to the pivot.
  Vec2 toLocal(Vec2 screen) const;
  // Inclusive of the edges, like a tap on the border line.
  bool contains(Vec2 screen) const;
  // Centre of the rectangle in window pixels.
  Vec2 center() const { return toScreen({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y}); }
};

// The placement of the root rectangle of a canvas covering a screen.
UiPlacement canvasPlacement(Vec2 screenSize, float scaleFactor);
// The placement of a child rectangle with local rotation (degrees) and scale.
UiPlacement placeChild(const UiPlacement& parent, const RectSpec& spec, float rotation, Vec2 scale);

}  // namespace cc
