#include "game/game_types.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/character/character_types.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/frontend_types.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/frontend/pause_keys.hpp"
#include "game/fx/fx_types.hpp"
#include "game/modes/racing/racing_types.hpp"
#include "game/level/course_types.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/board/board_types.hpp"
#include "game/modes/climb/climb_types.hpp"
#include "game/world/world_types.hpp"

namespace cc {

void registerGameTypes(Registry& reg) {
  MobAdsNetwork::registerType(reg);
  gameControler::registerType(reg);
  registerCourseTypes(reg);
  registerCharacterTypes(reg);
  registerFrontendTypes(reg);
  registerWorldTypes(reg);
  registerFxTypes(reg);
  registerRacingTypes(reg);
  registerBoardTypes(reg);
  registerClimbTypes(reg);
}

void installGame(Engine& engine) {
  registerGameTypes(engine.registry());
  MobileControls::install(engine);
  if (!engine.service<PauseKeys>()) engine.addService(std::make_unique<PauseKeys>(engine));
}

void resetGameStatics() {
  GameManager::reset();
  GameManager2::reset();
  gameControler::resetStatics();
  resetClimbStatics();
  MobAdsNetwork::reset();
  resetFrontendStatics();
}

}  // namespace cc
