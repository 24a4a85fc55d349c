#include "game/fx/fx_types.hpp"

#include "engine/core/registry.hpp"
#include "game/fx/camera_follow_script.hpp"
#include "game/fx/fading_process.hpp"
#include "game/fx/hide_self.hpp"
#include "game/fx/move_tween.hpp"
#include "game/fx/rearm_on_enable.hpp"

namespace cc {

void registerFxTypes(Registry& reg) {
  if (reg.find("fadingProcess")) return;
  fadingProcess::registerType(reg);
  CameraFollowScript::registerType(reg);
  hideSelf::registerType(reg);
  moveTween::registerType(reg);
  RearmOnEnable::registerType(reg);
}

}  // namespace cc
