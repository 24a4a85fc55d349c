#pragma once
// The shared game state: front-end choices and the flags of the level being played, kept for the
// whole process (nothing of it is saved). Created on first use; tests start fresh with reset().
#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

class GameManager {
 public:
  static GameManager& Instance();
  // Drops the record; the next Instance() creates a fresh one (tests).
  static void reset();

  bool b_IsTimeEnable = false;
  int gunNum = 1;
  float threatBarLimit = 0.4f;
  int remainingTarget = 0;
  bool targetDead = false;
  int runTargetDead = 0;
  bool firsttimetag = true;
  bool showtag = false;
  int countRates = 0;
  int checkPointCounter = 0;
  Vec3 hoverBoardRespawnPos{0, 0, 0};
  int GameChances = 0;
  bool wallDetected = false;
  bool addExtraForce = false;
  bool IsFalling = false;
  bool IsMountainClimbed = false;
  bool hideController = false;
  bool IsPowerOn = false;
  int patchCounter = 0;
  bool unStableState = false;
  bool triggerPassed = false;
  bool downTriggerPassed = false;
  bool safelanding = false;
  float timeStarter = 30;
  int countHurdlesParent = 0;
  int pointsCounter = 0;
  Ref<Object> pointName;
  int carNumber = 0;
  int pointScore = 5;
  int totalLevelPointScore = 0;
  int gameMode = 0;
  bool isTruckHit = false;
  bool checkTrailerAttached = false;
  bool followTruck = false;

  static void describe(RecordFields<GameManager>& f);

 private:
  static std::unique_ptr<GameManager>& slot();
};

class GameManager2 {
 public:
  static GameManager2& Instance();
  static void reset();

  int deadTargets = 0;

  static void describe(RecordFields<GameManager2>& f) { f.add("deadTargets", &GameManager2::deadTargets); }

 private:
  static std::unique_ptr<GameManager2>& slot();
};

}  // namespace cc
