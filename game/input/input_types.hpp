#pragma once
// Registers the touch, drag and tilt behaviours.

namespace cc {

class Registry;

void registerInputTypes(Registry& reg);

}  // namespace cc
