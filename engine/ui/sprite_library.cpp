/*
 * Turns sprite descriptions into named pictures on shared atlas textures. Descriptions come from
 * parseDescriptions or builtInDescriptions; build rasterises them, packs the results into pages in
 * memory, uploads the pages and only then registers the sprites by name with their texture, uv,
 * size and slicing border. Entries keep their pixels, so image() can still return them after the
 * upload. The library owns the page textures until it is destroyed or forgetTextures is called;
 * textures that arrive through addSprite are not destroyed here.
 */
#include "engine/ui/sprite_library.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/ui/glyph_rasterizer.hpp"

namespace cc {

namespace {

// Gap in pixels between sprites and along the page edge. Two pixels give each neighbour room for
// its own one-pixel edge ring in build, so the rings do not overlap.
constexpr int kPad = 2;

// Array components are taken as they are, with no range check, and a missing alpha means opaque.
// Hex text is scaled from 0..255: "#ff8000" gives 1, 128/255 = 0.502, 0 and alpha 1.
bool parseColor(const nlohmann::json& v, Color& out) {
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return false;
      c[i] = v[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned vals[4] = {255, 255, 255, 255};
    // Seven characters give three passes and nine give four, so alpha keeps its 255 when the text
    // has none.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      std::string byteText = s.substr(1 + i * 2, 2);
      char* end = nullptr;
      unsigned long b = std::strtoul(byteText.c_str(), &end, 16);
      if (!end || *end != '\0') return false;
      vals[i] = static_cast<unsigned>(b);
    }
    out = {vals[0] / 255.0f, vals[1] / 255.0f, vals[2] / 255.0f, vals[3] / 255.0f};
    return true;
  }
  return false;
}

}  // namespace

// Page sides below 64 are raised to 64; build may still make a larger page for a large sprite.
SpriteLibrary::SpriteLibrary(TextureFactory* textures, int pageSize)
    : textures_(textures), pageSize_(std::max(64, pageSize)) {}

// The texture factory must still be alive here, unless forgetTextures has cleared the pointer and
// the list first.
SpriteLibrary::~SpriteLibrary() {
  if (textures_)
    for (TextureId t : pages_) textures_->destroyTexture(t);
}

