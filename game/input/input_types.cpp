/*
 * Passes one registry to four behaviours in turn; which names and fields a type exposes is decided
 * in its own registerType.
 */
#include "game/input/input_types.hpp"

#include "engine/core/registry.hpp"
#include "game/input/calibration_input.hpp"
#include "game/input/drag.hpp"
#include "game/input/rotate_handle.hpp"
#include "game/input/touch_control.hpp"

namespace cc {

void registerInputTypes(Registry& reg) {
  TouchControl::registerType(reg);
  Drag::registerType(reg);
  rotateHandle::registerType(reg);
  calibrationInput::registerType(reg);
}

}  // namespace cc
