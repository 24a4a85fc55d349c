#include "engine/modules.hpp"

#include "engine/anim/anim_service.hpp"
#include "engine/anim/anim_types.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/data/scene_loader.hpp"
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
  registerNavTypes(engine.registry());
  engine.addService(std::make_unique<NavService>(engine));
  registerAudioTypes(engine.registry());
  engine.addService(AudioService::create(engine));
  registerTweenTypes(engine.registry());
  engine.addService(std::make_unique<TweenService>(engine));
  auto loader = std::make_unique<SceneLoader>(engine.options().assetDir);
  std::vector<std::string> list;
  if (auto e = loader->readSceneList(list); !e.empty()) engine.log().error(e, "data");
  engine.scenes().setSceneList(std::move(list));
  engine.scenes().setSource(std::move(loader));
}

std::unique_ptr<Engine> createEngine(EngineOptions options, Window* window) {
  auto engine = std::make_unique<Engine>(std::move(options));
  installModules(*engine, window);
  return engine;
}

}  // namespace cc
