#pragma once

namespace cc {

class Registry;

// The presentation helpers shared by the modes (tweened movers and the like).
void registerFxTypes(Registry& reg);

}  // namespace cc
