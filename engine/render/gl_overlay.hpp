#pragma once
// Draws a DrawList2D with OpenGL: quads batched by texture and clip into few draws, text runs
// through cached run textures (fill coverage in red, outline coverage in green).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include <epoxy/gl.h>
#include "engine/render/font_library.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/gl_texture_store.hpp"

namespace cc {

class GlOverlay {
 public:
  GlOverlay(GlTextureStore& textures, FontLibrary& fonts);
  ~GlOverlay();
  GlOverlay(const GlOverlay&) = delete;
  GlOverlay& operator=(const GlOverlay&) = delete;

  bool init(std::string* error);
  // Draws into the bound framebuffer of the given pixel size; returns the draw calls issued.
  int render(const DrawList2D& list, int width, int height);
  // Forgets run textures unused for a while; called once per frame.
  void endFrame();
  size_t cachedRuns() const { return runs_.size(); }

 private:
  struct Vertex {
    float x, y, u, v;
    std::uint8_t color[4];
    std::uint8_t color2[4];
    float lx, ly;
    float fill[4];
    float kind;
  };
  struct Run {
    TextureId texture = kNoTexture;
    int width = 0, height = 0, outline = 0;
    std::uint64_t lastFrame = 0;
  };
  const Run* textRun(const TextRun2D& run);
  void addQuad(const Quad2D& q, float kind, Color color2, bool flipY);

  GlTextureStore& textures_;
  FontLibrary& fonts_;
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  TextureId white_ = kNoTexture;
  std::vector<Vertex> vertices_;
  std::unordered_map<std::string, Run> runs_;
  std::uint64_t frame_ = 1;
};

}  // namespace cc
