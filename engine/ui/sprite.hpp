#pragma once
// A named picture the UI draws: a rectangle of a texture (often an atlas page) with its pixel
// size and the borders that stay unscaled when it is drawn sliced.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_list_2d.hpp"

namespace cc {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
  std::string name;
  TextureId texture = kNoTexture;
  Rect2D uv{0, 0, 1, 1};  // fraction of the texture, (0,0) top-left
  Vec2 size;              // pixels
  SpriteBorder border;    // pixels
};

// RGBA pixels, rows top to bottom.
struct SpriteImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  SpriteBorder border;
  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t alphaAt(int x, int y) const { return rgba[static_cast<std::size_t>((y * width + x) * 4 + 3)]; }
};

}  // namespace cc
