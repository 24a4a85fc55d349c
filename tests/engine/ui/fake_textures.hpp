/*
 * A map from texture id to size and copied RGBA bytes answers the create, update, destroy and size
 * calls, so no graphics device is needed, and text is measured by arithmetic on the run alone.
 */
#pragma once
// Texture factory for UI tests: keeps the uploaded pixels so tests can look at them.
#include <map>
#include <vector>

#include "engine/render/draw_list_2d.hpp"

namespace cc::test {

class FakeTextures : public TextureFactory {
 public:
  struct Tex {
    int w, h;
    std::vector<std::uint8_t> rgba;
  };
  TextureId createTexture(int width, int height, const std::uint8_t* rgba, bool) override {
    // A refused upload takes no id. Accepted ones count up from 1, and an id is not handed out
    // again after destroyTexture.
    if (width <= 0 || height <= 0 || !rgba) return kNoTexture;
    textures[++next] = {width, height, std::vector<std::uint8_t>(rgba, rgba + width * height * 4)};
    return next;
  }
  bool updateTexture(TextureId id, int width, int height, const std::uint8_t* rgba) override {
    auto it = textures.find(id);
    if (it == textures.end()) return false;
    it->second = {width, height, std::vector<std::uint8_t>(rgba, rgba + width * height * 4)};
    return true;
  }
  void destroyTexture(TextureId id) override { textures.erase(id); }
  Vec2 textureSize(TextureId id) const override {
    auto it = textures.find(id);
    return it == textures.end() ? Vec2{} : Vec2{static_cast<float>(it->second.w), static_cast<float>(it->second.h)};
  }
  // Monospaced guess: 0.5 em per character, one line.
  Vec2 measureText(const TextRun2D& run) const override {
    // Four characters at size 20 measure 40 by 23.4; line breaks and wrapping are not considered.
    return {0.5f * run.fontSize * static_cast<float>(run.text.size()), run.fontSize * 1.17f};
  }
  std::map<TextureId, Tex> textures;
  TextureId next = 0;
};

}  // namespace cc::test
