/*
 * Assembles an engine from its modules. Component types are registered whether or not their
 * service is added, and services are added in a fixed order because some look up earlier ones to
 * link to them: UI and physics ask for the renderer, and navigation asks for vehicles. The scene
 * list is read last and handed over together with the loader that read it. Automation commands are
 * attached separately and reach the engine through a stored pointer.
 */
#include "engine/modules.hpp"

#include <algorithm>

#include "engine/ads/ad_sdk.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/render/render_device.hpp"

#include "engine/ads/ads_service.hpp"
#include "engine/anim/anim_service.hpp"
#include "engine/anim/anim_types.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/audio_commands.hpp"
#include "engine/automation/automation.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/input/input_commands.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_automation.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_automation.hpp"
#include "engine/ui/ui_commands.hpp"
#include "engine/vehicle/vehicle_automation.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "engine/vehicle/vehicle_types_registry.hpp"
#include "engine/input/input_service.hpp"
#include "engine/nav/nav_service.hpp"
#include "engine/nav/nav_types.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/tween/tween_types.hpp"
#include "engine/ui_render_link.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/ui/ui_types.hpp"

namespace cc {
namespace {

// Builds collision triangles from the mesh the collider's object draws, or returns null when the
// collider has its own mesh, the object has no MeshRenderer, or that renderer has no mesh data.
// Each call makes a fresh copy, so the result does not follow later changes to the drawn mesh.
std::shared_ptr<const TriangleMesh> drawnTriangles(const MeshCollider& c) {
  if (!c.mesh.empty()) return nullptr;
  auto* renderer = c.object().getComponent<MeshRenderer>();
  const std::shared_ptr<const Mesh> mesh = renderer ? renderer->meshData() : nullptr;
  if (!mesh || mesh->empty()) return nullptr;
  auto t = std::make_shared<TriangleMesh>();
  t->vertices.reserve(mesh->positions.size());
  // The renderer's size is baked into the vertices: with a size of (2, 1, 3) the point (1, 1, 1)
  // becomes (2, 1, 3).
  const Vec3 size = renderer->size;
  for (Vec3 p : mesh->positions) t->vertices.push_back({p.x * size.x, p.y * size.y, p.z * size.z});
  t->indices = mesh->indices;
  return t;
}

}  // namespace

bool ModuleOptions::has(Module m) const { return std::find(leaveOut.begin(), leaveOut.end(), m) == leaveOut.end(); }

// Callable only on an rvalue, so it can be chained while building an argument. The result refers
// to the same object, so for a temporary it must be used before the full expression ends. Repeated
// modules do no harm, since has stops at the first match.
ModuleOptions&& ModuleOptions::without(std::initializer_list<Module> modules) && {
  leaveOut.insert(leaveOut.end(), modules.begin(), modules.end());
  return std::move(*this);
}

// Takes the options by value because the backends in them are moved into the services, so one set
// of options builds one engine.
void installModules(Engine& engine, ModuleOptions m) {
  Registry& reg = engine.registry();
  registerRenderTypes(reg);
  if (m.has(Module::Render)) {
    if (m.renderDevice) engine.addService(std::make_unique<RenderService>(engine, std::move(m.renderDevice)));
    else installRenderService(engine, m.window);
  }
  if (m.has(Module::Input)) engine.addService(std::make_unique<InputService>(engine));
  registerUiTypes(reg);
  if (m.has(Module::Ui)) {
    auto& ui = engine.addService(std::make_unique<UiService>(engine));
    // The lookup gives null when there is no renderer, and the UI then stays unlinked.
    if (auto* r = engine.service<RenderService>()) connectUiToRender(ui, *r);
  }
  registerAnimTypes(reg);
  if (m.has(Module::Anim)) engine.addService(std::make_unique<AnimService>(engine));
  registerPhysicsTypes(reg);
  if (m.has(Module::Physics)) {
    auto& physics = engine.addService(std::make_unique<PhysicsService>(engine));
    // A mesh collider with no triangles of its own collides as the model its object draws.
    if (engine.service<RenderService>()) physics.setMeshProvider(drawnTriangles);
  }
  registerVehicleTypes(reg);
  if (m.has(Module::Vehicles)) engine.addService(std::make_unique<VehicleService>(engine));
  registerNavTypes(reg);
  if (m.has(Module::Nav)) {
    // Added after the vehicles so the lookup below can find them and give them this path finder.
    auto& nav = engine.addService(std::make_unique<NavService>(engine));
    // Police and other chasers plan their way over the navigation mesh.
    if (auto* vehicles = engine.service<VehicleService>()) vehicles->setPathSource(nav.pathFinder());
  }
  registerAudioTypes(reg);
  if (m.has(Module::Audio)) {
    if (m.audioDevice) {
      engine.addService(std::make_unique<AudioService>(engine, std::move(m.audioDevice), std::make_shared<const ClipLibrary>()));
    } else {
      engine.addService(AudioService::create(engine));
    }
  }
  registerTweenTypes(reg);
  if (m.has(Module::Tweens)) engine.addService(std::make_unique<TweenService>(engine));
  if (m.has(Module::Ads)) engine.addService(std::make_unique<AdsService>(engine, std::move(m.adSdk)));
  auto loader = std::make_unique<SceneLoader>(engine.options().assetDir);
  std::vector<std::string> list;
  // A failed read is logged and not fatal: setup carries on with whatever is in the list, and
  // editSceneList still runs.
  if (auto e = loader->readSceneList(list); !e.empty()) engine.log().error(e, "data");
  if (m.editSceneList) m.editSceneList(list);
  engine.scenes().setSceneList(std::move(list));
  engine.scenes().setSource(std::move(loader));
}

void addModuleCommands(Automation& automation, Engine& engine) {
  // The commands hold this pointer, so the engine must outlive their last call.
  Engine* e = &engine;
  automation.addCommand("drive", [e](const Json& r) { return driveCommand(*e, r); });
  // trigger and collide share a handler and differ only in the final flag.
  automation.addCommand("trigger", [e](const Json& r) { return physicsContactCommand(*e, r, true); });
  automation.addCommand("collide", [e](const Json& r) { return physicsContactCommand(*e, r, false); });
  automation.addCommand("click", [e](const Json& r) { return uiClickCommand(*e, r); });
  automation.addCommand("input", [e](const Json& r) { return inputAxisCommand(*e, r); });
  automation.addCommand("key", [e](const Json& r) { return inputKeyCommand(*e, r); });
  automation.addCommand("touch", [e](const Json& r) { return inputTouchCommand(*e, r); });
  automation.addCommand("tilt", [e](const Json& r) { return inputTiltCommand(*e, r); });
  automation.addCommand("pad", [e](const Json& r) { return padCommand(*e, r); });
  automation.addCommand("audio.state", [e](const Json& r) { return audioStateCommand(*e, r); });
  automation.addCommand("audio.listener", [e](const Json& r) { return audioListenerCommand(*e, r); });
  addRenderCommands(automation, engine);
}

std::unique_ptr<Engine> createEngine(EngineOptions options, ModuleOptions modules) {
  auto engine = std::make_unique<Engine>(std::move(options));
  installModules(*engine, std::move(modules));
  return engine;
}

}  // namespace cc
