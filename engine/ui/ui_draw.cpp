/*
 * Turns a laid-out widget and its look into draw-list items. Each draw function first rejects
 * input that would show nothing, then takes a quad from placementQuad and adjusts its texture
 * coordinates, fill or pivot before adding it. Sliced sprites with borders become up to nine
 * quads, while other images and raw textures become one. Text uses the same quad as its box. The
 * functions keep no state of their own: they only append to the list they are given.
 */
#include "engine/ui/ui_draw.hpp"

#include <algorithm>
#include <cmath>

namespace cc {

// Layout measures y upwards and the list measures it downwards, so y, the vertical pivot and the
// sense of rotation all flip. On a 720 pixel high screen, origin.y 100 with pivot.y 0 and a height
// of 50 gives a top edge of 720 - 100 - 50 = 570.
Quad2D placementQuad(const UiPlacement& place, float screenHeight) {
  Vec2 px = place.pixelSize();
  Quad2D q;
  q.rect = {place.origin.x - place.pivot.x * px.x, screenHeight - place.origin.y - (1 - place.pivot.y) * px.y, px.x, px.y};
  q.pivot = {place.pivot.x, 1 - place.pivot.y};
  q.rotationDeg = -place.rotation;
  return q;
}

namespace {

// Mirrored widgets show their picture mirrored.
void mirror(Quad2D& q, const UiPlacement& place) {
  // The rect stays as it is and only the sampling runs backwards: x 0 with width 1 becomes x 1
  // with width -1. Later uv arithmetic must therefore accept negative extents.
  if (place.scale.x < 0) {
    q.uv.x += q.uv.w;
    q.uv.w = -q.uv.w;
  }
  if (place.scale.y < 0) {
    q.uv.y += q.uv.h;
    q.uv.h = -q.uv.h;
  }
}

// A 200x100 sprite in a 100x100 rect has aspect 2 against 1, so the height drops to 50 and y moves
// down by 25. Empty sizes return early because the ratios below divide by them.
void fitAspect(Quad2D& q, const Sprite& s) {
  if (s.size.x <= 0 || s.size.y <= 0 || q.rect.w <= 0 || q.rect.h <= 0) return;
  float sa = s.size.x / s.size.y, ra = q.rect.w / q.rect.h;
  // Keep the pivot point where it is while shrinking the rect around the centre.
  Vec2 pivotPt{q.rect.x + q.pivot.x * q.rect.w, q.rect.y + q.pivot.y * q.rect.h};
  if (sa > ra) {
    float h = q.rect.w / sa;
    q.rect.y += (q.rect.h - h) * 0.5f;
    q.rect.h = h;
  } else {
    float w = q.rect.h * sa;
    q.rect.x += (q.rect.w - w) * 0.5f;
    q.rect.w = w;
  }
  // The result may lie outside 0 to 1. In that 100x100 example, a pivot on the top edge becomes (0
  // - 25) / 50 = -0.5.
  q.pivot = {(pivotPt.x - q.rect.x) / q.rect.w, (pivotPt.y - q.rect.y) / q.rect.h};
}

void drawSliced(DrawList2D& list, const Quad2D& base, const Sprite& s, Vec2 pixelsPerUnit) {
  const SpriteBorder& b = s.border;
  float l = b.left * pixelsPerUnit.x, r = b.right * pixelsPerUnit.x;
  float t = b.top * pixelsPerUnit.y, bo = b.bottom * pixelsPerUnit.y;
  // Borders shrink together when the rect is smaller than they are.
  if (l + r > base.rect.w && l + r > 0) {
    // Borders of 30 and 10 in a rect 20 wide are halved to 15 and 5, which leaves the middle
    // column with no width.
    float k = base.rect.w / (l + r);
    l *= k;
    r *= k;
  }
  if (t + bo > base.rect.h && t + bo > 0) {
    float k = base.rect.h / (t + bo);
    t *= k;
    bo *= k;
  }
  float xs[4] = {base.rect.x, base.rect.x + l, base.rect.x + base.rect.w - r, base.rect.x + base.rect.w};
  float ys[4] = {base.rect.y, base.rect.y + t, base.rect.y + base.rect.h - bo, base.rect.y + base.rect.h};
  // Texture extent per sprite pixel, negative when mirrored. The uv cuts use the unshrunk borders,
  // so a squeezed border still shows all of its art.
  float su = s.size.x > 0 ? base.uv.w / s.size.x : 0, sv = s.size.y > 0 ? base.uv.h / s.size.y : 0;
  float us[4] = {base.uv.x, base.uv.x + b.left * su, base.uv.x + base.uv.w - b.right * su, base.uv.x + base.uv.w};
  float vs[4] = {base.uv.y, base.uv.y + b.top * sv, base.uv.y + base.uv.h - b.bottom * sv, base.uv.y + base.uv.h};
  Vec2 pivotPt{base.rect.x + base.pivot.x * base.rect.w, base.rect.y + base.pivot.y * base.rect.h};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
      // Collapsed pieces add nothing, and the pivot below divides by w and h.
      if (w <= 0 || h <= 0) continue;
      Quad2D q = base;
      q.rect = {xs[i], ys[j], w, h};
      q.uv = {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      // Each piece turns about the image's pivot, not its own.
      q.pivot = {(pivotPt.x - q.rect.x) / w, (pivotPt.y - q.rect.y) / h};
      list.addQuad(q);
    }
  }
}

}  // namespace

