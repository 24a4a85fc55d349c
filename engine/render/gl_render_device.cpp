/*
 * Draws 3D views and 2D overlays through OpenGL, and owns the meshes, textures and render targets
 * they refer to by id. create checks the context and version, then init builds the programs and
 * fixed buffers. In a frame, beginFrame sets the screen size and clears the counters, renderView
 * and renderOverlay draw into a chosen target, and endFrame ages the overlay's cache. Within
 * renderView, the shadow pass and the main pass reuse the same order, offset and scratch arrays
 * and the same instance buffer, so they must run one after the other.
 */
#include "engine/render/gl_render_device.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include "engine/render/gl_shaders.hpp"

namespace cc {
namespace {

// Interleaved layout of one mesh vertex: 12 + 12 + 8 bytes of floats, 4 of colour, 1 of glow and 3
// of padding make 40. The padding keeps the next vertex on a 4-byte boundary.
struct GpuVertex {
  float pos[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
  std::uint8_t glow;
  std::uint8_t pad[3];
};
static_assert(sizeof(GpuVertex) == 40);

// 16 matrix values plus 4 colour values; prepareBatches and drawShadowMap write this layout and
// bindInstances reads it.
constexpr int kInstanceFloats = 20;  // matrix + colour
// 3 + 1 + 4 + 1 values, in the order drawParticles writes them.
constexpr int kParticleFloats = 9;   // position, size, colour, rotation

}  // namespace

// Returns null with a reason in error when the context is missing, too old or cannot be set up.
std::unique_ptr<GlRenderDevice> GlRenderDevice::create(std::string* error) {
  if (!SDL_GL_GetCurrentContext()) {
    if (error) *error = "no current OpenGL context";
    return nullptr;
  }
  // The version is major times ten plus minor, so 33 means 3.3 and a context reporting 21 is named
  // "2.1" in the message.
  const int version = epoxy_gl_version();
  const bool desktop = epoxy_is_desktop_gl();
  if ((desktop && version < 33) || (!desktop && version < 30)) {
    if (error) *error = "OpenGL " + std::to_string(version / 10) + "." + std::to_string(version % 10) +
                        (desktop ? "" : " ES") + " is too old (need 3.3 core or ES 3.0)";
    return nullptr;
  }
  std::unique_ptr<GlRenderDevice> d(new GlRenderDevice());
  if (!d->init(error)) return nullptr;
  return d;
}

bool GlRenderDevice::init(std::string* error) {
  version_ = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  renderer_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  struct Src { GlProgram* p; const char* name; const char* vs; const char* fs; };
  const Src programs[] = {{&lit_, "lit", glsl::kLitVertex, glsl::kLitFragment},
                          {&line_, "line", glsl::kLineVertex, glsl::kLineFragment},
                          {&particle_, "particle", glsl::kParticleVertex, glsl::kParticleFragment},
                          {&depth_, "depth", glsl::kDepthVertex, glsl::kDepthFragment},
                          {&sky_, "sky", glsl::kSkyVertex, glsl::kSkyFragment}};
  // Stops at the first program that fails, leaving its message in error.
  for (const Src& s : programs)
    if (!s.p->build(s.name, s.vs, s.fs, error)) return false;
  overlay_ = std::make_unique<GlOverlay>(textures_, fonts_);
  if (!overlay_->init(error)) return false;
  const std::uint8_t white[4] = {255, 255, 255, 255};
  // Stands in for missing textures, so such surfaces still show their own colour.
  white_ = textures_.create(1, 1, white, false);
  glGenBuffers(1, &instanceVbo_);

  // Sun shadow map: a depth texture compared in the sampler.
  glGenTextures(1, &shadowTex_);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup returns how far the reference depth passes the test rather than
  // the stored depth: 1 where the point is no further from the sun than the nearest caster. Linear
  // filtering then softens the shadow edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
  // This framebuffer has no colour attachment, so drawing to and reading from colour are both
  // turned off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const GLenum shadowStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (shadowStatus != GL_FRAMEBUFFER_COMPLETE) {
    if (error) *error = "the shadow map framebuffer is incomplete";
    return false;
  }