bool SpriteLibrary::parseDescriptions(const nlohmann::json& list, std::vector<SpriteDesc>& out, std::string& error) {
  if (!list.is_array()) {
    error = "sprite descriptions: expected a list";
    return false;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& e = list[i];
    std::string at = "sprite descriptions[" + std::to_string(i) + "]";
    if (!e.is_object()) {
      error = at + ": expected an object";
      return false;
    }
    SpriteDesc d;
    // Fields arrive in the order the JSON object iterates them, not in a useful one, so checks
    // that combine fields, such as a glyph needing its code point, wait until this loop ends.
    for (auto it = e.begin(); it != e.end(); ++it) {
      const std::string& k = it.key();
      const nlohmann::json& v = it.value();
      std::string field = at + "." + k;
      // Reads into whatever type the destination has, so 64.7 read into an int becomes 64.
      auto number = [&](auto& dst) {
        if (!v.is_number()) {
          error = field + ": expected a number";
          return false;
        }
        dst = v.get<std::remove_reference_t<decltype(dst)>>();
        return true;
      };
      if (k == "name") {
        if (!v.is_string() || v.get<std::string>().empty()) {
          error = field + ": expected a non-empty string";
          return false;
        }
        d.name = v.get<std::string>();
      } else if (k == "shape") {
        std::string s = v.is_string() ? v.get<std::string>() : "";
        if (s == "roundedRect") d.shape = SpriteShape::RoundedRect;
        else if (s == "circle") d.shape = SpriteShape::Circle;
        else if (s == "glyph") d.shape = SpriteShape::Glyph;
        else {
          error = field + ": expected \"roundedRect\", \"circle\" or \"glyph\"";
          return false;
        }
      } else if (k == "width" || k == "height" || k == "diameter" || k == "glyphSize") {
        int n = 0;
        if (!number(n)) return false;
        if (n < 0 || n > 4096) {
          error = field + ": out of range 0..4096";
          return false;
        }
        // A diameter fills both sides, so a circle gets a square box.
        if (k == "width" || k == "diameter") d.width = n;
        if (k == "height" || k == "diameter") d.height = n;
        if (k == "glyphSize") d.glyphSize = n;
      } else if (k == "radius") {
        if (!number(d.radius)) return false;
      } else if (k == "border") {
        if (!number(d.border)) return false;
      } else if (k == "fill" || k == "borderColor" || k == "color") {
        Color c;
        if (!parseColor(v, c)) {
          error = field + ": expected [r, g, b(, a)] or \"#rrggbb(aa)\"";
          return false;
        }
        (k == "borderColor" ? d.borderColor : d.fill) = c;
      } else if (k == "codepoint" || k == "glyph") {
        if (v.is_number_unsigned()) {
          d.codepoint = v.get<std::uint32_t>();
        } else if (v.is_string()) {
          // The first UTF-8 character of the text.
          std::string s = v.get<std::string>();
          const auto* u = reinterpret_cast<const unsigned char*>(s.c_str());
          std::uint32_t cp = 0;
          int extra = 0;
          // The lead byte tells how many continuation bytes follow, and each adds six bits. For
          // "é" (C3 A9) the lead leaves 3, then 3 * 64 + 0x29 = 233, which is U+00E9. A stray
          // continuation byte matches no case and leaves 0, which is reported below.
          if (u[0] < 0x80) cp = u[0];
          else if ((u[0] & 0xE0) == 0xC0) { cp = u[0] & 0x1F; extra = 1; }
          else if ((u[0] & 0xF0) == 0xE0) { cp = u[0] & 0x0F; extra = 2; }
          else if ((u[0] & 0xF8) == 0xF0) { cp = u[0] & 0x07; extra = 3; }
          for (int j = 1; j <= extra; ++j) {
            // The terminating zero is not a continuation byte, so a character cut short ends the
            // loop before it reads past the text.
            if ((u[j] & 0xC0) != 0x80) { cp = 0; break; }
            cp = (cp << 6) | (u[j] & 0x3F);
          }
          d.codepoint = cp;
        }
        if (d.codepoint == 0) {
          error = field + ": expected a code point or a one-character string";
          return false;
        }
      } else if (k == "bold") {
        if (!v.is_boolean()) {
          error = field + ": expected true or false";
          return false;
        }
        d.bold = v.get<bool>();
      } else {
        error = field + ": unknown field";
        return false;
      }
    }
    if (d.name.empty()) {
      error = at + ".name: missing";
      return false;
    }
    if (d.shape == SpriteShape::Glyph && d.codepoint == 0) {
      error = at + ".codepoint: missing for a glyph";
      return false;
    }
    // Without this a glyph would inherit the default 64 by 64 box; 0 asks for a box fitted to the
    // glyph. Giving just one side leaves the other at its default.
    if (d.shape == SpriteShape::Glyph && !e.contains("width") && !e.contains("height")) d.width = d.height = 0;
    out.push_back(d);
  }
  return true;
}

std::vector<SpriteDesc> SpriteLibrary::builtInDescriptions() {
  std::vector<SpriteDesc> v;
  auto rounded = [&](const char* name, int size, float radius, float border, Color borderColor) {
    SpriteDesc d;
    d.name = name;
    d.width = d.height = size;
    d.radius = radius;
    d.border = border;
    d.borderColor = borderColor;
    v.push_back(d);
  };
  rounded("ui/panel", 64, 16, 0, Color::white());
  rounded("ui/panelBorder", 64, 16, 4, Color{0.55f, 0.55f, 0.55f, 1});
  rounded("ui/frame", 48, 12, 4, Color::white());
  // Changes the frame just added: with a clear fill only its border shows.
  v.back().fill = Color::clear();
  rounded("ui/button", 48, 12, 0, Color::white());
  rounded("ui/white", 4, 0, 0, Color::white());
  SpriteDesc c;
  c.name = "ui/circle";
  c.shape = SpriteShape::Circle;
  c.width = c.height = 64;
  v.push_back(c);
  // The ring reuses the circle's shape and size and changes only the name, border and fill.
  c.name = "ui/ring";
  c.border = 6;
  c.fill = Color::clear();
  v.push_back(c);
  return v;
}

