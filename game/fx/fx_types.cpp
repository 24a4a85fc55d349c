#include "game/fx/fx_types.hpp"

#include "engine/core/registry.hpp"
#include "game/fx/arrow_effect.hpp"
#include "game/fx/bg_scrollling.hpp"
#include "game/fx/button_effect.hpp"
#include "game/fx/camera_shake.hpp"
#include "game/fx/camera_follow_script.hpp"
#include "game/fx/down_arrow_effect.hpp"
#include "game/fx/fading_process.hpp"
#include "game/fx/hide_self.hpp"
#include "game/fx/left_arrow_effect.hpp"
#include "game/fx/loop_rotate.hpp"
#include "game/fx/move_tween.hpp"
#include "game/fx/rearm_on_enable.hpp"
#include "game/fx/rotation.hpp"
#include "game/fx/scale_btn_effect.hpp"
#include "game/fx/scroll_script.hpp"

namespace cc {

void registerFxTypes(Registry& reg) {
  if (reg.find("fadingProcess")) return;
  fadingProcess::registerType(reg);
  CameraFollowScript::registerType(reg);
  hideSelf::registerType(reg);
  moveTween::registerType(reg);
  RearmOnEnable::registerType(reg);
  ArrowEffect::registerType(reg);
  bgScrollling::registerType(reg);
  ButtonEffect::registerType(reg);
  DownArrowEffect::registerType(reg);
  LeftArrowEffect::registerType(reg);
  LoopRotate::registerType(reg);
  Rotation::registerType(reg);
  ScaleBtnEffect::registerType(reg);
  ScrollScript::registerType(reg);
  CameraShake::registerType(reg);
}

}  // namespace cc
