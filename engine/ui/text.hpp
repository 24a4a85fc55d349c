#pragma once
// A text on a UI rectangle: content, size, alignment in the rectangle, colour and outline.
#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_draw.hpp"

namespace cc {

class Text : public Graphic {
 public:
  Text() { color = Color{0.196f, 0.196f, 0.196f, 1}; }
  std::string text;
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool outline = false;
  Color outlineColor = Color{0, 0, 0, 0.5f};
  float outlineWidth = 1;
  bool bold = false;
  bool wrap = true;

  void setText(std::string t) { text = std::move(t); }
};

}  // namespace cc
