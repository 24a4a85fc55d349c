#pragma once
// On a course patch: shortly after it appears, switches on its power-up and snow for the climb
// (even patches only get snow); once the descent begins, hides them and shows its hurdle rows.
// Each random choice is drawn and stored, or read back, so a retried layout looks the same.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;

class obstacleHandler : public Behaviour {
 public:
  Ref<Object> PowerUpParent;
  Ref<Object> HurdleParent;
  Ref<Object> snowParent;
  bool activePowerForBreakablePatch = false;
  bool callForHurdleGeneration = false;
  int powerUpChild = -1;
  int childCount = 0;
  std::vector<int> childLimit;
  std::vector<int> childNumber;

  void awake() override;
  void start() override;
  void update() override;

  void generateUpObstacles();
  void showHurdles();
  void hideSnowPatches();
  void generateDownObstacles();

  static void registerType(Registry& reg);

 private:
  void placeSnow();
};

}  // namespace cc
