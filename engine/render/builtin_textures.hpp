#pragma once
// Small procedural textures for scenes without image files: "checker", "road" (asphalt with a
// dashed centre line and edge lines, along v), "stripes" (warning stripes), "grass", "water",
// "dirt", "concrete". Each is a tileable picture.
#include <string_view>
#include "engine/render/picture.hpp"

namespace cc {

class BuiltinTextures {
 public:
  static bool make(std::string_view name, Picture& out);
};

}  // namespace cc
