#pragma once
// Fonts for the overlay text: DejaVu Sans (regular and bold) found through fontconfig, opened
// with SDL2_ttf per pixel size. Lays text out in lines and rasterises runs into pictures.
#include <map>
#include <string>
#include <tuple>
#include <vector>
#include "engine/render/draw_list_2d.hpp"
#include "engine/render/picture.hpp"

typedef struct _TTF_Font TTF_Font;

namespace cc {

struct TextLayout {
  std::vector<std::string> lines;
  std::vector<float> lineWidths;
  float width = 0, height = 0;  // of the text without outline
  float lineSkip = 0;
};

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False when no font file was found or SDL_ttf failed: measuring then estimates sizes and
  // rasterising draws nothing. error() says why.
  bool available() const { return ready_; }
  const std::string& error() const { return error_; }
  const std::string& fontPath(bool bold) const { return bold ? boldPath_ : regularPath_; }

  static int pixelSize(float fontSize);
  static int outlinePixels(float outlineWidth);
  TextLayout layout(const TextRun2D& run) const;
  Vec2 measure(const TextRun2D& run) const;
  // White text (alpha = coverage) in fill and, when the run has an outline and outline is given,
  // the white outline silhouette in outline; both of the same size: layout plus 2 * outline.
  // Lines are placed by the run's horizontal alignment. False when nothing could be drawn.
  bool rasterize(const TextRun2D& run, Picture& fill, Picture* outline) const;

 private:
  TTF_Font* font(int px, bool bold, int outline) const;
  bool ready_ = false;
  bool ttfStarted_ = false;
  std::string error_;
  std::string regularPath_, boldPath_;
  mutable std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

}  // namespace cc
