/*
 * Looks the autopilot up in the kept scene afresh on each call.
 */
#include "game/modes/mode_pilot.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_manager.hpp"

namespace cc {

const ModePilot* ModePilot::find(Engine& engine) { return engine.scenes().kept().findObjectOfType<ModePilot>(true); }

}  // namespace cc
