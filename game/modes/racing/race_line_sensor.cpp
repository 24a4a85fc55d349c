/*
 * Turns a trigger contact into a call on the director with the line's type and the touching
 * object, and drops it if one of the three is missing.
 */
#include "game/modes/racing/race_line_sensor.hpp"

#include "engine/core/object.hpp"
#include "game/modes/racing/g8_finish_line.hpp"
#include "game/modes/racing/race_director.hpp"

namespace cc {

void RaceLineSensor::onTriggerEnter(const Contact& contact) {
  RaceDirector* d = director.get();
  const G8_FinishLine* line = object().getComponent<G8_FinishLine>();
  if (!d || !line || !contact.other) return;
  d->linePassed(line->colType, contact.other);
}

}  // namespace cc
