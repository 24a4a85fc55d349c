#pragma once
// Registration of the presentation effects (fades, follow camera, hide timer).
namespace cc {

class Registry;
void registerFxTypes(Registry& reg);

}  // namespace cc
