/*
 * Shows and hides the controller's warning object as the player crosses the zone's edge; leaving
 * also stops this behaviour's routines, with or without a controller.
 */
#include "game/level/red_zone_alert.hpp"

#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void redZoneAlert::onTriggerEnter(const Contact& contact) {
  if (!isPlayer(contact.other)) return;
  if (gameControler* gc = levelController()) showObject(gc->warningMsg, true);
}

void redZoneAlert::onTriggerExit(const Contact& contact) {
  if (!isPlayer(contact.other)) return;
  if (gameControler* gc = levelController()) showObject(gc->warningMsg, false);
  stopAllRoutines();
}

}  // namespace cc
