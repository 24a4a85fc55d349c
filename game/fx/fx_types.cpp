/*
 * Gathers the effects' separate registerType functions behind one call, so that a caller need not
 * know the single types. Those functions do the actual adding to the registry passed in. The reset
 * of static state is a call of its own and does not touch the registry.
 */
#include "game/fx/arrow_effect.hpp"
#include "game/fx/assign_rotation.hpp"
#include "game/fx/bat_particle_player.hpp"
#include "game/fx/bg_scrollling.hpp"
#include "game/fx/button_effect.hpp"
#include "game/fx/camera_follow_script.hpp"
#include "game/fx/camera_shake.hpp"
#include "game/fx/down_arrow_effect.hpp"
#include "game/fx/emission_handler.hpp"
#include "game/fx/fading_process.hpp"
#include "game/fx/fading_process2.hpp"
#include "game/fx/follow_rotation.hpp"
#include "game/fx/fx_types.hpp"
#include "game/fx/hide_self.hpp"
#include "game/fx/hide_while_shown.hpp"
#include "game/fx/intro_camera.hpp"
#include "game/fx/left_arrow_effect.hpp"
#include "game/fx/loop_rotate.hpp"
#include "game/fx/marker_behaviours.hpp"
#include "game/fx/move_tween.hpp"
#include "game/fx/nofog.hpp"
#include "game/fx/particle_controler2.hpp"
#include "game/fx/particle_controller.hpp"
#include "game/fx/rearm_on_enable.hpp"
#include "game/fx/repeattex.hpp"
#include "game/fx/rotate_tween_handler.hpp"
#include "game/fx/rotation.hpp"
#include "game/fx/scale_btn_effect.hpp"
#include "game/fx/scroll_script.hpp"
#include "game/fx/slide_effect.hpp"
#include "game/fx/ui_opacity_handler.hpp"
#include "game/fx/ui_slide_in.hpp"
#include "game/fx/validate_objects.hpp"

#include "engine/core/registry.hpp"

namespace cc {

void registerFxTypes(Registry& reg) {
  // fadingProcess stands for the whole set: once it is found, a second call on the same registry
  // returns without adding the types again. Its registration must therefore stay in the list
  // below, or the check would find nothing and the repeat would go through.
  if (reg.find("fadingProcess")) return;
  // A new effect needs its include above and a line in this list; without the line this function
  // leaves it out of the registry.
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
  fadingProcess2::registerType(reg);
  UIopacityHandler::registerType(reg);
  UI_SlideIn::registerType(reg);
  SlideEffect::registerType(reg);
  FollowRotation::registerType(reg);
  nofog::registerType(reg);
  emissionHandler::registerType(reg);
  repeattex::registerType(reg);
  particleController::registerType(reg);
  particleControler2::registerType(reg);
  BatParticlePlayer::registerType(reg);
  assignRotation::registerType(reg);
  rotateTweenHandler::registerType(reg);
  ValidateObjects::registerType(reg);
  // The markers have no registerType of their own; this one call adds all four.
  registerMarkerBehaviours(reg);
  IntroCamera::registerType(reg);
  HideWhileShown::registerType(reg);
}

// The flag is a static member, so it outlives the SlideEffect objects, and a new scene or test
// would otherwise start with the value the last one left.
void resetFxStatics() { SlideEffect::isSlideEffectDone = true; }

}  // namespace cc
