/*
 * Makes the racing behaviours known to a Registry by name. Each add call ties a C++ type to a
 * string and then chains the members to expose: field takes a member pointer, readOnly a getter
 * lambda, method a member function. The last four types are handed the same registry and register
 * themselves through a static registerType.
 */
#include "game/modes/racing/racing_types.hpp"

#include "engine/core/registry.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/racing/active_anim_paths.hpp"
#include "game/modes/racing/active_horse_ai.hpp"
#include "game/modes/racing/active_object.hpp"
#include "game/modes/racing/active_player_horse.hpp"
#include "game/modes/racing/active_start_and_finish.hpp"
#include "game/modes/racing/add_nos_value.hpp"
#include "game/modes/racing/change_racing_lights.hpp"
#include "game/modes/racing/g8_finish_line.hpp"
#include "game/modes/racing/nitro_boost.hpp"
#include "game/modes/racing/race_director.hpp"
#include "game/modes/racing/race_hud.hpp"
#include "game/modes/racing/race_line_sensor.hpp"
#include "game/modes/racing/race_track_builder.hpp"
#include "game/modes/racing/save_time_and_ranks.hpp"
#include "game/modes/racing/start_ai_car.hpp"

namespace cc {

// The strings are separate from the C++ identifiers: renaming a member in code leaves its
// registered name as it was, and changing a string affects whatever looks the member up by it.
void registerRacingTypes(Registry& reg) {
  reg.add<changeRacingLights>("changeRacingLights")
      .field("greenMat", &changeRacingLights::greenMat)
      .readOnly("rend", [](const changeRacingLights& c) { return c.rend; });
  reg.add<activeHorseAI>("activeHorseAI")
      .field("increaseHorseLap", &activeHorseAI::increaseHorseLap)
      .field("waitTime", &activeHorseAI::waitTime)
      .readOnly("GameControler", [](const activeHorseAI& a) { return a.GameControler; })
      .field("once", &activeHorseAI::once)
      .readOnly("waitedOut", [](const activeHorseAI& a) { return a.waitedOut(); });
  reg.add<activePlayerHorse>("activePlayerHorse")
      .field("waitTime", &activePlayerHorse::waitTime)
      .readOnly("waitedOut", [](const activePlayerHorse& a) { return a.waitedOut(); });
  // waitTime is declared in StartDelay, so &startAICar::waitTime has the type float StartDelay::*,
  // and field has to accept a pointer to a base class member. waitedOut() reads a private flag
  // there, hence the lambda.
  reg.add<startAICar>("startAICar")
      .field("waitTime", &startAICar::waitTime)
      .readOnly("waitedOut", [](const startAICar& a) { return a.waitedOut(); });
  reg.add<activeObject>("activeObject").field("waitTime", &activeObject::waitTime).field("Target", &activeObject::Target);
  reg.add<activeStartAndFinish>("activeStartAndFinish")
      .field("waitTime", &activeStartAndFinish::waitTime)
      .field("Target", &activeStartAndFinish::Target);
  reg.add<activeAnimPaths>("activeAnimPaths").field("paths", &activeAnimPaths::paths);
  reg.add<G8_FinishLine>("G8_FinishLine")
      .readOnly("mainScript", [](const G8_FinishLine& g) { return g.mainScript; })
      .field("colType", &G8_FinishLine::colType);
  // getRank and getTime return the same values as the ObjectRank and objectReachedTime fields.
  // setRankAndTime is not registered, so storing both together is left to C++ callers.
  reg.add<saveTimeAndRanks>("saveTimeAndRanks")
      .field("objectReachedTime", &saveTimeAndRanks::objectReachedTime)
      .field("ObjectRank", &saveTimeAndRanks::ObjectRank)
      .field("playerName", &saveTimeAndRanks::playerName)
      .method("getRank", &saveTimeAndRanks::getRank)
      .method("getTime", &saveTimeAndRanks::getTime);
  reg.add<AddNosValue>("AddNosValue").field("nosvalue", &AddNosValue::nosvalue);
  reg.add<addbikeNos>("addbikeNos").field("nosvalue", &addbikeNos::nosvalue);
  reg.add<RaceLineSensor>("RaceLineSensor").field("director", &RaceLineSensor::director);
  // A static member can reach private state, such as RaceTrackBuilder's built_, which this free
  // function could not name.
  RaceDirector::registerType(reg);
  RaceHud::registerType(reg);
  NitroBoost::registerType(reg);
  RaceTrackBuilder::registerType(reg);
}

}  // namespace cc
