#pragma once
// The named sprites of the UI. Drawn at start from descriptions (rounded panels, circles, glyph
// icons), packed into atlas pages so that a screen draws from few textures, and uploaded through
// the render device. Pictures made elsewhere (screenshots) join by name.
#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.hpp"
#include "engine/ui/sprite_raster.hpp"

namespace cc {

class SpriteLibrary {
 public:
  explicit SpriteLibrary(TextureFactory* textures = nullptr, int pageSize = 1024);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // Descriptions from JSON: [{"name": "panel", "shape": "roundedRect", "width": 64, ...}].
  // False with an error naming the entry and field; `out` keeps the good entries before it.
  static bool parseDescriptions(const nlohmann::json& list, std::vector<SpriteDesc>& out, std::string& error);
  // Sprites every game gets: "ui/panel", "ui/panelBorder", "ui/frame" (border only),
  // "ui/button", "ui/circle", "ui/ring", "ui/white".
  static std::vector<SpriteDesc> builtInDescriptions();

  // Draws, packs and uploads. A description that cannot be drawn is reported and skipped; an
  // existing sprite of the same name is replaced. Returns the number of sprites added.
  int build(const std::vector<SpriteDesc>& descs, std::vector<std::string>& errors);
  // Adds a picture made elsewhere; replaces one of the same name.
  void addSprite(Sprite sprite);
  bool remove(std::string_view name);

  const Sprite* find(std::string_view name) const;
  // The drawn pixels of a built sprite (nullptr for added pictures).
  const SpriteImage* image(std::string_view name) const;
  std::vector<std::string> names() const;
  int pageCount() const { return static_cast<int>(pages_.size()); }
  TextureFactory* textures() const { return textures_; }
  // Drops the textures without destroying them (their device is already gone).
  void forgetTextures() {
    pages_.clear();
    textures_ = nullptr;
  }

 private:
  struct Entry {
    Sprite sprite;
    SpriteImage image;
  };
  TextureFactory* textures_;
  int pageSize_;
  std::map<std::string, Entry, std::less<>> sprites_;
  std::vector<TextureId> pages_;
};

}  // namespace cc
