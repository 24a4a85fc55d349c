#include "game/fx/fx_types.hpp"

#include "game/fx/move_tween.hpp"

namespace cc {

void registerFxTypes(Registry& reg) { moveTween::registerType(reg); }

}  // namespace cc
