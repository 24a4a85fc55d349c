/*
 * Gives a registry the component types a board course is made of, through one static registerType
 * call after another. In the types defined alongside, that call ties a name string to the class
 * and lists, where it has them, its fields, read-only values, callable methods and validation
 * check.
 */
#include "game/modes/board/board_types.hpp"

#include "engine/core/registry.hpp"
#include "game/fx/destroy_self.hpp"
#include "game/input/swipe.hpp"
#include "game/modes/board/ball_control_script.hpp"
#include "game/modes/board/board_autopilot.hpp"
#include "game/modes/board/board_course_builder.hpp"
#include "game/modes/board/board_ferry.hpp"
#include "game/modes/board/board_hud.hpp"
#include "game/modes/board/board_input.hpp"
#include "game/modes/board/board_rider.hpp"
#include "game/modes/board/circle_draw.hpp"
#include "game/modes/board/follow_ball_pos.hpp"
#include "game/modes/board/kin_false.hpp"
#include "game/modes/board/make_child.hpp"
#include "game/modes/board/my_ball_script.hpp"
#include "game/modes/board/player_detect.hpp"

namespace cc {

// A new behaviour of the board course needs its own call here as well as its include above.
void registerBoardTypes(Registry& reg) {
  Swipe::registerType(reg);
  destroySelf::registerType(reg);
  myBallScript::registerType(reg);
  ballControlScript::registerType(reg);
  followBallPos::registerType(reg);
  circleDraw::registerType(reg);
  kinFalse::registerType(reg);
  makeChild::registerType(reg);
  playerDetect::registerType(reg);
  BoardCourseBuilder::registerType(reg);
  BoardFerry::registerType(reg);
  BoardRider::registerType(reg);
  BoardInput::registerType(reg);
  BoardAutopilot::registerType(reg);
  BoardHud::registerType(reg);
}

}  // namespace cc
