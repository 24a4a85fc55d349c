#pragma once
// The level controller's traffic, speed check and police chase, rewarded refuel, truck reset and
// repair. The controller's frame loop and its scene-bound methods call these.
#include "engine/core/routine.hpp"

namespace cc {

class gameControler;

// Traffic band of a level: 0 for 1-10, 1 for 11-12, 2 for 13-17, 3 for 18-20, else -1.
int trafficBand(int level);
void ActiveTraffic(gameControler& gc);

// The frame loop's speed-limit and police check; does nothing while the level is decided,
// paused or the truck is being reset.
void speedLimitCheck(gameControler& gc);
void activePoliceCars(gameControler& gc);
void startPoliceCar(gameControler& gc);
void disablePoliceCars(gameControler& gc);

void activeFuelWatchAdPopup(gameControler& gc);
void FuelRefill(gameControler& gc);
void fuelRefillbyWatchAd(gameControler& gc);
void hideFuelPopup(gameControler& gc);
void NoInternetConnection(gameControler& gc);
void hideInternetPopup(gameControler& gc);

// Rights the truck where it is (upright, same heading, lifted 1 m); refused during a reset.
void resetCarFromStart(gameControler& gc, int unused);
Routine setMeshBlink(gameControler& gc, bool trailerCoupled);
void repairCar(gameControler& gc);

}  // namespace cc
