/*
 * Turns a sorted 2D draw list into one vertex array and a short list of draws, then issues them
 * with a single shader. Quads go straight to addQuad; text first passes through textRun, which
 * rasterizes a run once and keeps its texture, and then becomes a quad as well. init must succeed
 * before render, and endFrame advances the frame counter by which cached runs age. The vertex
 * array is rebuilt on each render that has something to process, while the run cache lives across
 * frames.
 */
#include "engine/render/gl_overlay.hpp"

#include <cstddef>
#include <cstring>
#include "engine/render/gl_shaders.hpp"

namespace cc {

// Both objects are held by reference and must outlive the overlay, whose destructor still returns
// textures to the store.
GlOverlay::GlOverlay(GlTextureStore& textures, FontLibrary& fonts) : textures_(textures), fonts_(fonts) {}

GlOverlay::~GlOverlay() {
  for (auto& [key, run] : runs_) textures_.destroy(run.texture);
  if (white_) textures_.destroy(white_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlOverlay::init(std::string* error) {
  if (!program_.build("overlay", glsl::kOverlayVertex, glsl::kOverlayFragment, error)) return false;
  const std::uint8_t white[4] = {255, 255, 255, 255};
  // Untextured quads sample this single white texel, so they use the same shader as textured ones
  // and keep their vertex colour.
  white_ = textures_.create(1, 1, white, false);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  // The vertex array object records vbo_ as the source of each attribute, so render can refill
  // that buffer without describing the layout again.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // Colours travel as four bytes and are normalised, so the shader reads 255 as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color2)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, lx)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, fill)));
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, kind)));
  glBindVertexArray(0);
  return true;
}

namespace {
void toBytes(Color c, std::uint8_t out[4]) {
  out[0] = toByte(c.r); out[1] = toByte(c.g); out[2] = toByte(c.b); out[3] = toByte(c.a);
}
}  // namespace

// The pivot is a fraction of the rectangle: x 10, width 100 and pivot 0.5 put the rotation centre
// at 60. Corners are taken relative to that point, rotated, and moved back.
void GlOverlay::addQuad(const Quad2D& q, float kind, Color color2, bool flipY) {
  const float px = q.rect.x + q.pivot.x * q.rect.w, py = q.rect.y + q.pivot.y * q.rect.h;
  const float a = q.rotationDeg * kDeg2Rad, c = std::cos(a), s = std::sin(a);
  const float lx[4] = {0, 1, 1, 0}, ly[4] = {0, 0, 1, 1};
  Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const float x = q.rect.x + lx[i] * q.rect.w - px, y = q.rect.y + ly[i] * q.rect.h - py;
    v[i].x = px + x * c - y * s;
    v[i].y = py + x * s + y * c;
    v[i].u = q.uv.x + lx[i] * q.uv.w;
    v[i].v = q.uv.y + ly[i] * q.uv.h;
    // A texture stored with its rows the other way up is mirrored here, so v 0.25 samples at 0.75.
    if (flipY) v[i].v = 1.0f - v[i].v;
    toBytes(q.color, v[i].color);
    toBytes(color2, v[i].color2);
    // The local corner position runs from 0 to 1 whatever the rotation, uv rectangle or flip,
    // which gives the fill values a stable frame of reference.
    v[i].lx = lx[i];
    v[i].ly = ly[i];
    v[i].fill[0] = static_cast<float>(q.fill);
    v[i].fill[1] = q.fillAmount;
    v[i].fill[2] = static_cast<float>(q.fillOrigin);
    v[i].fill[3] = q.fillClockwise ? 1.0f : 0.0f;
    v[i].kind = kind;
  }
  // Two triangles share the diagonal from corner 0 to corner 2. Writing out six vertices lets
  // neighbouring quads join in one glDrawArrays call.
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int i : order) vertices_.push_back(v[i]);
}

