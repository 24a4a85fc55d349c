/*
 * Puts the game onto an engine: createGameEngine() builds the engine and passes it to
 * installGame(), which registers the types, fills the catalogues of whichever services are present
 * and then installs the controls, people states and pause keys. resetGameStatics() stands apart
 * from this and clears state that belongs to the process, not to an engine.
 */
#include "game/game_types.hpp"

#include <memory>

#include "engine/audio/audio_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/render/render_service.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "game/art/game_art.hpp"
#include "game/audio/game_clips.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/character/character_types.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/frontend_types.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/input/input_types.hpp"
#include "game/level/pause_keys.hpp"
#include "game/fx/fx_types.hpp"
#include "game/modes/racing/racing_types.hpp"
#include "game/level/course_types.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/board/board_types.hpp"
#include "game/modes/climb/climb_types.hpp"
#include "game/vehicles/game_vehicles.hpp"
#include "game/modes/people_types.hpp"
#include "game/world/world_types.hpp"

namespace cc {

// A group of types gets into the registry here only through its own call, so a new group needs a
// line in this list.
void registerGameTypes(Registry& reg) {
  MobAdsNetwork::registerType(reg);
  gameControler::registerType(reg);
  registerCourseTypes(reg);
  registerCharacterTypes(reg);
  registerFrontendTypes(reg);
  registerWorldTypes(reg);
  registerFxTypes(reg);
  registerInputTypes(reg);
  registerRacingTypes(reg);
  registerBoardTypes(reg);
  registerClimbTypes(reg);
  registerPeopleTypes(reg);
}

void installGame(Engine& engine, GameOptions options) {
  // Types come first, ahead of the content and the states installed below.
  registerGameTypes(engine.registry());
  // The game's content goes into the engine's catalogues before any scene names it.
  if (auto* render = engine.service<RenderService>()) registerGameArt(render->art());
  // The render, vehicle and audio services are optional; where one is absent, its content is
  // skipped and the rest is still installed.
  if (auto* vehicles = engine.service<VehicleService>()) registerGameVehicles(vehicles->presets());
  if (auto* audio = engine.service<AudioService>()) {
    // Clips handed in by the caller are used as they are, which saves building the library again;
    // the synthesis mode matters only when none were given.
    if (!options.clips) {
      const auto mode = engine.options().headless ? ClipLibrary::Synthesis::Lazy : ClipLibrary::Synthesis::Background;
      options.clips = std::make_shared<const ClipLibrary>(gameClips(mode));
    }
    audio->setClips(std::move(options.clips));
  }
  MobileControls::install(engine);
  installPeopleStates(engine);
  // The check keeps a second install on the same engine from adding another PauseKeys.
  if (!engine.service<PauseKeys>()) engine.addService(std::make_unique<PauseKeys>(engine));
}

std::unique_ptr<Engine> createGameEngine(EngineOptions engineOptions, ModuleOptions modules, GameOptions game) {
  auto engine = createEngine(std::move(engineOptions), std::move(modules));
  installGame(*engine, std::move(game));
  return engine;
}

// Statics outlive any one engine, so building a new engine does not clear them; this has to be
// called as well.
void resetGameStatics() {
  GameManager::reset();
  GameManager2::reset();
  gameControler::resetStatics();
  resetClimbStatics();
  MobAdsNetwork::reset();
  resetFrontendStatics();
  resetPeopleStatics();
  resetFxStatics();
}

}  // namespace cc
