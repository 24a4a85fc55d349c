#pragma once
// Registration of the input components (VirtualJoystick).
namespace cc {

class Registry;
void registerInputTypes(Registry& reg);

}  // namespace cc
