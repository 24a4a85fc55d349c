/*
 * Keeps OpenGL textures behind numeric ids. Textures uploaded here are owned and deleted by the
 * store, while adopted ones only borrow a GL name that their maker deletes. Creating and updating
 * share one upload path, which rebuilds the mip levels if the texture was created smooth. The
 * calls go straight to GL, so a context must be current, also when the store is destroyed holding
 * owned textures.
 */
#include "engine/render/gl_texture_store.hpp"

#include "engine/render/mip_chain.hpp"

namespace cc {

GlTextureStore::~GlTextureStore() {
  for (auto& [id, t] : textures_)
    if (t.owned && t.name) glDeleteTextures(1, &t.name);
}

namespace {
// Leaves the texture bound to GL_TEXTURE_2D on the active unit, so code that relies on an earlier
// binding must bind again.
void upload(GLuint name, int w, int h, const std::uint8_t* rgba, bool smooth) {
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  if (!smooth) return;
  const std::vector<MipLevel> levels = mipChain(w, h, rgba);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const MipLevel& m = levels[i];
    // The chain holds only the reduced levels: entry 0 goes to GL level 1, and the base image
    // stays at level 0.
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, m.width, m.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m.rgba.data());
  }
  // With 3 reduced levels the maximum is 3; a mipmapped filter treats the texture as incomplete if
  // a level up to the maximum is absent.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
}
bool goodSize(int w, int h) { return w > 0 && h > 0 && w <= 16384 && h <= 16384; }
}  // namespace

TextureId GlTextureStore::create(int w, int h, const std::uint8_t* rgba, bool smooth) {
  if (!goodSize(w, h) || !rgba) return kNoTexture;
  GLuint name = 0;
  glGenTextures(1, &name);
  upload(name, w, h, rgba, smooth);
  TextureId id = next_++;
  textures_[id] = {name, w, h, false, true};
  smooth_[id] = smooth;
  return id;
}

bool GlTextureStore::update(TextureId id, int w, int h, const std::uint8_t* rgba) {
  auto it = textures_.find(id);
  if (it == textures_.end() || !it->second.owned || !goodSize(w, h) || !rgba) return false;
  upload(it->second.name, w, h, rgba, smooth_[id]);
  it->second.width = w;
  it->second.height = h;
  return true;
}

TextureId GlTextureStore::adopt(GLuint name, int w, int h, bool flipY) {
  TextureId id = next_++;
  textures_[id] = {name, w, h, flipY, false};
  return id;
}

void GlTextureStore::destroy(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  if (it->second.owned && it->second.name) glDeleteTextures(1, &it->second.name);
  textures_.erase(it);
  smooth_.erase(id);
}

// The pointer stays valid while other textures are added, but not once this id is destroyed.
const GlTexture* GlTextureStore::find(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : &it->second;
}

}  // namespace cc