void drawImage(DrawList2D& list, const UiPlacement& place, float screenHeight, const ImageLook& look) {
  if (look.color.a <= 0) return;
  Quad2D q = placementQuad(place, screenHeight);
  if (q.rect.w <= 0 || q.rect.h <= 0) return;
  q.color = look.color;
  if (look.sprite) {
    q.texture = look.sprite->texture;
    q.uv = look.sprite->uv;
    mirror(q, place);
  }
  // A sliced sprite without borders falls through and is stretched as a single quad.
  if (look.type == ImageType::Sliced && look.sprite && look.sprite->border.any()) {
    // Mirroring is already in the uv, so the border scale must be positive or the border widths
    // would turn negative.
    drawSliced(list, q, *look.sprite, {std::fabs(place.scale.x), std::fabs(place.scale.y)});
    return;
  }
  if (look.preserveAspect && look.sprite && look.type != ImageType::Sliced) fitAspect(q, *look.sprite);
  if (look.type == ImageType::Filled) {
    float amount = clamp01(look.fillAmount);
    if (amount <= 0) return;
    // A full image keeps the quad's default fill, so the method, origin and direction matter only
    // between 0 and 1.
    if (amount < 1) {
      q.fill = look.fillMethod == ImageFillMethod::Horizontal ? FillMethod::Horizontal
               : look.fillMethod == ImageFillMethod::Vertical ? FillMethod::Vertical
                                                               : FillMethod::Radial360;
      q.fillAmount = amount;
      // Scene data may hold any number: keep to the origins the fill has.
      int origins = look.fillMethod == ImageFillMethod::Radial360 ? 4 : 2;
      // The remainder keeps the sign of a negative number, hence the second step: with four
      // origins, -1 gives -1, then 3.
      q.fillOrigin = ((look.fillOrigin % origins) + origins) % origins;
      q.fillClockwise = look.fillClockwise;
    }
  }
  list.addQuad(q);
}

void drawRawImage(DrawList2D& list, const UiPlacement& place, float screenHeight, const RawImageLook& look) {
  if (look.texture == kNoTexture || look.color.a <= 0) return;
  Quad2D q = placementQuad(place, screenHeight);
  if (q.rect.w <= 0 || q.rect.h <= 0) return;
  q.color = look.color;
  q.texture = look.texture;
  q.uv = look.uv;
  mirror(q, place);
  list.addQuad(q);
}

void drawText(DrawList2D& list, const UiPlacement& place, float screenHeight, const TextLook& look) {
  if (look.text.empty() || look.color.a <= 0 || !(look.fontSize > 0)) return;
  Quad2D q = placementQuad(place, screenHeight);
  TextRun2D t;
  t.text = look.text;
  // Only the vertical scale sizes the glyphs and outline: size 14 at scale.y 2 becomes 28,
  // whatever scale.x is.
  float s = std::fabs(place.scale.y);
  t.fontSize = std::min(look.fontSize * s, 1000.0f);
  if (!(t.fontSize >= 1)) return;  // too small to read (or not a number)
  t.color = look.color;
  if (look.outline) {
    t.outlineColor = look.outlineColor;
    t.outlineWidth = std::max(0.0f, look.outlineWidth * s);
  }
  t.bold = look.bold;
  t.wrap = look.wrap;
  t.box = q.rect;
  // TextAnchor runs row by row, three to a row, so MiddleRight (5) gives column 2 and row 1.
  // Reordering that enum would break this.
  int a = static_cast<int>(look.alignment);
  t.alignH = static_cast<TextAlignH>(a % 3);
  t.alignV = static_cast<TextAlignV>(a / 3);
  list.addText(std::move(t));
}

}  // namespace cc
