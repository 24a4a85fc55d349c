/*
 * Moves a person's threat in small fixed steps toward a level drawn once at start, while for
 * ordinary people a routine that restarts itself flips the flag that decides between falling and
 * rising.
 */
#include "game/modes/targets/threat_bar_handler.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "game/core/game_manager.hpp"

namespace cc {

bool threatBarHandler::highThreatTag(const Object& o) {
  return o.compareTag("killer") || o.compareTag("run") || o.compareTag("bomber");
}

void threatBarHandler::start() {
  check = false;
  threat = 0;
  if (highThreatTag(object())) {
    setValue = engine().random().range(0.7f, 0.9f);
  } else {
    setValue = setEnemyThreat();
    beginChangeCheckBool();
  }
}

void threatBarHandler::update() {
  // A step per frame, not per second, as the bars were tuned that way.
  if (check && threat > 0) threat -= 0.001f;
  if (!check && threat < setValue) threat += 0.001f;
}

float threatBarHandler::setEnemyThreat() { return engine().random().range(0.0f, GameManager::Instance().threatBarLimit); }

Routine threatBarHandler::changeCheckBool() {
  co_await waitSeconds(5);
  // One value in ten starts a fall, and five seconds later one in ten ends it, so a fall can last
  // through several rounds.
  if (engine().random().rangeInclusive(0, 9) == 5) check = true;
  co_await waitSeconds(5);
  if (engine().random().rangeInclusive(0, 9) == 6) check = false;
  beginChangeCheckBool();
}

}  // namespace cc