// Works in stages that share indices: made[i] and slots[i] describe the same sprite, and pages
// list their members by that index. Nothing enters sprites_ until the pages are uploaded, so a
// replaced name keeps its old entry until the end.
int SpriteLibrary::build(const std::vector<SpriteDesc>& descs, std::vector<std::string>& errors) {
  std::unique_ptr<GlyphRasterizer> glyphs;
  std::vector<Entry> made;
  for (const SpriteDesc& d : descs) {
    Entry e;
    e.sprite.name = d.name;
    std::string error;
    switch (d.shape) {
      case SpriteShape::RoundedRect:
        if (d.width <= 0 || d.height <= 0) error = "size must be positive";
        else e.image = rasterRoundedRect(d.width, d.height, d.radius, d.border, d.fill, d.borderColor);
        break;
      case SpriteShape::Circle:
        if (d.width <= 0) error = "diameter must be positive";
        else e.image = rasterCircle(d.width, d.border, d.fill, d.borderColor);
        break;
      case SpriteShape::Glyph:
        // The rasterizer is created at the first glyph and reused for the rest, so a list without
        // glyphs never makes one.
        if (!glyphs) glyphs = std::make_unique<GlyphRasterizer>();
        glyphs->render(d.codepoint, d.glyphSize, d.bold, d.fill, d.width, d.height, e.image, error);
        break;
    }
    if (!error.empty()) {
      errors.push_back("sprite \"" + d.name + "\": " + error);
      continue;
    }
    made.push_back(std::move(e));
  }
  if (made.empty()) return 0;

  // Shelf packing, tallest first.
  std::vector<std::size_t> order(made.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting indices leaves made in place. Tall sprites first means a shelf's height is set by its
  // first sprite and later ones waste little; the stable sort keeps equal heights in description
  // order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return made[a].image.height > made[b].image.height;
  });
  struct Page {
    int w, h;
    std::vector<std::uint8_t> rgba;
    int x = kPad, y = kPad, shelf = 0;
    std::vector<std::size_t> members{};
  };
  std::vector<Page> pages;
  struct Slot { std::size_t page; int x, y; };
  std::vector<Slot> slots(made.size());
  for (std::size_t idx : order) {
    const SpriteImage& img = made[idx].image;
    int need = std::max(img.width, img.height) + 2 * kPad;
    bool placed = false;
    // Earlier pages are tried first, so small sprites can fill space left by large ones.
    for (std::size_t p = 0; p < pages.size() && !placed; ++p) {
      Page& pg = pages[p];
      // The row is full: the next shelf starts below the tallest sprite of this one. The page
      // stays on the new shelf even if the sprite then proves too tall for it.
      if (pg.x + img.width + kPad > pg.w) {
        pg.x = kPad;
        pg.y += pg.shelf + kPad;
        pg.shelf = 0;
      }
      if (pg.x + img.width + kPad <= pg.w && pg.y + img.height + kPad <= pg.h) {
        slots[idx] = {p, pg.x, pg.y};
        pg.x += img.width + kPad;
        pg.shelf = std::max(pg.shelf, img.height);
        pg.members.push_back(idx);
        placed = true;
      }
    }
    if (!placed) {
      // A sprite larger than the usual page gets a page of its own size: 2000 pixels wide with
      // 1024 pages makes a 2004 square, the sprite plus padding on both sides.
      int size = std::max(pageSize_, need);
      Page pg{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4, 0)};
      slots[idx] = {pages.size(), pg.x, pg.y};
      pg.x += img.width + kPad;
      pg.shelf = img.height;
      pg.members.push_back(idx);
      pages.push_back(std::move(pg));
    }
  }
  for (std::size_t idx = 0; idx < made.size(); ++idx) {
    const SpriteImage& img = made[idx].image;
    // An empty image has no edge pixels to copy, and the clamps below would get an upper bound of
    // -1.
    if (img.width <= 0 || img.height <= 0) continue;
    Page& pg = pages[slots[idx].page];
    // The sprite plus a one-pixel ring repeating its edge: filtering at the sprite's border then
    // blends with the edge's own colour, not with the transparent gap, so a small sprite
    // stretched over the screen stays solid up to its rim.
    for (int y = -1; y <= img.height; ++y) {
      // Rows and columns outside the image read the nearest pixel inside it, which fills both the
      // ring and its corners.
      const int sy = std::clamp(y, 0, img.height - 1);
      const int py = slots[idx].y + y;
      if (py < 0 || py >= pg.h) continue;
      for (int x = -1; x <= img.width; ++x) {
        const int px = slots[idx].x + x;
        if (px < 0 || px >= pg.w) continue;
        const int sx = std::clamp(x, 0, img.width - 1);
        std::copy_n(&img.rgba[static_cast<std::size_t>((sy * img.width + sx) * 4)], 4,
                    &pg.rgba[static_cast<std::size_t>((py * pg.w + px) * 4)]);
      }
    }
  }
  for (Page& pg : pages) {
    // Trim unused rows at the bottom of the page to save texture memory.
    int used = std::min(pg.h, pg.y + pg.shelf + kPad);
    // Rows are stored top to bottom, so passing a smaller height simply uploads the first rows.
    // With no factory the sprites are still registered, under kNoTexture.
    TextureId tex = textures_ ? textures_->createTexture(pg.w, used, pg.rgba.data(), true) : kNoTexture;
    if (tex != kNoTexture) pages_.push_back(tex);
    for (std::size_t idx : pg.members) {
      Entry& e = made[idx];
      e.sprite.texture = tex;
      // Vertical fractions divide by the trimmed height, not the page height. The built-in set on
      // a 1024 page fits one shelf of 64, so used is 2 + 64 + 2 = 68 and "ui/panel" starts at v =
      // 2/68.
      e.sprite.uv = {static_cast<float>(slots[idx].x) / pg.w, static_cast<float>(slots[idx].y) / used,
                     static_cast<float>(e.image.width) / pg.w, static_cast<float>(e.image.height) / used};
      e.sprite.size = {static_cast<float>(e.image.width), static_cast<float>(e.image.height)};
      e.sprite.border = e.image.border;
    }
  }
  // Runs in description order, so of two descriptions with one name the later one stays.
  for (Entry& e : made) {
    std::string name = e.sprite.name;
    sprites_.insert_or_assign(name, std::move(e));
  }
  return static_cast<int>(made.size());
}

void SpriteLibrary::addSprite(Sprite sprite) {
  // The name is copied first because the sprite that holds it is moved into the entry.
  std::string name = sprite.name;
  sprites_.insert_or_assign(name, Entry{std::move(sprite), {}});
}

// Only the entry goes; its atlas page stays loaded, as other sprites may be drawn from it.
// Pointers from find or image for this name become invalid.
bool SpriteLibrary::remove(std::string_view name) {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) return false;
  sprites_.erase(it);
  return true;
}

const Sprite* SpriteLibrary::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second.sprite;
}

// Null both for an unknown name and for a sprite from addSprite, whose entry holds no pixels.
const SpriteImage* SpriteLibrary::image(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() || it->second.image.empty() ? nullptr : &it->second.image;
}

std::vector<std::string> SpriteLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : sprites_) out.push_back(name);
  return out;
}

}  // namespace cc
