#include "engine/modules.hpp"

#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/nav/nav_service.hpp"
#include "engine/nav/nav_types.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/tween/tween_types.hpp"

namespace cc {

void installModules(Engine& engine) {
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

std::unique_ptr<Engine> createEngine(EngineOptions options) {
  auto engine = std::make_unique<Engine>(std::move(options));
  installModules(*engine);
  return engine;
}

}  // namespace cc
