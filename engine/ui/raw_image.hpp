#pragma once
// A texture on a UI rectangle: a minimap's picture (followed each frame, since the map may make
// a new texture when its size changes) or any texture id set by code. Draws nothing without one.
#include "engine/core/ref.hpp"
#include "engine/render/draw_list_2d.hpp"
#include "engine/ui/graphic.hpp"

namespace cc {

class MiniMap;

class RawImage : public Graphic {
 public:
  Ref<MiniMap> miniMap;
  // The part of the texture shown, as fractions of it with (0,0) at its top-left corner (the
  // overlay's convention; the device turns render targets the right way up).
  Rect2D uvRect{0, 0, 1, 1};

  // Shows this texture from now on (and no longer follows a minimap).
  void setTexture(TextureId id);
  // What is drawn this frame: the minimap's current picture when one is set, else the texture
  // from code; kNoTexture when there is nothing to show.
  TextureId texture() const;

 private:
  TextureId texture_ = kNoTexture;
};

}  // namespace cc
