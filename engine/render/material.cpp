/*
 * Turns the material's settings into the surface parameters that drawing reads, and caches them
 * under the version they were built from.
 */
#include "engine/render/material.hpp"

#include <cmath>

namespace cc {

Vec2 Material::textureOffset(std::string_view property) const { return property == "_MainTex" ? offset_ : Vec2{}; }

void Material::setTextureOffset(std::string_view property, Vec2 offset) {
  if (property != "_MainTex") return;
  offset_ = offset;
  touch();
}

Vec2 Material::textureScale(std::string_view property) const { return property == "_MainTex" ? scale_ : Vec2{1, 1}; }

void Material::setTextureScale(std::string_view property, Vec2 scale) {
  if (property != "_MainTex") return;
  scale_ = scale;
  touch();
}

// The reference points at the cache, so a later call after a change overwrites what it shows.
const SurfaceParams& Material::surface() const {
  // Versions start at 1 and surfaceVersion_ at 0, so the first call builds.
  if (surfaceVersion_ == version_) return surface_;
  surfaceVersion_ = version_;
  SurfaceParams& s = surface_;
  s = {};
  s.texture = texture_;
  // Offsets only matter modulo one repeat; wrapping keeps a scroll that grows without bound precise.
  s.textureOffset = {offset_.x - std::floor(offset_.x), offset_.y - std::floor(offset_.y)};
  s.textureScale = scale_;
  s.emission = isKeywordEnabled("_EMISSION");
  s.emissionColor = emission_;
  s.unlit = unlit_;
  // A colour alpha of 0.5 makes the surface transparent without the flag, while 0.9995 still
  // counts as opaque.
  s.transparent = transparent_ || color_.a < 0.999f;
  s.doubleSided = doubleSided_;
  return s;
}

}  // namespace cc
