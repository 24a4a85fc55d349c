#include "engine/modules.hpp"

#include "engine/ads/ads_service.hpp"
#include "engine/anim/anim_service.hpp"
#include "engine/anim/anim_types.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/audio_commands.hpp"
#include "engine/automation/automation.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/input/input_commands.hpp"
#include "engine/physics/physics_automation.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/render/render_automation.hpp"
#include "engine/ui/ui_commands.hpp"
#include "engine/vehicle/vehicle_automation.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "engine/vehicle/vehicle_types_registry.hpp"
#include "engine/input/input_service.hpp"
#include "engine/input/input_types.hpp"
#include "engine/nav/nav_service.hpp"
#include "engine/nav/nav_types.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/tween/tween_types.hpp"
#include "engine/ui/ui_render_link.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/ui/ui_types.hpp"

namespace cc {

void installModules(Engine& engine, Window* window) {
  registerRenderTypes(engine.registry());
  installRenderService(engine, window);
  registerInputTypes(engine.registry());
  engine.addService(std::make_unique<InputService>(engine));
  registerUiTypes(engine.registry());
  auto& ui = engine.addService(std::make_unique<UiService>(engine));
  if (auto* r = engine.service<RenderService>()) connectUiToRender(ui, *r);
  registerAnimTypes(engine.registry());
  engine.addService(std::make_unique<AnimService>(engine));
  registerPhysicsTypes(engine.registry());
  engine.addService(std::make_unique<PhysicsService>(engine));
  registerVehicleTypes(engine.registry());
  auto& vehicles = engine.addService(std::make_unique<VehicleService>(engine));
  registerNavTypes(engine.registry());
  auto& nav = engine.addService(std::make_unique<NavService>(engine));
  // Police and other chasers plan their way over the navigation mesh.
  vehicles.setPathSource(nav.pathFinder());
  registerAudioTypes(engine.registry());
  engine.addService(AudioService::create(engine));
  registerTweenTypes(engine.registry());
  engine.addService(std::make_unique<TweenService>(engine));
  engine.addService(std::make_unique<AdsService>(engine));
  auto loader = std::make_unique<SceneLoader>(engine.options().assetDir);
  std::vector<std::string> list;
  if (auto e = loader->readSceneList(list); !e.empty()) engine.log().error(e, "data");
  engine.scenes().setSceneList(std::move(list));
  engine.scenes().setSource(std::move(loader));
}

void addModuleCommands(Automation& automation, Engine& engine) {
  Engine* e = &engine;
  automation.addCommand("drive", [e](const Json& r) { return driveCommand(*e, r); });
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

std::unique_ptr<Engine> createEngine(EngineOptions options, Window* window) {
  auto engine = std::make_unique<Engine>(std::move(options));
  installModules(*engine, window);
  return engine;
}

}  // namespace cc
