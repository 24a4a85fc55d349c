/*
 * Makes the climb behaviours known to the registry, connects the level controller to the course,
 * and clears the scene instances. The controller calls back through hooks, which keeps it from
 * depending on the climb headers.
 */
#include "game/modes/climb/climb_types.hpp"

#include "engine/core/registry.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/climb/climb_character.hpp"
#include "game/modes/climb/climb_controls.hpp"
#include "game/modes/climb/climb_course.hpp"
#include "game/modes/climb/collision_script.hpp"
#include "game/modes/climb/environment_generator.hpp"
#include "game/modes/climb/fall_check.hpp"
#include "game/modes/climb/ground_script.hpp"
#include "game/modes/climb/obstacle_handler.hpp"
#include "game/modes/climb/sound_for_wall_break.hpp"
#include "game/modes/climb/sweep_hazard.hpp"
#include "game/modes/climb/swipe_up_tutorial.hpp"
#include "game/modes/climb/top_checker.hpp"
#include "game/modes/climb/velocity_limit.hpp"
#include "game/modes/climb/wall_detector.hpp"

namespace cc {

// May be called repeatedly. The hooks are assigned afresh each time, and the types are added only
// on the first call for a registry.
void registerClimbTypes(Registry& reg) {
  // The level controller sits below the course, so the course hands in its part of the restart.
  gameControler::climbHooks.rearmWallCheck = [] {
    // The instance is looked up when the hook runs, not when it is set, so the hook follows scene
    // changes and does nothing when no detector exists.
    if (wallDetector* w = wallDetector::Instance.get()) w->once = false;
  };
  gameControler::climbHooks.resetAtTopHeight = [] {
    if (TopChecker* t = TopChecker::Instance.get()) t->resetCharacterAtTopHeight();
  };
  // TopChecker stands for the whole group: once it is found, all the adds below are skipped.
  // Registering it elsewhere beforehand would leave the others out.
  if (reg.find("TopChecker")) return;
  TopChecker::registerType(reg);
  wallDetector::registerType(reg);
  VelocityLimit::registerType(reg);
  GroundScript::registerType(reg);
  fallCheck::registerType(reg);
  soundForWallBreak::registerType(reg);
  swipeUpTutorial::registerType(reg);
  EnvironmentGenerator::registerType(reg);
  obstacleHandler::registerType(reg);
  ClimbCourse::registerType(reg);
  ClimbCharacter::registerType(reg);
  ClimbControls::registerType(reg);
  SweepHazard::registerType(reg);
  CollisionScript::registerType(reg);
}

// A new behaviour with a static Instance needs its reset added here, or the old reference is
// carried past the reset.
void resetClimbStatics() {
  TopChecker::resetStatics();
  wallDetector::resetStatics();
  VelocityLimit::resetStatics();
  GroundScript::resetStatics();
  fallCheck::resetStatics();
  EnvironmentGenerator::resetStatics();
  ClimbCourse::resetStatics();
}

}  // namespace cc
