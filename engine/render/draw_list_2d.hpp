#pragma once
// The 2D overlay of one frame: plain data the UI fills and the render backend draws on top of the
// 3D scene. Coordinates are window pixels of the drawable (origin top-left, x right, y down).
// Items draw in order of (layer, insertion order); later items cover earlier ones.
#include <cstdint>
#include <string>
#include <vector>
#include <algorithm>
#include "engine/core/math.hpp"

namespace cc {

// A texture owned by the render device. 0 means "no texture": the quad is a flat colour.
using TextureId = std::uint32_t;
constexpr TextureId kNoTexture = 0;

struct Rect2D {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const Rect2D&) const = default;
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  // Overlap of two rectangles (zero size when they do not meet).
  static Rect2D intersect(Rect2D a, Rect2D b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
};

// Partial fills are done by the backend's shader, so the UI never rebuilds geometry for them.
enum class FillMethod : std::uint8_t {
  None,        // whole quad
  Horizontal,  // origin 0 = from the left edge, 1 = from the right edge
  Vertical,    // origin 0 = from the bottom edge, 1 = from the top edge
  Radial360,   // sweep around the centre; origin 0 bottom, 1 right, 2 top, 3 left
};

struct Quad2D {
  Rect2D rect;                         // window pixels before rotation
  float rotationDeg = 0;               // clockwise on screen, about the pivot
  Vec2 pivot{0.5f, 0.5f};              // fraction of rect (0,0 = top-left)
  Rect2D uv{0, 0, 1, 1};               // texture rect, (0,0) = top-left texel row of the picture
  Color color = Color::white();        // multiplies the texture
  TextureId texture = kNoTexture;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;                // 0..1 of the fill
  int fillOrigin = 0;                  // see FillMethod
  bool fillClockwise = true;           // radial sweep direction
};

enum class TextAlignH : std::uint8_t { Left, Center, Right };
enum class TextAlignV : std::uint8_t { Top, Middle, Bottom };

struct TextRun2D {
  std::string text;                    // UTF-8; '\n' breaks lines
  float fontSize = 16;                 // pixels (line height is about 1.17 of this)
  Color color = Color::white();
  Color outlineColor = Color::black();
  float outlineWidth = 0;              // pixels, 0 = no outline
  bool bold = false;
  bool wrap = false;                   // break lines at spaces to fit box.w
  Rect2D box;                          // alignment box in window pixels
  TextAlignH alignH = TextAlignH::Left;
  TextAlignV alignV = TextAlignV::Top;
};

class DrawList2D {
 public:
  enum class Kind : std::uint8_t { Quad, Text };
  struct Item {
    Kind kind;
    int layer;        // canvas sorting order; lower draws first
    std::uint32_t index;  // into quads() or texts()
    std::uint32_t seq;    // insertion order inside a layer
    bool clipped;
    Rect2D clip;      // scissor in window pixels when clipped
  };

  // Layer for items added from now on (a canvas sets its sorting order before it adds its items).
  void setLayer(int layer) { layer_ = layer; }
  int layer() const { return layer_; }

  // Scissor stack: items are clipped to the intersection of every pushed rect.
  void pushClip(Rect2D r) {
    clips_.push_back(clips_.empty() ? r : Rect2D::intersect(clips_.back(), r));
  }
  void popClip() { if (!clips_.empty()) clips_.pop_back(); }

  void addQuad(const Quad2D& q) {
    push(Kind::Quad, static_cast<std::uint32_t>(quads_.size()));
    quads_.push_back(q);
  }
  void addText(TextRun2D t) {
    if (t.text.empty()) return;
    push(Kind::Text, static_cast<std::uint32_t>(texts_.size()));
    texts_.push_back(std::move(t));
  }

  void clear() { quads_.clear(); texts_.clear(); items_.clear(); clips_.clear(); layer_ = 0; }
  bool empty() const { return items_.empty(); }

  const std::vector<Quad2D>& quads() const { return quads_; }
  const std::vector<TextRun2D>& texts() const { return texts_; }
  // Items in drawing order.
  std::vector<Item> sortedItems() const {
    std::vector<Item> out = items_;
    std::stable_sort(out.begin(), out.end(), [](const Item& a, const Item& b) {
      return a.layer != b.layer ? a.layer < b.layer : a.seq < b.seq;
    });
    return out;
  }

 private:
  void push(Kind k, std::uint32_t index) {
    Item it{k, layer_, index, static_cast<std::uint32_t>(items_.size()), !clips_.empty(), {}};
    if (it.clipped) it.clip = clips_.back();
    items_.push_back(it);
  }
  std::vector<Quad2D> quads_;
  std::vector<TextRun2D> texts_;
  std::vector<Item> items_;
  std::vector<Rect2D> clips_;
  int layer_ = 0;
};

// What the UI needs from the render device: textures from RGBA pixels and text sizes for layout.
// RenderDevice implements it (the null device too, so layout works headless).
class TextureFactory {
 public:
  virtual ~TextureFactory() = default;
  // rgba: width*height*4 bytes, rows top to bottom. Returns kNoTexture on bad input.
  virtual TextureId createTexture(int width, int height, const std::uint8_t* rgba,
                                  bool smooth = true) = 0;
  // Replaces the pixels (same or new size). False when the id is unknown or the input bad.
  virtual bool updateTexture(TextureId id, int width, int height, const std::uint8_t* rgba) = 0;
  virtual void destroyTexture(TextureId id) = 0;
  // Pixel size of a texture, {0,0} when unknown.
  virtual Vec2 textureSize(TextureId id) const = 0;
  // Size in pixels the run's text takes (lines broken at '\n', and at spaces when wrap with box.w).
  virtual Vec2 measureText(const TextRun2D& run) const = 0;
};

// Fills the overlay each frame. The render service calls every registered provider during its
// render pass, after the 3D cameras and before screen captures, in registration order
// (RenderService::addOverlayProvider / removeOverlayProvider). screenSize is the drawable size.
class OverlayProvider {
 public:
  virtual ~OverlayProvider() = default;
  virtual void buildOverlay(DrawList2D& list, Vec2 screenSize) = 0;
};

}  // namespace cc
