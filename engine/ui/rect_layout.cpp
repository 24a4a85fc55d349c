/*
 * Places UI rectangles on the screen and maps window points back into them. canvasPlacement makes
 * the root and placeChild derives a child from its parent's finished placement, so parents must be
 * placed before their children.
 */
#include "engine/ui/rect_layout.hpp"

namespace cc {

Vec2 UiPlacement::toLocal(Vec2 screen) const {
  Vec2 d = screen - origin;
  Vec2 r{d.x * cosR + d.y * sinR, -d.x * sinR + d.y * cosR};
  return {scale.x != 0 ? r.x / scale.x : 0.0f, scale.y != 0 ? r.y / scale.y : 0.0f};
}

bool UiPlacement::contains(Vec2 screen) const {
  // toLocal returns 0 on an axis with zero scale, which would usually count as inside, so a
  // collapsed rectangle is rejected first.
  if (scale.x == 0 || scale.y == 0) return false;
  Vec2 p = toLocal(screen);
  float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
  return p.x >= x0 && p.y >= y0 && p.x <= x0 + size.x && p.y <= y0 + size.y;
}

UiPlacement canvasPlacement(Vec2 screenSize, float scaleFactor) {
  UiPlacement p;
  float s = scaleFactor > 0 ? scaleFactor : 1.0f;
  p.origin = screenSize * 0.5f;
  p.size = {screenSize.x / s, screenSize.y / s};
  p.scale = {s, s};
  return p;
}

UiPlacement placeChild(const UiPlacement& parent, const RectSpec& spec, float rotation, Vec2 scale) {
  Vec2 pmin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
  Vec2 a0{pmin.x + parent.size.x * spec.anchorMin.x, pmin.y + parent.size.y * spec.anchorMin.y};
  Vec2 a1{pmin.x + parent.size.x * spec.anchorMax.x, pmin.y + parent.size.y * spec.anchorMax.y};
  UiPlacement c;
  c.size = {a1.x - a0.x + spec.sizeDelta.x, a1.y - a0.y + spec.sizeDelta.y};
  c.pivot = spec.pivot;
  // The pivot's point between the anchors plus the offset: in a centred parent 200 wide, anchors 0
  // and 1 lie at -100 and 100, so pivot 0.25 and position 10 give -50 + 10 = -40.
  Vec2 local{a0.x + (a1.x - a0.x) * spec.pivot.x + spec.anchoredPosition.x,
             a0.y + (a1.y - a0.y) * spec.pivot.y + spec.anchoredPosition.y};
  c.origin = parent.toScreen(local);
  c.rotation = parent.rotation + rotation;
  c.scale = {parent.scale.x * scale.x, parent.scale.y * scale.y};
  if (rotation == 0) {
    c.cosR = parent.cosR;
    c.sinR = parent.sinR;
  } else {
    c.cosR = std::cos(c.rotation * kDeg2Rad);
    c.sinR = std::sin(c.rotation * kDeg2Rad);
  }
  return c;
}

}  // namespace cc