  // The sky has no vertex attributes, but a core profile still requires a vertex array object to
  // be bound for drawing.
  glGenVertexArrays(1, &skyVao_);
  glGenVertexArrays(1, &lineVao_);
  glGenBuffers(1, &lineVbo_);
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glEnableVertexAttribArray(0);
  // A line vertex is 16 bytes: three position floats, then four colour bytes at offset 12.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 16, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 16, reinterpret_cast<void*>(12));

  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &quadVbo_);
  glGenBuffers(1, &particleVbo_);
  glBindVertexArray(particleVao_);
  // Corners of a unit square around the origin, in triangle strip order; all particles share them.
  const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  const GLsizei ps = kParticleFloats * sizeof(float);
  glEnableVertexAttribArray(1);
  // Position and size share one four-float attribute; colour follows at byte 16 and rotation at
  // byte 32, within a stride of 36.
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, ps, nullptr);
  // A divisor of 1 advances the attribute once per particle instead of once per corner.
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(16));
  glVertexAttribDivisor(2, 1);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(32));
  glVertexAttribDivisor(3, 1);
  glBindVertexArray(0);
  // GL keeps errors until they are asked for, so one check here covers the calls above.
  GLenum err = glGetError();
  if (err != GL_NO_ERROR) {
    if (error) *error = "OpenGL error " + std::to_string(err) + " while setting up the device";
    return false;
  }
  return true;
}

GlRenderDevice::~GlRenderDevice() {
  if (!SDL_GL_GetCurrentContext()) return;  // the context went first: GL objects went with it
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
  }
  for (auto& [id, t] : targets_) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  }
  // Released explicitly while the texture store and fonts it refers to still exist.
  overlay_.reset();
  glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteTextures(1, &shadowTex_);
  GLuint buffers[] = {instanceVbo_, lineVbo_, quadVbo_, particleVbo_};
  glDeleteBuffers(4, buffers);
  GLuint arrays[] = {lineVao_, particleVao_, skyVao_};
  glDeleteVertexArrays(3, arrays);
}

// ---- meshes ----

bool GlRenderDevice::upload(GlMesh& m, const Mesh& mesh) {
  // Gathers the mesh's separate arrays into interleaved vertices and sends them to the GPU.
  // Callers check the mesh first, because the loop indexes each non-empty array by vertex number.
  std::vector<GpuVertex> verts(mesh.vertexCount());
  for (size_t i = 0; i < verts.size(); ++i) {
    GpuVertex& v = verts[i];
    const Vec3 p = mesh.positions[i];
    // Absent arrays get neutral values: an upward normal, zero uv, white and no glow, so one
    // vertex layout serves all meshes.
    const Vec3 n = mesh.normals.empty() ? Vec3{0, 1, 0} : mesh.normals[i];
    const Vec2 uv = mesh.uvs.empty() ? Vec2{0, 0} : mesh.uvs[i];
    const Color c = mesh.colors.empty() ? Color::white() : mesh.colors[i];
    v.pos[0] = p.x; v.pos[1] = p.y; v.pos[2] = p.z;
    v.normal[0] = n.x; v.normal[1] = n.y; v.normal[2] = n.z;
    v.uv[0] = uv.x; v.uv[1] = uv.y;
    v.color[0] = toByte(c.r); v.color[1] = toByte(c.g); v.color[2] = toByte(c.b); v.color[3] = toByte(c.a);
    v.glow = mesh.glow.empty() ? 0 : mesh.glow[i];
    v.pad[0] = v.pad[1] = v.pad[2] = 0;
  }
  // An update keeps the existing GL objects and only replaces their contents, so the mesh id stays
  // usable.
  if (!m.vao) {
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
  }
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(GpuVertex)), verts.data(), GL_STATIC_DRAW);
  // The element buffer binding is part of the vertex array object, so it must be made while m.vao
  // is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  const GLsizei s = sizeof(GpuVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(GpuVertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, s, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
  glEnableVertexAttribArray(4);
  // Glow is not normalised, so the shader receives the byte as a value from 0 to 255.
  glVertexAttribPointer(4, 1, GL_UNSIGNED_BYTE, GL_FALSE, s, reinterpret_cast<void*>(offsetof(GpuVertex, glow)));
  // Attributes 5 to 8 take the matrix columns and 9 the instance colour. They are enabled here,
  // but their pointers are set by bindInstances, since they differ for each batch.
  for (GLuint i = 5; i <= 9; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  // Unbinding prevents a later element buffer bind from changing this mesh.
  glBindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(mesh.indices.size());
  m.triangles = mesh.triangleCount();
  return true;
}

