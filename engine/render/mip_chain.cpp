/*
 * Builds each mip level from the one before it: mipChain loops until both sides are 1, and halve
 * averages, for each output texel, the block of source texels that span picks.
 */
#include "engine/render/mip_chain.hpp"

#include <algorithm>

namespace cc {

namespace {

// Source texels [first, last] along one axis for destination texel i of a halved axis of n.
void span(int i, int n, int halved, int& first, int& last) {
  // For n = 5 halved to 2, texel 0 reads 0 to 1 and texel 1 reads 2 to 4; for n = 1 the clamp
  // makes both ends 0.
  first = std::min(2 * i, n - 1);
  last = std::min(2 * i + 1, n - 1);
  if (i == halved - 1) last = n - 1;  // an odd row or column joins the last texel
}

MipLevel halve(int w, int h, const std::uint8_t* src) {
  MipLevel out;
  out.width = std::max(1, w / 2);
  out.height = std::max(1, h / 2);
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    int y0, y1;
    span(y, h, out.height, y0, y1);
    for (int x = 0; x < out.width; ++x) {
      int x0, x1;
      span(x, w, out.width, x0, x1);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy <= y1; ++sy)
        for (int sx = x0; sx <= x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += src[(static_cast<std::size_t>(sy) * w + sx) * 4 + c];
      const unsigned n = static_cast<unsigned>((y1 - y0 + 1) * (x1 - x0 + 1));
      // Adding n / 2 rounds to nearest: a sum of 7 over 4 texels gives 2, not 1.
      for (int c = 0; c < 4; ++c)
        out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
    }
  }
  return out;
}

}  // namespace

std::vector<MipLevel> mipChain(int w, int h, const std::uint8_t* rgba) {
  std::vector<MipLevel> levels;
  if (w <= 0 || h <= 0 || !rgba) return levels;
  // A 5 x 3 image gives 2 x 1, then 1 x 1.
  while (w > 1 || h > 1) {
    levels.push_back(halve(w, h, levels.empty() ? rgba : levels.back().rgba.data()));
    w = levels.back().width;
    h = levels.back().height;
  }
  return levels;
}

}  // namespace cc
