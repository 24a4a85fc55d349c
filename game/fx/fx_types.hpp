#pragma once
// Registration of the presentation effects shared by the modes (fades, follow camera, hide
// timer, tweened movers and the like).
namespace cc {

class Registry;
void registerFxTypes(Registry& reg);
// Puts the effects' statics back to their start values (tests, scene restarts).
void resetFxStatics();

}  // namespace cc
