/*
 * Paints the icon by asking, for many points inside each pixel, which colour the drawing has
 * there, and averaging the answers. The drawing is defined in coordinates from 0 to 1, so the same
 * shapes serve every size. Shapes are tested back to front and a later one overwrites an earlier
 * one, so their order matters.
 */
#include "game/art/app_icon.hpp"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {

// Shapes in unit coordinates, y down; each says whether a point is inside.
bool inRoundedBox(float x, float y, float x0, float y0, float x1, float y1, float r) {
  // Finds the nearest point of the box shrunk by r and accepts distances up to r. For the icon's
  // outline, (0.03, 0.03) clamps to (0.20, 0.20); the squared distance 0.0578 exceeds 0.0324, so
  // the corner is cut off. No side may be shorter than 2r, or the clamp bounds cross.
  const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r && x >= x0 && x <= x1 && y >= y0 && y <= y1;
}
bool inCircle(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

Color over(Color under, Color top) { return lerp(under, top, top.a); }

// The colour at one sample point, back to front.
Color sample(float x, float y) {
  if (!inRoundedBox(x, y, 0.02f, 0.02f, 0.98f, 0.98f, 0.18f)) return Color::clear();
  const Color skyTop{0.16f, 0.32f, 0.62f}, skyLow{0.98f, 0.62f, 0.30f};
  // The sky blends from y 0.05 down to 0.65; y 0.35 is the halfway mix.
  Color c = lerp(skyTop, skyLow, std::clamp((y - 0.05f) / 0.6f, 0.0f, 1.0f));
  if (inCircle(x, y, 0.76f, 0.22f, 0.10f)) c = over(c, {1.0f, 0.88f, 0.45f, 0.9f});
  if (y > 0.70f) c = {0.22f, 0.22f, 0.25f};                                  // road
  // Lane dashes repeat every 0.2 and are 0.11 long: one runs from x 0.18 to 0.29.
  if (y > 0.80f && y < 0.83f && std::fmod(x + 0.02f, 0.2f) < 0.11f) c = {0.96f, 0.86f, 0.30f};
  if (inRoundedBox(x, y, 0.10f, 0.34f, 0.60f, 0.70f, 0.03f)) c = {0.93f, 0.93f, 0.90f};   // cargo box
  if (inRoundedBox(x, y, 0.14f, 0.40f, 0.56f, 0.46f, 0.01f)) c = {0.20f, 0.55f, 0.35f};   // its stripe
  if (inRoundedBox(x, y, 0.60f, 0.44f, 0.90f, 0.72f, 0.05f)) c = {0.85f, 0.14f, 0.12f};   // cab
  if (inRoundedBox(x, y, 0.66f, 0.49f, 0.84f, 0.59f, 0.02f)) c = {0.62f, 0.85f, 0.98f};   // windscreen
  if (inRoundedBox(x, y, 0.08f, 0.68f, 0.92f, 0.73f, 0.01f)) c = {0.15f, 0.15f, 0.17f};   // chassis
  for (float wx : {0.24f, 0.44f, 0.78f}) {
    if (inCircle(x, y, wx, 0.75f, 0.075f)) c = {0.08f, 0.08f, 0.09f};
    if (inCircle(x, y, wx, 0.75f, 0.03f)) c = {0.70f, 0.70f, 0.72f};
  }
  return c;
}

}  // namespace

Picture drawAppIcon(int size) {
  size = std::clamp(size, 16, 1024);
  Picture pic(size, size);
  constexpr int kSamples = 4;  // per side: smooth edges at small sizes
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Color c = sample((px + (sx + 0.5f) / kSamples) / size, (py + (sy + 0.5f) / kSamples) / size);
          // Colours are weighted by alpha so that clear samples do not darken the edge. If 8 of 16
          // samples are opaque red, the pixel stays full red with alpha 0.5.
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      // A pixel with no covered sample is left as it is, which also avoids dividing by zero.
      if (a > 0) pic.setPixel(px, py, {r / a, g / a, b / a, a / (kSamples * kSamples)});
    }
  }
  return pic;
}

}  // namespace cc
