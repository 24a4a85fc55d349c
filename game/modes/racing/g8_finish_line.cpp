/*
 * Gives the line types their names and logs the player's contact with a finish line. Contacts with
 * the other three types do nothing here.
 */
#include "game/modes/racing/g8_finish_line.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

// The names must keep the order of the enum's values: index 2 is midline.
std::span<const std::string_view> enumNames(finishType) {
  static constexpr std::array<std::string_view, 4> names = {"finishLine", "reseter", "midline", "postFinish"};
  return names;
}

void G8_FinishLine::start() { mainScript = gameControler::Instance; }

void G8_FinishLine::onTriggerEnter(const Contact& contact) {
  if (colType == finishType::finishLine && contact.other && contact.other->compareTag("Player")) {
    engine().log().debug("Finsih Point");
  }
}

}  // namespace cc
