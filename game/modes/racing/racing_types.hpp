#pragma once

namespace cc {

class Registry;

// The racing mode's behaviours.
void registerRacingTypes(Registry& reg);

}  // namespace cc
