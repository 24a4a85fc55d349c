/*
 * Draws one font glyph into an RGBA sprite image. render gets an open font from font(), has
 * SDL_ttf draw the glyph, measures its ink from the alpha and copies that part, coloured, to the
 * middle of the output box. Opened fonts and found paths stay in the object, so fontconfig is
 * asked at most once per weight. When render fails, error says why and out keeps its old content.
 */
#include "engine/ui/glyph_rasterizer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cc {

std::string findFontFile(const std::string& pattern) {
  std::string path;
  // A private configuration: the library-wide one is never freed.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return path;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!pat) {
    FcConfigDestroy(config);
    return path;
  }
  // Both substitutions must run before FcFontMatch: they apply the configured rules and fill in
  // defaults the matching relies on.
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pat, &result);
  if (match) {
    FcChar8* file = nullptr;
    // The string belongs to match, so it is copied into path before the pattern is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  FcConfigDestroy(config);
  return path;
}

GlyphRasterizer::GlyphRasterizer() {
  ttfReady_ = TTF_Init() == 0;  // reference counted by SDL2_ttf
}

GlyphRasterizer::~GlyphRasterizer() {
  // Fonts must be closed before TTF_Quit, which may shut the library down under them.
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* GlyphRasterizer::font(int pixelSize, bool bold, std::string& error) {
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (!ttfReady_) {
    error = std::string("font library failed to start: ") + TTF_GetError();
    return nullptr;
  }
  std::string& path = paths_[bold ? 1 : 0];
  if (path.empty()) {
    path = findFontFile(bold ? "DejaVu Sans:bold" : "DejaVu Sans");
    const char* fallback = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The fallback leaves path non-empty, so later calls skip the search, even after a failed
    // open.
    if (path.empty()) path = fallback;
  }
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    error = "cannot open font " + path + ": " + TTF_GetError();
    return nullptr;
  }
  fonts_[key] = f;
  return f;
}

bool GlyphRasterizer::render(std::uint32_t codepoint, int pixelSize, bool bold, Color color, int boxW, int boxH,
                             SpriteImage& out, std::string& error) {
  if (pixelSize <= 0 || pixelSize > 1024) {
    error = "glyph size " + std::to_string(pixelSize) + " out of range 1..1024";
    return false;
  }
  TTF_Font* f = font(pixelSize, bold, error);
  if (!f) return false;
  if (!TTF_GlyphIsProvided32(f, codepoint)) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", codepoint);
    error = std::string("the font has no glyph ") + hex;
    return false;
  }
  // Drawn in white since only the alpha is used; the requested colour goes in during the copy.
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f, codepoint, SDL_Color{255, 255, 255, 255});
  if (!s) {
    error = std::string("glyph drawing failed: ") + TTF_GetError();
    return false;
  }
  // RGBA32 names a byte order, not a word layout, so alpha is byte 3 of each pixel whatever the
  // CPU.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) {
    error = std::string("glyph conversion failed: ") + SDL_GetError();
    return false;
  }
  // Ink bounds.
  const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (px[y * rgba->pitch + x * 4 + 3] != 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) {  // a blank glyph (space): keep an empty box
    // inkW and inkH become 0, so the copy loops do nothing; without a given box the result is a
    // clear 2x2 image.
    x0 = y0 = 0;
    x1 = y1 = -1;
  }
  int inkW = x1 - x0 + 1, inkH = y1 - y0 + 1;
  out = {};
  // Without a box, ink 10 wide gives 12, which leaves one clear pixel on each side.
  out.width = boxW > 0 ? boxW : std::max(1, inkW + 2);
  out.height = boxH > 0 ? boxH : std::max(1, inkH + 2);
  out.rgba.assign(static_cast<std::size_t>(out.width * out.height * 4), 0);
  int ox = (out.width - inkW) / 2, oy = (out.height - inkH) / 2;
  for (int y = 0; y < inkH; ++y) {
    for (int x = 0; x < inkW; ++x) {
      int dx = ox + x, dy = oy + y;
      // Ink larger than the box is cropped: 10 columns in a box of 7 give ox = -3 / 2 = -1, so the
      // first column and the last two are skipped.
      if (dx < 0 || dy < 0 || dx >= out.width || dy >= out.height) continue;
      float a = px[(y0 + y) * rgba->pitch + (x0 + x) * 4 + 3] / 255.0f;
      std::uint8_t* d = &out.rgba[static_cast<std::size_t>((dy * out.width + dx) * 4)];
      d[0] = static_cast<std::uint8_t>(std::lround(clamp01(color.r) * 255));
      d[1] = static_cast<std::uint8_t>(std::lround(clamp01(color.g) * 255));
      d[2] = static_cast<std::uint8_t>(std::lround(clamp01(color.b) * 255));
      d[3] = static_cast<std::uint8_t>(std::lround(a * clamp01(color.a) * 255));
    }
  }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace cc
