#pragma once
// A surface description shared by renderers (or copied per renderer). Texture properties are named
// as shaders name them ("_MainTex"); keywords switch features ("_EMISSION" adds the emission colour).
#include <atomic>
#include <memory>
#include <set>
#include <string>
#include "engine/render/render_types.hpp"

namespace cc {

class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; touch(); }
  TextureId mainTexture() const { return texture_; }
  // The texture's name in the render service's texture library (kept for copies and automation).
  const std::string& mainTextureName() const { return textureName_; }
  void setMainTexture(TextureId id, std::string name = {}) { texture_ = id; textureName_ = std::move(name); touch(); }

  // Offset and tiling of a texture property; only "_MainTex" exists, others are ignored.
  Vec2 textureOffset(std::string_view property = "_MainTex") const;
  void setTextureOffset(std::string_view property, Vec2 offset);
  Vec2 textureScale(std::string_view property = "_MainTex") const;
  void setTextureScale(std::string_view property, Vec2 scale);
  Vec2 mainTextureOffset() const { return offset_; }
  void setMainTextureOffset(Vec2 o) { setTextureOffset("_MainTex", o); }
  Vec2 mainTextureScale() const { return scale_; }
  void setMainTextureScale(Vec2 s) { setTextureScale("_MainTex", s); }

  void enableKeyword(const std::string& keyword) { if (keywords_.insert(keyword).second) touch(); }
  void disableKeyword(const std::string& keyword) { if (keywords_.erase(keyword)) touch(); }
  bool isKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
  Color emissionColor() const { return emission_; }
  void setEmissionColor(Color c) { emission_ = c; touch(); }

  bool unlit() const { return unlit_; }
  void setUnlit(bool on) { unlit_ = on; touch(); }
  bool transparent() const { return transparent_; }
  void setTransparent(bool on) { transparent_ = on; touch(); }
  bool doubleSided() const { return doubleSided_; }
  void setDoubleSided(bool on) { doubleSided_ = on; touch(); }

  // Changes with every change, and no two materials with different contents share one (a copy
  // shares its original's until either changes): static batches rebuild when a member's material
  // changed, and the batcher keys draw batches by it.
  std::uint64_t version() const { return version_; }
  const SurfaceParams& surface() const;
  std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

 private:
  std::string name_;
  Color color_ = Color::white();
  TextureId texture_ = kNoTexture;
  std::string textureName_;
  Vec2 offset_{0, 0}, scale_{1, 1};
  std::set<std::string, std::less<>> keywords_;
  Color emission_{0.6f, 0.6f, 0.6f, 1};
  bool unlit_ = false, transparent_ = false, doubleSided_ = false;
  void touch() { version_ = nextVersion(); }
  static std::uint64_t nextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  std::uint64_t version_ = nextVersion();
  // surface() of version surfaceVersion_.
  mutable SurfaceParams surface_;
  mutable std::uint64_t surfaceVersion_ = 0;
};

}  // namespace cc
