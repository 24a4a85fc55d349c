#pragma once
// Turns laid-out widgets into draw-list items: images (simple, sliced, filled), raw textures and
// text runs.
#include <cstdint>
#include <string>

#include "engine/render/draw_list_2d.hpp"
#include "engine/ui/rect_layout.hpp"
#include "engine/ui/sprite.hpp"

namespace cc {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class ImageFillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

struct ImageLook {
  const Sprite* sprite = nullptr;  // none: a flat colour
  Color color = Color::white();    // already multiplied by tints and group alpha
  ImageType type = ImageType::Simple;
  ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
};

struct RawImageLook {
  TextureId texture = kNoTexture;  // none: nothing is drawn
  Color color = Color::white();    // already multiplied by tints and group alpha
  Rect2D uv{0, 0, 1, 1};           // (0,0) = top-left of the picture
};

enum class TextAnchor : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

struct TextLook {
  std::string text;
  float fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color color = Color::black();
  bool outline = false;
  Color outlineColor = Color::black();
  float outlineWidth = 1;  // canvas units
  bool bold = false;
  bool wrap = true;
};

// The quad covering a placement, in draw-list coordinates (origin top-left, y down).
Quad2D placementQuad(const UiPlacement& place, float screenHeight);
// Adds an image; nothing for a fill amount of 0 or a fully transparent colour.
void drawImage(DrawList2D& list, const UiPlacement& place, float screenHeight, const ImageLook& look);
// Adds a textured quad; nothing without a texture or for a fully transparent colour.
void drawRawImage(DrawList2D& list, const UiPlacement& place, float screenHeight, const RawImageLook& look);
// Adds a text run; rotation is not applied to text.
void drawText(DrawList2D& list, const UiPlacement& place, float screenHeight, const TextLook& look);

}  // namespace cc