// Empty or invalid meshes are refused with kNoMesh. Ids only count upwards, so a destroyed mesh's
// id is not handed out again.
MeshId GlRenderDevice::createMesh(const Mesh& mesh) {
  if (mesh.empty() || !mesh.valid()) return kNoMesh;
  GlMesh m;
  upload(m, mesh);
  const MeshId id = nextMesh_++;
  meshes_[id] = m;
  return id;
}

// On false, the old geometry remains in place.
bool GlRenderDevice::updateMesh(MeshId id, const Mesh& mesh) {
  auto it = meshes_.find(id);
  if (it == meshes_.end() || mesh.empty() || !mesh.valid()) return false;
  return upload(it->second, mesh);
}

// Unknown ids are ignored. Batches that still name the mesh afterwards are skipped when the draw
// order is built.
void GlRenderDevice::destroyMesh(MeshId id) {
  auto it = meshes_.find(id);
  if (it == meshes_.end()) return;
  glDeleteVertexArrays(1, &it->second.vao);
  glDeleteBuffers(1, &it->second.vbo);
  glDeleteBuffers(1, &it->second.ebo);
  meshes_.erase(it);
}

// ---- textures and targets ----

TextureId GlRenderDevice::createTexture(int w, int h, const std::uint8_t* rgba, bool smooth) {
  return textures_.create(w, h, rgba, smooth);
}

bool GlRenderDevice::updateTexture(TextureId id, int w, int h, const std::uint8_t* rgba) {
  return textures_.update(id, w, h, rgba);
}

void GlRenderDevice::destroyTexture(TextureId id) {
  const GlTexture* t = textures_.find(id);
  // Textures not marked as owned are left alone, and so is the white one, which the draw passes
  // fall back on.
  if (t && t->owned && id != white_) textures_.destroy(id);
}

// An unknown id gives a zero size.
Vec2 GlRenderDevice::textureSize(TextureId id) const {
  const GlTexture* t = textures_.find(id);
  return t ? Vec2{static_cast<float>(t->width), static_cast<float>(t->height)} : Vec2{};
}

// Creates a colour texture with an optional depth buffer and returns 0 on failure. Sizes outside
// the driver's limit are refused before anything is allocated.
RenderTargetId GlRenderDevice::createRenderTarget(int w, int h, bool depth) {
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  if (w <= 0 || h <= 0 || w > maxSize || h > maxSize) return 0;
  GlTarget t;
  t.width = w;
  t.height = h;
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  if (depth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // An incomplete framebuffer cannot be drawn to, so the objects made so far are released before
  // giving up.
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    return 0;
  }
  // Registering the colour texture with the store gives it a normal texture id, so surfaces and
  // overlay quads can show what was rendered.
  t.texture = textures_.adopt(t.color, w, h, true);
  const RenderTargetId id = nextTarget_++;
  targets_[id] = t;
  return id;
}

// Both the store's entry and the GL objects recorded here are given up. Unknown ids are ignored.
void GlRenderDevice::destroyRenderTarget(RenderTargetId id) {
  auto it = targets_.find(id);
  if (it == targets_.end()) return;
  textures_.destroy(it->second.texture);
  glDeleteFramebuffers(1, &it->second.fbo);
  glDeleteTextures(1, &it->second.color);
  if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
  targets_.erase(it);
}

TextureId GlRenderDevice::renderTargetTexture(RenderTargetId id) const {
  auto it = targets_.find(id);
  return it == targets_.end() ? kNoTexture : it->second.texture;
}

