#pragma once
// Plain data passed from the render service to a render device for one camera view.
#include <cstdint>
#include <vector>
#include "engine/core/math.hpp"
#include "engine/render/draw_list_2d.hpp"
#include "engine/render/mat4.hpp"

namespace cc {

using MeshId = std::uint32_t;
constexpr MeshId kNoMesh = 0;
using RenderTargetId = std::uint32_t;
constexpr RenderTargetId kScreenTarget = 0;

// Material state that splits draw batches. The material colour is not in here: it travels per
// instance, so objects that differ only in colour still share one instanced draw.
struct SurfaceParams {
  TextureId texture = kNoTexture;
  Vec2 textureOffset{0, 0};
  Vec2 textureScale{1, 1};
  bool emission = false;              // adds emissionColor regardless of light
  Color emissionColor = Color::black();
  bool unlit = false;                 // colour as is, no sun
  bool transparent = false;           // alpha blended, drawn after opaque geometry
  bool doubleSided = false;
  bool operator==(const SurfaceParams&) const = default;
};

struct InstanceData {
  Mat4 model;
  Color color = Color::white();
};

struct MeshBatch {
  MeshId mesh = kNoMesh;
  SurfaceParams surface;
  std::vector<InstanceData> instances;
};

// A polyline drawn as a ribbon facing the camera (world-space points).
struct LineStrip {
  std::vector<Vec3> points;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::white(), endColor = Color::white();
  bool loop = false;
};

struct ParticleInstance {
  Vec3 position;
  float size = 1;
  Color color = Color::white();
  float rotationDeg = 0;
};

// One particle system's live particles, drawn as instanced camera-facing quads.
struct ParticleBatch {
  std::vector<ParticleInstance> particles;  // drawn in this order (sort far to near beforehand)
  TextureId texture = kNoTexture;           // none: a soft round dot
  bool additive = false;
  int sortingOrder = 0;                     // lower draws first
};

struct SceneQueue {
  std::vector<MeshBatch> batches;
  std::vector<LineStrip> lines;
  std::vector<ParticleBatch> particles;
  // What falls inside the sun's shadow box (when the view has shadows); opaque lit ones cast.
  std::vector<MeshBatch> shadowCasters;
  void clear() { batches.clear(); lines.clear(); particles.clear(); shadowCasters.clear(); }
  bool empty() const { return batches.empty() && lines.empty() && particles.empty(); }
};

// Side of the square sun shadow map in texels.
constexpr int kShadowMapSize = 1024;

enum class FogMode : std::uint8_t { Linear, Exponential, ExponentialSquared };

struct FogParams {
  bool enabled = false;
  FogMode mode = FogMode::Linear;
  Color color{0.72f, 0.82f, 0.92f, 1};
  float start = 60, end = 400;  // linear
  float density = 0.01f;        // exponential modes
};

struct Lighting {
  Vec3 sunDirection = Vec3{0.35f, -0.8f, 0.45f}.normalized();  // the way the light travels
  Color sunColor{1.0f, 0.96f, 0.88f, 1};
  float sunIntensity = 1.0f;
  Color ambientSky{0.52f, 0.58f, 0.68f, 1};
  Color ambientGround{0.30f, 0.28f, 0.25f, 1};
};

enum class ClearMode : std::uint8_t { Color, DepthOnly, Nothing, Sky };

struct ViewParams {
  Mat4 view;
  Mat4 projection;
  Vec3 position;                    // camera position in the world (fog distance)
  RenderTargetId target = kScreenTarget;
  Rect2D viewport{0, 0, 1, 1};      // fraction of the target, origin bottom-left
  ClearMode clear = ClearMode::Color;
  Color clearColor{0.45f, 0.68f, 0.90f, 1};
  Color skyColor{0.22f, 0.45f, 0.82f, 1};  // overhead, for ClearMode::Sky
  FogParams fog;                    // already off for a camera without fog
  Lighting light;
  float time = 0;                   // seconds, drives the blink glow groups
  // Sun shadows: opaque batches are drawn once more into a depth map seen from the sun.
  bool shadows = false;
  Mat4 shadowViewProj;              // world -> the sun's clip space
  float shadowStrength = 0.6f;      // 1 = shadowed faces get ambient light only
};

struct FrameStats {
  int drawCalls = 0;
  int instances = 0;
  long long triangles = 0;
  int views = 0;
  int overlayItems = 0;
};

}  // namespace cc
