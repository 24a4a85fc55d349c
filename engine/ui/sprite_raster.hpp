#pragma once
// Pictures drawn from descriptions when the game starts: rounded panels (corner radius and
// border), circles and rings, and icons from font glyphs.
#include <cstdint>
#include <string>

#include "engine/ui/sprite.hpp"

namespace cc {

enum class SpriteShape : std::uint8_t { RoundedRect, Circle, Glyph };

struct SpriteDesc {
  std::string name;
  SpriteShape shape = SpriteShape::RoundedRect;
  int width = 64, height = 64;  // a circle uses width as its diameter; a glyph its box (0 = fit)
  float radius = 0;             // corner radius of a rounded rectangle
  float border = 0;             // border width (a circle with a border and no fill is a ring)
  Color fill = Color::white();
  Color borderColor = Color::white();
  std::uint32_t codepoint = 0;  // glyph icons
  int glyphSize = 48;           // font pixel size of a glyph icon
  bool bold = false;
};

// Anti-aliased rounded rectangle; its slicing borders keep the corners whole.
SpriteImage rasterRoundedRect(int width, int height, float radius, float border, Color fill, Color borderColor);
SpriteImage rasterCircle(int diameter, float border, Color fill, Color borderColor);

}  // namespace cc
