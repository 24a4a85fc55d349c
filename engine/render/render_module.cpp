/*
 * Binds the render components to names, so that scenes and automation can read, write and check
 * them, and puts a render service with a fitting device into the engine. Each validate function
 * returns an empty string for an acceptable component, otherwise the text of the first problem it
 * meets. The MeshRenderer check needs the render service to be installed as soon as a renderer
 * names an art model, because it builds the model with that service's library. The installer
 * settles on a device first and then hands it to the new service, which owns it.
 */
#include "engine/render/render_module.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/art/art_library.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl_render_device.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_library.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/render/null_render_device.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/window.hpp"

namespace cc {

namespace {

// The renderer's material slots as automation shows them; resolving the slots is only a cache.
Json materialsInfo(MeshRenderer& r) {
  Json out = Json::array();
  for (const auto& m : r.sharedMaterials()) {
    // An empty slot is left out, so positions in the result can differ from slot numbers: slots
    // {A, empty, B} give A at 0 and B at 1.
    if (!m) continue;
    const Color c = m->color(), e = m->emissionColor();
    out.push_back({{"name", m->name()}, {"color", {c.r, c.g, c.b, c.a}}, {"emission", m->isKeywordEnabled("_EMISSION")},
                   {"emissionColor", {e.r, e.g, e.b, e.a}}, {"texture", m->mainTextureName()}});
  }
  return out;
}

}  // namespace

void registerRenderTypes(Registry& reg) {
  // Fields are bound to data members, while properties go through a getter and setter pair. The
  // materials reader casts const away because materialsInfo() takes a non-const renderer; that is
  // defined behaviour only while the renderer itself was not created const.
  reg.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh)
      .field("size", &MeshRenderer::size)
      .field("art", &MeshRenderer::art)
      .field("isStatic", &MeshRenderer::isStatic)
      .field("cullDistance", &MeshRenderer::cullDistance)
      .field("sortingOrder", &MeshRenderer::sortingOrder)
      .readOnly("materials", [](const MeshRenderer& r) { return materialsInfo(const_cast<MeshRenderer&>(r)); })
      .property("material", &MeshRenderer::materialName, &MeshRenderer::setMaterialName, true)
      .property("color", &MeshRenderer::color, &MeshRenderer::setColor, true)
      .property("texture", &MeshRenderer::textureName, &MeshRenderer::setTextureName, true)
      .property("textureOffset", &MeshRenderer::textureOffset, &MeshRenderer::setTextureOffset, true)
      .property("textureScale", &MeshRenderer::textureScale, &MeshRenderer::setTextureScale, true)
      .property("emission", &MeshRenderer::emission, &MeshRenderer::setEmission, true)
      .property("emissionColor", &MeshRenderer::emissionColor, &MeshRenderer::setEmissionColor, true)
      .property("unlit", &MeshRenderer::unlit, &MeshRenderer::setUnlit, true)
      .property("transparent", &MeshRenderer::transparent, &MeshRenderer::setTransparent, true)
      .validate([](const MeshRenderer& r) -> std::string {
        // A non-empty art name wins: the mesh name is then not looked at, and it may even be
        // unknown.
        if (!r.art.empty()) {
          const RenderService* s = r.engine().service<RenderService>();
          if (!s) return "no renderer to build art models";
          // The model goes into a local and is dropped again. What counts is whether it can be
          // built, and on failure the text left in why becomes the answer.
          ArtModel m;
          std::string why;
          if (!s->art().build(r.art, m, &why)) return why;
        } else if (!MeshLibrary::isPrimitive(r.mesh)) {
          return "unknown mesh \"" + r.mesh + "\" (box, cube, sphere, cylinder, cone, capsule, plane, quad)";
        }
        // Zero is accepted on each axis: {1, 0, 1} passes, {1, -1, 1} does not.
        if (r.size.x < 0 || r.size.y < 0 || r.size.z < 0) return "size must not be negative";
        return {};
      });
  reg.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("clearFlags", &Camera::clearFlags)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("skyColor", &Camera::skyColor)
      .field("rect", &Camera::rect)
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("fog", &Camera::fog)
      .field("shadows", &Camera::shadows)
      .field("cullingMask", &Camera::cullingMask)
      .field("targetTexture", &Camera::targetTextureName)
      .field("targetWidth", &Camera::targetWidth)
      .field("targetHeight", &Camera::targetHeight)
      .method("render", &Camera::render)
      .validate([](const Camera& c) -> std::string {
        // Written as negated comparisons so that NaN is refused too, since comparing with NaN
        // gives false. Near 0.3 with far 1000 passes; near 0, or far equal to near, fails.
        if (!(c.nearClipPlane > 0) || !(c.farClipPlane > c.nearClipPlane)) return "clip planes need 0 < near < far";
        // The range is open, so 0 and 180 themselves are refused. The orthographic flag is not
        // consulted: an orthographic camera needs a valid angle as well.
        if (!(c.fieldOfView > 0 && c.fieldOfView < 180)) return "fieldOfView must be between 0 and 180";
        // Applies even to a camera that names no target texture.
        if (c.targetWidth <= 0 || c.targetHeight <= 0) return "target size must be positive";
        return {};
      });
  // The direction is not registered here; the service asks direction() for it when it fills a
  // view.
  reg.add<Light>("Light").field("color", &Light::color).field("intensity", &Light::intensity);
  reg.add<RenderSettings>("RenderSettings")
      .property("fog", &RenderSettings::fog, &RenderSettings::setFog, true)
      .property("fogMode", &RenderSettings::fogMode, &RenderSettings::setFogMode, true)
      .property("fogColor", &RenderSettings::fogColor, &RenderSettings::setFogColor, true)
      .property("fogStartDistance", &RenderSettings::fogStartDistance, &RenderSettings::setFogStartDistance, true)
      .property("fogEndDistance", &RenderSettings::fogEndDistance, &RenderSettings::setFogEndDistance, true)
      .property("fogDensity", &RenderSettings::fogDensity, &RenderSettings::setFogDensity, true)
      .property("ambientSkyColor", &RenderSettings::ambientSkyColor, &RenderSettings::setAmbientSkyColor, true)
      .property("ambientGroundColor", &RenderSettings::ambientGroundColor, &RenderSettings::setAmbientGroundColor, true);
  // A range() call stands right after the entry it limits, here positionCount, so a new entry must
  // not be put between the two.
  reg.add<LineRenderer>("LineRenderer")
      .field("positions", &LineRenderer::positions)
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field("loop", &LineRenderer::loop)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("startColor", &LineRenderer::startColor)
      .field("endColor", &LineRenderer::endColor)
      .property("positionCount", &LineRenderer::positionCount, &LineRenderer::setPositionCount)
      .range(0, LineRenderer::kMaxPoints);
  // burstCount and maxParticles share the upper limit kMaxParticles, while emissionRate has its
  // own limit per second. isPlaying and particleCount can be read but not written by name.
  reg.add<ParticleSystem>("ParticleSystem")
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("looping", &ParticleSystem::looping)
      .field("duration", &ParticleSystem::duration)
      .field("startDelay", &ParticleSystem::startDelay)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("endColor", &ParticleSystem::endColor)
      .field("endSizeFactor", &ParticleSystem::endSizeFactor)
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("emissionRate", &ParticleSystem::emissionRate)
      .range(0, ParticleSystem::kMaxParticlesPerSecond)
      .field("burstCount", &ParticleSystem::burstCount)
      .range(0, ParticleSystem::kMaxParticles)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .range(0, ParticleSystem::kMaxParticles)
      .field("shape", &ParticleSystem::shape)
      .field("shapeAngle", &ParticleSystem::shapeAngle)
      .field("shapeRadius", &ParticleSystem::shapeRadius)
      .field("simulationSpace", &ParticleSystem::simulationSpace)
      .field("sortingOrder", &ParticleSystem::sortingOrder)
      .field("additive", &ParticleSystem::additive)
      .field("texture", &ParticleSystem::texture)
      .readOnly("isPlaying", &ParticleSystem::isPlaying)
      .readOnly("particleCount", &ParticleSystem::particleCount)
      .method("play", &ParticleSystem::play)
      .method("stop", &ParticleSystem::stop)
      .method("clear", &ParticleSystem::clear)
      .method("emit", &ParticleSystem::emit);
  // The service reads height, viewSize, cullingMask and iconScale again each time it draws the
  // map, so a changed value shows at the next render.
  reg.add<MiniMap>("MiniMap")
      .field("target", &MiniMap::target)
      .field("height", &MiniMap::height)
      .field("viewSize", &MiniMap::viewSize)
      .field("rotateWithTarget", &MiniMap::rotateWithTarget)
      .field("textureSize", &MiniMap::textureSize)
      .field("backgroundColor", &MiniMap::backgroundColor)
      .field("cullingMask", &MiniMap::cullingMask)
      .field("iconScale", &MiniMap::iconScale);
  // The service also reads these at each map drawing. A size under 0.1 is drawn as 0.1, and an
  // icon that is not visible is skipped.
  reg.add<MiniMapIcon>("MiniMapIcon")
      .field("color", &MiniMapIcon::color)
      .field("size", &MiniMapIcon::size)
      .field("shape", &MiniMapIcon::shape)
      .field("visible", &MiniMapIcon::visible)
      .method("show", &MiniMapIcon::show)
      .method("hide", &MiniMapIcon::hide)
      .method("setVisible", &MiniMapIcon::setVisible);
}

RenderService& installRenderService(Engine& engine, Window* window) {
  std::unique_ptr<RenderDevice> device;
  if (window) {
    // OpenGL calls act on the context current in the calling thread, so this has to come before
    // the device is created.
    window->makeCurrent();
    std::string error;
    device = GlRenderDevice::create(&error);
    if (!device) engine.log().error("OpenGL renderer unavailable (" + error + "); drawing nothing", "render");
  }
  // Reached with no device in two cases: no window was given, or the OpenGL device could not be
  // made.
  if (!device) {
    device = std::make_unique<NullRenderDevice>();
    // Without a window the service takes its screen size from setScreenSize() and not from the
    // drawable of a window that nothing draws to.
    window = nullptr;
  }
  // Ownership of the device moves into the service. The window stays a plain pointer, so it has to
  // live as long as the service uses it.
  return engine.addService(std::make_unique<RenderService>(engine, std::move(device), window));
}

}  // namespace cc
