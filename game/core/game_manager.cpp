/*
 * Holds two process-wide records, each behind a slot() that owns it. Instance() fills an empty
 * slot and returns the record, reset() empties the slot, and describe() lists the fields for the
 * codec that the "state" command uses.
 */
#include "game/core/game_manager.hpp"

namespace cc {

// A function-local static is built on the first call, so code that runs during static
// initialisation elsewhere can already use the record.
std::unique_ptr<GameManager>& GameManager::slot() {
  static std::unique_ptr<GameManager> record;
  return record;
}

GameManager& GameManager::Instance() {
  auto& s = slot();
  if (!s) s = std::make_unique<GameManager>();
  return *s;
}

// Destroys the record, so a reference kept from an earlier Instance() dangles; fetch it anew
// afterwards.
void GameManager::reset() { slot().reset(); }

void GameManager::describe(RecordFields<GameManager>& f) {
  using G = GameManager;
  // Each string is the key its member is encoded under; a member left out here stays out of the
  // "state" reply.
  f.add("b_IsTimeEnable", &G::b_IsTimeEnable)
      .add("gunNum", &G::gunNum)
      .add("threatBarLimit", &G::threatBarLimit)
      .add("remainingTarget", &G::remainingTarget)
      .add("targetDead", &G::targetDead)
      .add("runTargetDead", &G::runTargetDead)
      .add("firsttimetag", &G::firsttimetag)
      .add("showtag", &G::showtag)
      .add("countRates", &G::countRates)
      .add("checkPointCounter", &G::checkPointCounter)
      .add("hoverBoardRespawnPos", &G::hoverBoardRespawnPos)
      .add("GameChances", &G::GameChances)
      .add("wallDetected", &G::wallDetected)
      .add("addExtraForce", &G::addExtraForce)
      .add("IsFalling", &G::IsFalling)
      .add("IsMountainClimbed", &G::IsMountainClimbed)
      .add("hideController", &G::hideController)
      .add("IsPowerOn", &G::IsPowerOn)
      .add("patchCounter", &G::patchCounter)
      .add("unStableState", &G::unStableState)
      .add("triggerPassed", &G::triggerPassed)
      .add("downTriggerPassed", &G::downTriggerPassed)
      .add("safelanding", &G::safelanding)
      .add("timeStarter", &G::timeStarter)
      .add("countHurdlesParent", &G::countHurdlesParent)
      .add("pointsCounter", &G::pointsCounter)
      .add("pointName", &G::pointName)
      .add("carNumber", &G::carNumber)
      .add("pointScore", &G::pointScore)
      .add("totalLevelPointScore", &G::totalLevelPointScore)
      .add("gameMode", &G::gameMode)
      .add("isTruckHit", &G::isTruckHit)
      .add("checkTrailerAttached", &G::checkTrailerAttached)
      .add("followTruck", &G::followTruck);
}

std::unique_ptr<GameManager2>& GameManager2::slot() {
  static std::unique_ptr<GameManager2> record;
  return record;
}

// Independent of GameManager: resetting one record leaves the other's values in place, so a fresh
// start needs both resets.
GameManager2& GameManager2::Instance() {
  auto& s = slot();
  if (!s) s = std::make_unique<GameManager2>();
  return *s;
}

void GameManager2::reset() { slot().reset(); }

}  // namespace cc