// An unknown target has size zero, which readPixels relies on to reject it.
Vec2 GlRenderDevice::renderTargetSize(RenderTargetId id) const {
  if (id == kScreenTarget) return {static_cast<float>(screenW_), static_cast<float>(screenH_)};
  auto it = targets_.find(id);
  return it == targets_.end() ? Vec2{} : Vec2{static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
}

// Binds the target and reports its size in w and h. An unknown id falls back to the screen.
void GlRenderDevice::bindTarget(RenderTargetId id, int& w, int& h) {
  auto it = targets_.find(id);
  if (id == kScreenTarget || it == targets_.end()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    w = screenW_;
    h = screenH_;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.fbo);
    w = it->second.width;
    h = it->second.height;
  }
}

// ---- frame ----

void GlRenderDevice::beginFrame(int w, int h) {
  // A minimised window can report size 0; at least one pixel keeps the sizes derived from it
  // positive.
  screenW_ = std::max(1, w);
  screenH_ = std::max(1, h);
  stats_ = {};
}

// The program must already be in use, as these setters write to the current one. Fog mode is 0 for
// off, 1 for linear, 2 for exponential and 3 for the remaining kind.
void GlRenderDevice::setViewUniforms(GlProgram& p, const ViewParams& v, const Mat4& viewProj) {
  p.set("uViewProj", viewProj);
  p.set("uCameraPos", v.position);
  int mode = 0;
  if (v.fog.enabled) mode = v.fog.mode == FogMode::Linear ? 1 : (v.fog.mode == FogMode::Exponential ? 2 : 3);
  p.set("uFogMode", mode);
  p.set("uFogColor", v.fog.color);
  p.set("uFogParams", Vec3{v.fog.start, v.fog.end, v.fog.density});
}

