/*
 * Adds the humanoid's three behaviours to a registry.
 */
#include "game/character/character_types.hpp"

#include "engine/core/registry.hpp"
#include "game/character/character_look.hpp"
#include "game/character/limb_ik.hpp"
#include "game/character/rig_control.hpp"

namespace cc {

void registerCharacterTypes(Registry& reg) {
  // rigControl goes in first, so finding it means an earlier call has run.
  if (reg.find("rigControl")) return;
  rigControl::registerType(reg);
  LimbIk::registerType(reg);
  CharacterLook::registerType(reg);
}

}  // namespace cc
