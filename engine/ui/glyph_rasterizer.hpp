#pragma once
// Icons from font glyphs: DejaVu Sans found through fontconfig, drawn with SDL2_ttf.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/ui/sprite.hpp"

typedef struct _TTF_Font TTF_Font;

namespace cc {

// The file fontconfig picks for a pattern such as "DejaVu Sans:bold", or empty.
std::string findFontFile(const std::string& pattern);

class GlyphRasterizer {
 public:
  GlyphRasterizer();
  ~GlyphRasterizer();
  GlyphRasterizer(const GlyphRasterizer&) = delete;
  GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

  // One glyph in `color`, trimmed to its ink and centred in a box of boxW x boxH pixels (0 = the
  // ink's own size). False with a reason when the font is missing or lacks the glyph.
  bool render(std::uint32_t codepoint, int pixelSize, bool bold, Color color, int boxW, int boxH,
              SpriteImage& out, std::string& error);

 private:
  TTF_Font* font(int pixelSize, bool bold, std::string& error);
  bool ttfReady_ = false;
  std::string paths_[2];
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace cc
