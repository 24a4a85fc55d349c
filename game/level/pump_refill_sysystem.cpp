#include "game/level/pump_refill_sysystem.hpp"

#include "engine/core/engine.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void pumpRefillSysystem::onTriggerEnter(const Contact& contact) {
  if (!contact.other) return;
  engine().log().debug(contact.other->tag());
  if (!isPlayer(contact.other) || IsPetrolFilling) return;
  gameControler* gc = levelController();
  if (!gc) return;
  gc->countdown.stop();
  gc->vibOnce = false;  // the countdown's end may be handled again
  setCanControl(truckVehicle(*gc), false);
  IsPetrolFilling = true;
}

void pumpRefillSysystem::update() {
  if (refillAfterSomeTime || !IsPetrolFilling) return;
  gameControler* gc = levelController();
  if (!gc) return;
  if (gc->countdown.left() < gc->countdown.full() - 1) {
    // Per frame, not per second: the longer the refill runs, the faster it goes.
    if (Distance < 1) Distance += 0.001f;
    gc->countdown.refuelToward(clamp01(Distance));
    showObject(gc->playerData.refillFuelText, true);
  } else {
    setCanControl(truckVehicle(*gc), true);
    showObject(gc->playerData.refillFuelText, false);
    gc->countdown.start();
    IsPetrolFilling = false;
    refillAfterSomeTime = true;
    invoke("makeFillBoolFalse", 20);
  }
}

}  // namespace cc
