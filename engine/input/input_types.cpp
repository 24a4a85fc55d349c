/*
 * Registers the VirtualJoystick component by name: its settings and handle are bound straight to
 * members, while value is read through a getter and has no way to be set.
 */
#include "engine/input/input_types.hpp"

#include "engine/core/registry.hpp"
#include "engine/input/virtual_joystick.hpp"

namespace cc {

void registerInputTypes(Registry& reg) {
  reg.add<VirtualJoystick>("VirtualJoystick")
      .field("horizontalAxis", &VirtualJoystick::horizontalAxis)
      .field("verticalAxis", &VirtualJoystick::verticalAxis)
      .field("radius", &VirtualJoystick::radius)
      .field("deadZone", &VirtualJoystick::deadZone)
      .field("handle", &VirtualJoystick::handle)
      .readOnly("value", [](const VirtualJoystick& j) { return j.value(); });
}

}  // namespace cc