void GlRenderDevice::renderView(const ViewParams& view, const SceneQueue& queue) {
  ++stats_.views;
  // Has to come before prepareBatches, which overwrites the shared arrays and instance buffer with
  // this view's own batches.
  if (view.shadows) drawShadowMap(view, queue);
  prepareBatches(view, queue);
  int tw = 0, th = 0;
  // Also needed for the screen, because the shadow pass leaves its own framebuffer bound.
  bindTarget(view.target, tw, th);
  // The viewport is given as fractions of the target: on a 1280 wide target, x 0.5 and w 0.5 give
  // a start of 640 and a width of 640. Rounding could bring a thin view to 0, so the size is at
  // least 1.
  const int vx = static_cast<int>(std::lround(view.viewport.x * static_cast<float>(tw)));
  const int vy = static_cast<int>(std::lround(view.viewport.y * static_cast<float>(th)));
  const int vw = std::max(1, static_cast<int>(std::lround(view.viewport.w * static_cast<float>(tw))));
  const int vh = std::max(1, static_cast<int>(std::lround(view.viewport.h * static_cast<float>(th))));
  glViewport(vx, vy, vw, vh);
  // glClear ignores the viewport but obeys the scissor, so this confines the clear to this view
  // and spares others on the same target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  glDepthMask(GL_TRUE);
  if (view.clear == ClearMode::Color) {
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (view.clear == ClearMode::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  } else if (view.clear == ClearMode::Sky) {
    // Colour needs no clear here, as the sky covers the whole viewport; depth still does.
    glClear(GL_DEPTH_BUFFER_BIT);
    drawSky(view);
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // left-handed world: outward faces wind clockwise on screen
  // Opaque surfaces come first so that later blended layers mix with them and are hidden behind
  // them by the depth test.
  drawBatches(view);
  drawLines(view, queue);
  drawParticles(view, queue);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// One full-screen triangle behind everything: each pixel's view ray picks its sky colour, so
// the sky needs no mesh and costs one cheap pass.
void GlRenderDevice::drawSky(const ViewParams& view) {
  // With depth testing and writing off, the sky leaves the cleared depth untouched, and whatever
  // is drawn later covers it.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  sky_.use();
  sky_.set("uInvViewProj", (view.projection * view.view).inverse());
  sky_.set("uCamPos", view.position);
  // Using the fog colour at the horizon lets distant fogged objects fade into the sky without a
  // visible edge.
  const Color horizon = view.fog.enabled ? view.fog.color : view.clearColor;
  sky_.set("uHorizon", Vec3{horizon.r, horizon.g, horizon.b});
  sky_.set("uZenith", Vec3{view.skyColor.r, view.skyColor.g, view.skyColor.b});
  // The light direction is negated so that the uniform points towards the sun.
  sky_.set("uSunDir", (-view.light.sunDirection).normalized());
  glBindVertexArray(skyVao_);
  // The three vertices carry no data; the bound vertex array object is empty.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  glDepthMask(GL_TRUE);
}

// Builds the draw order for one view, opaque batches first and then transparent ones, and uploads
// their instance data in a single buffer. order_ points into the queue, so the queue must stay
// unchanged until drawing is done.
void GlRenderDevice::prepareBatches(const ViewParams& view, const SceneQueue& queue) {
  order_.clear();
  offsets_.clear();
  std::vector<std::pair<float, const MeshBatch*>> transparent;
  for (const MeshBatch& b : queue.batches) {
    // Batches without instances or with an unknown mesh are dropped here, which lets the later
    // passes look meshes up with at().
    if (b.instances.empty() || !meshes_.count(b.mesh)) continue;
    if (b.surface.transparent)
      transparent.push_back({(b.instances[0].model.translationPart() - view.position).sqrLength(), &b});
    else
      order_.push_back(&b);
  }
  // Blending needs far surfaces first. A batch is placed by the squared distance of its first
  // instance, which orders like the distance itself without a square root; the stable sort keeps
  // queue order for ties.
  std::stable_sort(transparent.begin(), transparent.end(), [](auto& a, auto& b) { return a.first > b.first; });
  // drawBatches switches to blending at this index.
  opaqueCount_ = order_.size();
  for (auto& t : transparent) order_.push_back(t.second);
  if (order_.empty()) return;
  scratch_.clear();
  for (const MeshBatch* b : order_) {
    // Byte offset of the batch in the shared buffer: after a first batch of 3 instances, the
    // second starts at 3 * 20 * 4 = 240.
    offsets_.push_back(scratch_.size() * sizeof(float));
    for (const InstanceData& in : b->instances) {
      scratch_.insert(scratch_.end(), in.model.m, in.model.m + 16);
      scratch_.insert(scratch_.end(), {in.color.r, in.color.g, in.color.b, in.color.a});
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_STREAM_DRAW);
}

// Points the mesh's instance attributes at batch i of the shared buffer. Instanced draws here
// start at instance 0, so the batch is selected through the pointers, which must be set again
// before each draw.
void GlRenderDevice::bindInstances(size_t i) {
  const GlMesh& m = meshes_.at(order_[i]->mesh);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const GLsizei stride = kInstanceFloats * sizeof(float);
  // Each step is four floats, or 16 bytes. For an offset of 240, the attributes start at 240, 256,
  // 272, 288 and 304.
  for (GLuint k = 0; k < 5; ++k)
    glVertexAttribPointer(5 + k, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsets_[i] + k * 16));
}

void GlRenderDevice::drawShadowMap(const ViewParams& view, const SceneQueue& queue) {
  // The casters get their own instance upload; the view's batches are uploaded after.
  order_.clear();
  offsets_.clear();
  scratch_.clear();
  for (const MeshBatch& b : queue.shadowCasters) {
    // Transparent and unlit surfaces cast no shadow, even when queued as casters.
    if (b.instances.empty() || !meshes_.count(b.mesh) || b.surface.transparent || b.surface.unlit) continue;
    order_.push_back(&b);
    offsets_.push_back(scratch_.size() * sizeof(float));
    for (const InstanceData& in : b.instances) {
      scratch_.insert(scratch_.end(), in.model.m, in.model.m + 16);
      // The depth pass keeps the colour so that bindInstances can use the same stride for both
      // passes.
      scratch_.insert(scratch_.end(), {in.color.r, in.color.g, in.color.b, in.color.a});
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowSize, kShadowSize);
  glDepthMask(GL_TRUE);
  // Cleared even when there are no casters; otherwise the main pass would still see the shadows of
  // an earlier view.
  glClear(GL_DEPTH_BUFFER_BIT);
  if (order_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Thin parts (banners, boards) cast from both faces; the offset keeps lit faces clean.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths slightly away from the sun, more on steep faces, so that a surface does
  // not shadow itself through depth rounding.
  glPolygonOffset(1.5f, 3.0f);
  depth_.use();
  depth_.set("uViewProj", view.shadowViewProj);
  for (size_t i = 0; i < order_.size(); ++i) {
    const MeshBatch& b = *order_[i];
    const GlMesh& m = meshes_.at(b.mesh);
    bindInstances(i);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.instances.size()));
    ++stats_.drawCalls;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws what prepareBatches ordered, with one instanced call per batch. Opaque batches write
// depth; from opaqueCount_ on, batches blend and only test it.
void GlRenderDevice::drawBatches(const ViewParams& view) {
  if (order_.empty()) return;
  const Mat4 viewProj = view.projection * view.view;
  lit_.use();
  setViewUniforms(lit_, view, viewProj);
  lit_.set("uTex", 0);
  lit_.set("uSunDir", (-view.light.sunDirection).normalized());
  const Color sc = view.light.sunColor;
  const float si = view.light.sunIntensity;
  lit_.set("uSunColor", Vec3{sc.r * si, sc.g * si, sc.b * si});
  lit_.set("uSkyAmbient", Vec3{view.light.ambientSky.r, view.light.ambientSky.g, view.light.ambientSky.b});
  lit_.set("uGroundAmbient", Vec3{view.light.ambientGround.r, view.light.ambientGround.g, view.light.ambientGround.b});
  // Switches between 0 and 1 every quarter second: time 0.3 gives floor(1.2) = 1, and time 0.6
  // gives floor(2.4) = 2, whose low bit is 0.
  lit_.set("uBlink", static_cast<int>(std::floor(view.time / 0.25f)) & 1);
  // Shadow map on unit 1; the bias matrix maps clip space to texture space.
  Mat4 bias = Mat4::translation({0.5f, 0.5f, 0.5f}) * Mat4::scaling({0.5f, 0.5f, 0.5f});
  // Scaling applies before the shift, so a clip coordinate of -1 becomes 0 and 1 becomes 1.
  lit_.set("uShadowMatrix", bias * view.shadowViewProj);
  lit_.set("uShadowOn", view.shadows ? 1 : 0);
  lit_.set("uShadowStrength", view.shadowStrength);
  lit_.set("uShadowMap", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  // Back to unit 0, because the loop below binds surface textures to the active unit and would
  // otherwise replace the shadow map.
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  for (size_t i = 0; i < order_.size(); ++i) {
    const MeshBatch& b = *order_[i];
    const GlMesh& m = meshes_.at(b.mesh);
    const SurfaceParams& s = b.surface;
    const GlTexture* tex = s.texture != kNoTexture ? textures_.find(s.texture) : nullptr;
    if (!tex) tex = textures_.find(white_);
    glBindTexture(GL_TEXTURE_2D, tex ? tex->name : 0);
    // For a flipped texture, 1 - (offset + v * scale) is folded into the uniform. Offset 0.25 and
    // scale 0.5 become 0.75 and -0.5, so v = 1 lands on 0.25, which is 1 - 0.75.
    if (tex && tex->flipY)
      lit_.set("uUvTransform", s.textureOffset.x, 1.0f - s.textureOffset.y, s.textureScale.x, -s.textureScale.y);
    else
      lit_.set("uUvTransform", s.textureOffset.x, s.textureOffset.y, s.textureScale.x, s.textureScale.y);
    lit_.set("uUnlit", s.unlit ? 1 : 0);
    lit_.set("uEmission", s.emissionColor.r, s.emissionColor.g, s.emissionColor.b, s.emission ? 1.0f : 0.0f);
    // A negative determinant mirrors the mesh and reverses its winding, so culling would remove
    // the outward faces. A batch is one draw call, so a single mirrored instance turns culling off
    // for all of it.
    bool mirrored = false;
    for (const InstanceData& in : b.instances) mirrored = mirrored || in.model.determinant3() < 0;
    if (s.doubleSided || mirrored) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    // Reached at the first transparent batch, and the state then holds for the rest. Depth writes
    // stop so that one transparent surface does not hide another behind it.
    if (i == opaqueCount_) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    bindInstances(i);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.instances.size()));
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(b.instances.size());
    stats_.triangles += static_cast<long long>(m.triangles) * static_cast<long long>(b.instances.size());
  }
  glDisable(GL_CULL_FACE);
  // Lines drawn next write depth, and a later glClear needs the mask on as well.
  glDepthMask(GL_TRUE);
}

// Turns each strip into a flat ribbon that faces the camera, then draws all ribbons in one call.
// Strips with fewer than two points are skipped.
void GlRenderDevice::drawLines(const ViewParams& view, const SceneQueue& queue) {
  struct LineVertex { float p[3]; std::uint8_t c[4]; };
  std::vector<LineVertex> verts;
  long long tris = 0;
  for (const LineStrip& l : queue.lines) {
    const size_t n = l.points.size();
    if (n < 2) continue;
    // A loop visits its first point again at the end, so 4 points give 5 stations and 4 segments.
    const size_t count = l.loop ? n + 1 : n;
    std::vector<LineVertex> ring;  // left/right pairs
    float total = 0;
    // The full length is needed first, so that width and colour can change with distance along the
    // line rather than with point number.
    for (size_t i = 1; i < count; ++i) total += distance(l.points[(i - 1) % n], l.points[i % n]);
    float along = 0;
    for (size_t i = 0; i < count; ++i) {
      const Vec3 p = l.points[i % n];
      if (i > 0) along += distance(l.points[(i - 1) % n], p);
      // The direction at a point runs from its previous to its next neighbour, which makes
      // adjacent segments share an edge. In a loop of 4, station 4 is point 0 with neighbours 3
      // and 1, the same as station 0, so the ribbon's edges meet.
      const Vec3 prev = i > 0 ? l.points[(i - 1) % n] : (l.loop ? l.points[n - 1] : p);
      const Vec3 next = (i + 1 < count || l.loop) ? l.points[(i + 1) % n] : p;
      Vec3 t = (next - prev).normalized();
      // Perpendicular to both the line and the direction to the camera, which turns the ribbon's
      // flat side to the viewer.
      Vec3 side = cross(t, (view.position - p).normalized()).normalized();
      // No such direction exists when the line points straight at the camera or neighbouring
      // points coincide, so a fixed axis is used.
      if (side.sqrLength() == 0) side = {1, 0, 0};
      const float f = total > 0 ? along / total : 0;
      // Halved because the ribbon extends to both sides: widths 0.2 and 0.4 at the midpoint give
      // 0.3, or 0.15 on each side.
      const float w = lerp(l.startWidth, l.endWidth, f) * 0.5f;
      const Color c = lerp(l.startColor, l.endColor, f);
      LineVertex a{{p.x - side.x * w, p.y - side.y * w, p.z - side.z * w}, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}};
      LineVertex b = a;
      b.p[0] = p.x + side.x * w; b.p[1] = p.y + side.y * w; b.p[2] = p.z + side.z * w;
      ring.push_back(a);
      ring.push_back(b);
    }
    // Each station added a left and a right vertex, so segment i uses entries 2i to 2i + 3 and
    // forms two triangles.
    for (size_t i = 0; i + 1 < count; ++i) {
      const LineVertex& a = ring[i * 2]; const LineVertex& b = ring[i * 2 + 1];
      const LineVertex& c = ring[i * 2 + 2]; const LineVertex& d = ring[i * 2 + 3];
      verts.insert(verts.end(), {a, b, d, a, d, c});
      tris += 2;
    }
  }
  if (verts.empty()) return;
  line_.use();
  setViewUniforms(line_, view, view.projection * view.view);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // A ribbon's winding depends on how it runs across the view, so culling could remove it.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(LineVertex)), verts.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
  ++stats_.drawCalls;
  stats_.triangles += tris;
  glDisable(GL_BLEND);
}

// Draws one instanced call per non-empty batch. The batches stay separate because texture and
// blend mode can differ between them.
void GlRenderDevice::drawParticles(const ViewParams& view, const SceneQueue& queue) {
  std::vector<const ParticleBatch*> order;
  for (const ParticleBatch& p : queue.particles)
    if (!p.particles.empty()) order.push_back(&p);
  if (order.empty()) return;
  // Lower sortingOrder is drawn first, and equal values keep their order in the queue. Particles
  // within a batch are not sorted.
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  particle_.use();
  setViewUniforms(particle_, view, view.projection * view.view);
  // The rows of the view matrix's rotation are the camera's axes in world space. Storage is by
  // column, so the first row is at 0, 4 and 8 and the second at 1, 5 and 9.
  particle_.set("uCamRight", Vec3{view.view.m[0], view.view.m[4], view.view.m[8]});
  particle_.set("uCamUp", Vec3{view.view.m[1], view.view.m[5], view.view.m[9]});
  particle_.set("uTex", 0);
  glEnable(GL_BLEND);
  // Particles are still hidden by nearer geometry, but write no depth, so their transparent
  // corners do not cut into one another.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(particleVao_);
  glActiveTexture(GL_TEXTURE0);
  for (const ParticleBatch* b : order) {
    // The scratch array is free for reuse, as the mesh instances it held have already been
    // uploaded and drawn.
    scratch_.clear();
    for (const ParticleInstance& p : b->particles)
      scratch_.insert(scratch_.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g,
                                       p.color.b, p.color.a, p.rotationDeg * kDeg2Rad});
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_STREAM_DRAW);
    const GlTexture* tex = b->texture != kNoTexture ? textures_.find(b->texture) : nullptr;
    particle_.set("uRound", tex ? 0 : 1);
    glBindTexture(GL_TEXTURE_2D, tex ? tex->name : textures_.find(white_)->name);
    // Additive batches only brighten what lies behind them; the others cover it according to their
    // alpha. It is set for each batch, since the previous one may have used the other mode.
    if (b->additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Four strip corners make the two triangles counted per particle below.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(b->particles.size()));
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(b->particles.size());
    stats_.triangles += static_cast<long long>(b->particles.size()) * 2;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// An unknown target draws to the screen, as bindTarget falls back to it. The bound framebuffer is
// left in place afterwards.
void GlRenderDevice::renderOverlay(const DrawList2D& list, RenderTargetId target) {
  int w = 0, h = 0;
  bindTarget(target, w, h);
  stats_.overlayItems += static_cast<int>(list.sortedItems().size());
  stats_.drawCalls += overlay_->render(list, w, h);
}

Picture GlRenderDevice::readPixels(RenderTargetId target, int x, int y, int w, int h) {
  const Vec2 size = renderTargetSize(target);
  // The rectangle must lie entirely within the target; otherwise an empty picture is returned.
  // This check also keeps an unknown target from being read as the screen.
  if (size.x <= 0 || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > static_cast<int>(size.x) ||
      y + h > static_cast<int>(size.y))
    return {};
  int tw = 0, th = 0;
  bindTarget(target, tw, th);
  // The read buffer belongs to the bound framebuffer, so it is chosen after binding: the back
  // buffer for the screen, the colour attachment for a target.
  if (target == kScreenTarget) glReadBuffer(GL_BACK);
  else glReadBuffer(GL_COLOR_ATTACHMENT0);
  Picture pic(w, h);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Callers count y from the top and GL from the bottom: with height 100, y 10 and h 20, reading
  // starts at row 70. The rows arrive bottom first, so the picture is flipped afterwards.
  glReadPixels(x, th - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pic.data());
  pic.flipVertically();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pic;
}

void GlRenderDevice::endFrame() {
  // To be called once per frame, since the age of cached text is counted in these calls.
  overlay_->endFrame();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace cc
