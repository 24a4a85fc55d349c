/*
 * Finds the regular and bold font files once at construction, then turns text runs into measured
 * lines and white coverage pictures. The constructor settles the two paths, starts SDL_ttf and
 * opens a probe font; when that succeeds, layout and rasterize fetch fonts through one shared
 * cache keyed by pixel size, weight and outline. rasterize builds on layout, so both agree on line
 * breaks and widths. Without a usable font, layout still returns estimated sizes while rasterize
 * returns false.
 */
#include "engine/render/font_library.hpp"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstring>
#include <filesystem>

namespace cc {
namespace {

// Fontconfig answers with its closest match, so the path can belong to another family when the
// requested one is not installed. An empty string means no configuration or no match.
std::string findFont(FcConfig* config, const char* family, bool bold) {
  if (!config) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // The substitutions fill in the configured rules and defaults that FcFontMatch expects the
  // pattern to carry.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string path;
  if (match) {
    // The string belongs to the match pattern, so it is copied into path before that pattern is
    // destroyed.
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return path;
}

// Splits at '\n'; with a width limit, greedy word wrap at spaces (a long word keeps its line).
template <typename WidthFn>
void breakLines(const std::string& text, bool wrap, float maxWidth, WidthFn width,
                std::vector<std::string>& out) {
  // Empty text gives one empty line, and a trailing newline gives a last empty line: "a\n" becomes
  // "a" and "".
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!wrap || maxWidth <= 0 || width(para) <= maxWidth) {
      out.push_back(para);
    } else {
      std::string line;
      size_t pos = 0;
      while (pos <= para.size()) {
        size_t sp = para.find(' ', pos);
        std::string word = para.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
        // With room for six equal-width characters, "aaa bb cc" first grows to "aaa bb"; adding
        // "cc" would exceed the limit, so "aaa bb" is emitted and "cc" starts the next line.
        std::string candidate = line.empty() ? word : line + " " + word;
        // An empty line accepts a word of any width, so an overlong word cannot cause an endless
        // run of empty lines.
        if (!line.empty() && width(candidate) > maxWidth) {
          out.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        if (sp == std::string::npos) break;
        pos = sp + 1;
      }
      out.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

}  // namespace

FontLibrary::FontLibrary() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  regularPath_ = findFont(config, "DejaVu Sans", false);
  boldPath_ = findFont(config, "DejaVu Sans", true);
  if (config) FcConfigDestroy(config);
  const char* fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // The error_code overload reports a failed lookup as false instead of throwing out of the
  // constructor.
  std::error_code ec;
  if (regularPath_.empty() || !std::filesystem::exists(regularPath_, ec)) regularPath_ = fallback;
  // Without a bold file, bold text is drawn with the regular face; this must follow the step that
  // settles regularPath_.
  if (boldPath_.empty() || !std::filesystem::exists(boldPath_, ec)) boldPath_ = regularPath_;
  if (!std::filesystem::exists(regularPath_, ec)) {
    error_ = "no font found for \"DejaVu Sans\" (install fonts-dejavu-core)";
    return;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
    return;
  }
  // Recorded apart from ready_, so the destructor still shuts SDL_ttf down when the probe below
  // fails.
  ttfStarted_ = true;
  // Opening one size now shows whether the file is readable as a font before ready_ is set; the
  // handle stays in the cache.
  if (!font(16, false, 0)) {
    error_ = "cannot open font " + regularPath_ + ": " + TTF_GetError();
    return;
  }
  ready_ = true;
}

// Fonts must be closed before TTF_Quit. The cache can hold null entries for failed opens, hence
// the check.
FontLibrary::~FontLibrary() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

// Rounds to the nearest whole pixel within 1 to 400, so 16.5 becomes 17 and 0.4 becomes 1.
int FontLibrary::pixelSize(float fontSize) {
  return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 400);
}

// Zero or less means no outline, while a positive width gives at least one pixel: 0.3 rounds to 0
// and is raised to 1.
int FontLibrary::outlinePixels(float w) {
  return w <= 0 ? 0 : std::clamp(static_cast<int>(std::lround(w)), 1, 16);
}

// A failed open is cached as null too, so the same request does not go back to the file. The
// outline is a setting on the font object itself, which is why each outline width has its own
// entry.
TTF_Font* FontLibrary::font(int px, bool bold, int outline) const {
  auto key = std::make_tuple(px, bold, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), px);
  if (f && outline > 0) TTF_SetFontOutline(f, outline);
  fonts_[key] = f;
  return f;
}

// Sizes come from the font without outline; rasterize adds that margin itself.
TextLayout FontLibrary::layout(const TextRun2D& run) const {
  TextLayout out;
  const int px = pixelSize(run.fontSize);
  TTF_Font* f = ready_ ? font(px, run.bold, 0) : nullptr;
  auto width = [&](const std::string& s) -> float {
    if (s.empty()) return 0;
    if (f) {
      int w = 0, h = 0;
      if (TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    // Estimate without a font: count code points (continuation bytes do not start one).
    size_t cps = 0;
    // "héllo" is six bytes but five code points, so at 16 pixels the estimate is 5 * 16 * 0.6,
    // about 48.
    for (unsigned char c : s) cps += (c & 0xC0) != 0x80;
    return static_cast<float>(cps) * static_cast<float>(px) * 0.6f;
  };
  breakLines(run.text, run.wrap, run.box.w, width, out.lines);
  for (const std::string& line : out.lines) {
    out.lineWidths.push_back(width(line));
    out.width = std::max(out.width, out.lineWidths.back());
  }
  const float height = f ? static_cast<float>(TTF_FontHeight(f)) : std::ceil(static_cast<float>(px) * 1.17f);
  out.lineSkip = f ? static_cast<float>(TTF_FontLineSkip(f)) : height;
  // The last line counts with its full height rather than the line skip. Without a font at 16
  // pixels, height is ceil(18.72) = 19, so two lines give 19 + 19 = 38.
  out.height = out.lines.empty() ? 0 : out.lineSkip * static_cast<float>(out.lines.size() - 1) + height;
  return out;
}

Vec2 FontLibrary::measure(const TextRun2D& run) const {
  TextLayout l = layout(run);
  return {l.width, l.height};
}

namespace {
// Blends a white-on-alpha surface into the picture at (x, y), keeping the larger coverage.
void blit(SDL_Surface* s, Picture& pic, int x, int y) {
  // RGBA32 fixes the byte order in memory, so byte 3 is alpha on either endianness.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    const int py = y + row;
    if (py < 0 || py >= pic.height()) continue;
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
    for (int col = 0; col < rgba->w; ++col) {
      const int px = x + col;
      if (px < 0 || px >= pic.width()) continue;
      std::uint8_t* dst = pic.data() + (static_cast<size_t>(py) * pic.width() + px) * 4;
      dst[0] = dst[1] = dst[2] = 255;
      // Surfaces of neighbouring lines can overlap; taking the maximum keeps transparent pixels of
      // a later line from erasing an earlier one.
      dst[3] = std::max(dst[3], src[col * 4 + 3]);
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}
}  // namespace

bool FontLibrary::rasterize(const TextRun2D& run, Picture& fill, Picture* outline) const {
  if (!ready_) return false;
  const int px = pixelSize(run.fontSize);
  const int o = outline ? outlinePixels(run.outlineWidth) : 0;
  TTF_Font* f = font(px, run.bold, 0);
  TTF_Font* fo = o > 0 ? font(px, run.bold, o) : nullptr;
  if (!f) return false;
  TextLayout l = layout(run);
  // The outline needs room on both sides: an 80 by 19 layout with a 2 pixel outline gives an 84 by
  // 23 picture.
  const int w = static_cast<int>(std::ceil(l.width)) + 2 * o;
  const int h = static_cast<int>(std::ceil(l.height)) + 2 * o;
  if (w <= 2 * o || h <= 2 * o) return false;
  fill.reset(w, h, Color::clear());
  if (fo) outline->reset(w, h, Color::clear());
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < l.lines.size(); ++i) {
    // An empty line still takes up its vertical step, but SDL_ttf cannot render zero-width text.
    if (l.lines[i].empty()) continue;
    float lx = 0;
    // Alignment here is relative to the widest line, not to the run's box: in a 100 wide layout, a
    // 60 wide line starts at 20 when centred and at 40 when right-aligned.
    if (run.alignH == TextAlignH::Center) lx = (l.width - l.lineWidths[i]) * 0.5f;
    if (run.alignH == TextAlignH::Right) lx = l.width - l.lineWidths[i];
    const int x = static_cast<int>(std::lround(lx));
    const int y = static_cast<int>(std::lround(l.lineSkip * static_cast<float>(i)));
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, l.lines[i].c_str(), white)) {
      // The outlined glyphs already reach o pixels further on each side, so the fill is shifted by
      // o to sit in the middle of them.
      blit(s, fill, x + o, y + o);
      SDL_FreeSurface(s);
    }
    if (fo) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(fo, l.lines[i].c_str(), white)) {
        blit(s, *outline, x, y);
        SDL_FreeSurface(s);
      }
    }
  }
  return true;
}

}  // namespace cc
