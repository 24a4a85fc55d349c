/*
 * Passes one registry to the registration function of each world type in turn, so a caller needs a
 * single call to have the whole set registered.
 */
#include "game/world/world_types.hpp"

#include "engine/core/registry.hpp"
#include "game/world/autopilot.hpp"
#include "game/world/player_drive_input.hpp"
#include "game/world/road_return.hpp"
#include "game/world/tutorial_guide.hpp"
#include "game/world/world_builder.hpp"

namespace cc {

void registerWorldTypes(Registry& reg) {
  WorldBuilder::registerType(reg);
  Autopilot::registerType(reg);
  PlayerDriveInput::registerTypes(reg);
  TutorialGuide::registerType(reg);
  RoadReturn::registerType(reg);
}

}  // namespace cc
