/*
 * Draws rounded rectangles and circles pixel by pixel from a signed distance to the outline. Both
 * public functions go through rasterShape, a circle being a box whose corner radius is half its
 * side; only the rounded rectangle then gets slicing borders.
 */
#include "engine/ui/sprite_raster.hpp"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {

// Signed distance from p to a rounded box centred at the origin (negative inside).
float roundedBoxDistance(float px, float py, float hx, float hy, float r) {
  // q is the offset from the centre of the corner's circle. With half size 32 and radius 16, the
  // point (32, 0) gives q = (16, -16) and distance 16 - 16 = 0, exactly on the edge.
  float qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }

SpriteImage rasterShape(int w, int h, float radius, float border, Color fill, Color borderColor) {
  SpriteImage img;
  img.width = std::max(1, w);
  img.height = std::max(1, h);
  img.rgba.assign(static_cast<std::size_t>(img.width * img.height * 4), 0);
  float hx = img.width * 0.5f, hy = img.height * 0.5f;
  float r = std::clamp(radius, 0.0f, std::min(hx, hy));
  border = std::clamp(border, 0.0f, std::min(hx, hy));
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // Measured at the pixel's centre, hence the 0.5.
      float d = roundedBoxDistance(x + 0.5f - hx, y + 0.5f - hy, hx, hy, r);
      // Coverage falls from 1 to 0 over one pixel across the edge: d = -0.5 gives 1, 0 gives 0.5,
      // and 0.5 gives 0.
      float outer = clamp01(0.5f - d);
      // The same ramp moved inwards by the border width; 0 is pure border colour and 1 pure fill.
      float inner = border > 0 ? clamp01(0.5f - (d + border)) : 1.0f;
      Color c = lerp(borderColor, fill, inner);
      std::uint8_t* px = &img.rgba[static_cast<std::size_t>((y * img.width + x) * 4)];
      px[0] = byte(c.r);
      px[1] = byte(c.g);
      px[2] = byte(c.b);
      // Coverage scales alpha alone, so the colour is not premultiplied.
      px[3] = byte(c.a * outer);
    }
  }
  return img;
}

}  // namespace

SpriteImage rasterRoundedRect(int width, int height, float radius, float border, Color fill, Color borderColor) {
  SpriteImage img = rasterShape(width, height, radius, border, fill, borderColor);
  float hx = img.width * 0.5f, hy = img.height * 0.5f;
  // A radius of 16 without a border gives 17, one pixel beyond the curve.
  float b = std::ceil(std::max(std::clamp(radius, 0.0f, std::min(hx, hy)), border)) + 1.0f;
  // Slicing borders must leave the middle row and column to stretch.
  float bx = std::min(b, std::floor((img.width - 1) * 0.5f)), by = std::min(b, std::floor((img.height - 1) * 0.5f));
  // Square, borderless pictures keep zero slicing borders, as they have no corners to protect.
  if (radius > 0 || border > 0) img.border = {bx, by, bx, by};
  return img;
}

SpriteImage rasterCircle(int diameter, float border, Color fill, Color borderColor) {
  return rasterShape(diameter, diameter, diameter * 0.5f, border, fill, borderColor);
}

}  // namespace cc
