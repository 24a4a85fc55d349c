#pragma once
// GL textures of the device by TextureId. Render-target textures are stored bottom row first,
// so they carry flipY and samplers turn v around.
#include <cstdint>
#include <unordered_map>
#include <epoxy/gl.h>
#include "engine/render/draw_list_2d.hpp"

namespace cc {

struct GlTexture {
  GLuint name = 0;
  int width = 0, height = 0;
  bool flipY = false;
  bool owned = true;  // false for render-target colour buffers (the target deletes them)
};

class GlTextureStore {
 public:
  GlTextureStore() = default;
  ~GlTextureStore();
  GlTextureStore(const GlTextureStore&) = delete;
  GlTextureStore& operator=(const GlTextureStore&) = delete;

  TextureId create(int width, int height, const std::uint8_t* rgba, bool smooth);
  bool update(TextureId id, int width, int height, const std::uint8_t* rgba);
  // Registers a texture made elsewhere (a render target's colour buffer).
  TextureId adopt(GLuint name, int width, int height, bool flipY);
  void destroy(TextureId id);
  const GlTexture* find(TextureId id) const;
  size_t size() const { return textures_.size(); }

 private:
  std::unordered_map<TextureId, GlTexture> textures_;
  std::unordered_map<TextureId, bool> smooth_;
  TextureId next_ = 1;
};

}  // namespace cc
