#pragma once
// A picture on a UI rectangle: a named sprite (or a flat colour), drawn whole, sliced or filled
// (horizontal, vertical or radial over 360 degrees).
#include <cstdint>
#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_draw.hpp"

namespace cc {

class Image : public Graphic {
 public:
  std::string sprite;  // name in the sprite library; empty = flat colour
  ImageType type = ImageType::Simple;
  ImageFillMethod fillMethod = ImageFillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // The sprite from the UI's library (nullptr when the name is empty or unknown).
  const Sprite* resolvedSprite() const;
  // Sizes the rectangle to the sprite's pixel size; false without a known sprite.
  bool setNativeSize();
  // Clamped to 0..1 as the fill is drawn.
  void setFillAmount(float v) { fillAmount = clamp01(v); }

 private:
  mutable const Sprite* cached_ = nullptr;
  mutable std::string cachedName_;
  mutable std::uint64_t cachedGeneration_ = ~0ull;
};

}  // namespace cc