// Returns null when the run has no texture. That outcome is cached as well, so text that cannot be
// drawn is not rasterized again on each frame while its entry lives.
const GlOverlay::Run* GlOverlay::textRun(const TextRun2D& t) {
  const int px = FontLibrary::pixelSize(t.fontSize);
  const int o = FontLibrary::outlinePixels(t.outlineWidth);
  // The key holds what shapes the pixels, including alignment, since lines are placed inside the
  // texture. Colours are left out because they are applied per vertex, so recolouring text reuses
  // its texture.
  std::string key = t.text;
  key += '\x1f' + std::to_string(px) + ',' + std::to_string(o) + ',' + (t.bold ? 'b' : 'r') + ',' +
         std::to_string(static_cast<int>(t.alignH)) + ',' + (t.wrap ? std::to_string(static_cast<int>(t.box.w)) : "-");
  auto it = runs_.find(key);
  if (it != runs_.end()) {
    // Marking the use keeps endFrame from dropping the run.
    it->second.lastFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  Run run;
  run.lastFrame = frame_;
  Picture fill, outline;
  if (fonts_.rasterize(t, fill, o > 0 ? &outline : nullptr)) {
    // Pack fill coverage into red and outline coverage into green.
    Picture packed(fill.width(), fill.height(), Color::clear());
    for (int y = 0; y < fill.height(); ++y)
      for (int x = 0; x < fill.width(); ++x) {
        std::uint8_t* d = packed.data() + (static_cast<size_t>(y) * fill.width() + x) * 4;
        d[0] = fill.at(x, y)[3];
        d[1] = o > 0 ? outline.at(x, y)[3] : 0;
        d[2] = 0;
        d[3] = 255;
      }
    run.texture = textures_.create(packed.width(), packed.height(), packed.data(), false);
    // Linear filtering keeps rotated or scaled text smooth.
    if (const GlTexture* gt = textures_.find(run.texture)) {
      glBindTexture(GL_TEXTURE_2D, gt->name);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    run.width = packed.width();
    run.height = packed.height();
    run.outline = o;
  }
  // Elements of an unordered_map keep their address when it grows, so the returned pointer holds
  // until endFrame erases the entry.
  auto [ins, ok] = runs_.emplace(std::move(key), run);
  (void)ok;
  return ins->second.texture ? &ins->second : nullptr;
}

int GlOverlay::render(const DrawList2D& list, int width, int height) {
  if (list.empty() || width <= 0 || height <= 0) return 0;
  struct Draw { GLuint texture; bool clipped; Rect2D clip; size_t first, count; };
  std::vector<Draw> draws;
  vertices_.clear();
  const GlTexture* white = textures_.find(white_);
  for (const DrawList2D::Item& item : list.sortedItems()) {
    GLuint tex = white ? white->name : 0;
    const size_t before = vertices_.size();
    if (item.kind == DrawList2D::Kind::Quad) {
      const Quad2D& q = list.quads()[item.index];
      bool flip = false;
      if (q.texture != kNoTexture) {
        const GlTexture* t = textures_.find(q.texture);
        // A quad naming an unknown texture is dropped rather than drawn white.
        if (!t) continue;
        tex = t->name;
        flip = t->flipY;
      }
      addQuad(q, 0, Color::clear(), flip);
    } else {
      const TextRun2D& t = list.texts()[item.index];
      const Run* run = textRun(t);
      if (!run) continue;
      const GlTexture* gt = textures_.find(run->texture);
      if (!gt) continue;
      tex = gt->name;
      // The box aligns the text itself; the outline margin is taken off here and added back in the
      // quad's rectangle. With box x 10 and width 100, centred text 61 wide and an outline of 2, x
      // is 29.5, rounds to 30, and the quad starts at 28.
      const float w = static_cast<float>(run->width - 2 * run->outline);
      const float h = static_cast<float>(run->height - 2 * run->outline);
      float x = t.box.x, y = t.box.y;
      if (t.alignH == TextAlignH::Center) x += (t.box.w - w) * 0.5f;
      if (t.alignH == TextAlignH::Right) x += t.box.w - w;
      if (t.alignV == TextAlignV::Middle) y += (t.box.h - h) * 0.5f;
      if (t.alignV == TextAlignV::Bottom) y += t.box.h - h;
      Quad2D q;
      // Whole pixels keep glyphs sharp.
      q.rect = {std::round(x) - static_cast<float>(run->outline), std::round(y) - static_cast<float>(run->outline),
                static_cast<float>(run->width), static_cast<float>(run->height)};
      q.color = t.color;
      addQuad(q, 1, run->outline > 0 ? t.outlineColor : Color::clear(), false);
    }
    const size_t added = vertices_.size() - before;
    // Only the latest draw may be extended. Joining an earlier one would change the painting
    // order, and its vertices would no longer be contiguous.
    if (!draws.empty() && draws.back().texture == tex && draws.back().clipped == item.clipped &&
        (!item.clipped || draws.back().clip == item.clip)) {
      draws.back().count += added;
    } else {
      draws.push_back({tex, item.clipped, item.clip, before, added});
    }
  }
  if (vertices_.empty()) return 0;

  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target gathers coverage as a + dst * (1 - a), rather
  // than multiplying the source alpha by itself.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width, height);
  program_.use();
  program_.set("uScreen", Vec2{static_cast<float>(width), static_cast<float>(height)});
  program_.set("uTex", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  int calls = 0;
  for (const Draw& d : draws) {
    if (d.count == 0) continue;
    if (d.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // Rounding outwards keeps partly covered edge pixels. Clip rectangles count from the top and
      // glScissor from the bottom: at height 600, y 10 and height 20.5 give y0 10 and y1 31, so
      // the scissor starts at 569 and is 21 high.
      const int x0 = static_cast<int>(std::floor(d.clip.x)), y0 = static_cast<int>(std::floor(d.clip.y));
      const int x1 = static_cast<int>(std::ceil(d.clip.x + d.clip.w)), y1 = static_cast<int>(std::ceil(d.clip.y + d.clip.h));
      glScissor(x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, d.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.first), static_cast<GLsizei>(d.count));
    ++calls;
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // glClear obeys the depth mask, so leaving it off would stop later depth clears.
  glDepthMask(GL_TRUE);
  return calls;
}

// Sweeps once every 60 frames and drops runs unused for more than 300. A run last used at frame 10
// survives the sweep at 300, where its age is 290, and goes at 360.
void GlOverlay::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (frame_ - it->second.lastFrame > 300) {
      textures_.destroy(it->second.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace cc
