/*
 * Rewrites the two HUD lines only when the level or the crash count differs from what was last
 * shown.
 */
#include "game/modes/board/board_hud.hpp"

#include <algorithm>
#include <string>

#include "engine/core/registry.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/board/board_course_builder.hpp"

namespace cc {

void BoardHud::update() {
  const BoardCourseBuilder* b = course.get();
  const int level = b ? b->playedLevel() : 0;
  // The shown values start at -1, so the first update writes the text. They change only when the
  // text object exists, so one assigned later is still filled in.
  if (Text* t = levelText.get(); t && level != shownLevel_) {
    shownLevel_ = level;
    t->text = "Level " + std::to_string(level);
  }
  // Two crashes end the ride: the first respawns at the last point.
  const int crashes = std::clamp(GameManager::Instance().GameChances, 0, 2);
  if (Text* t = crashText.get(); t && crashes != shownCrashes_) {
    shownCrashes_ = crashes;
    t->text = crashes == 0 ? "No crash yet" : crashes == 1 ? "One crash: the next ends the ride" : "Crashed out";
  }
}

void BoardHud::registerType(Registry& reg) {
  reg.add<BoardHud>("BoardHud")
      .field("course", &BoardHud::course)
      .field("levelText", &BoardHud::levelText)
      .field("crashText", &BoardHud::crashText);
}

}  // namespace cc
