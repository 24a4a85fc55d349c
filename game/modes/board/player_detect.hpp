#pragma once
// The crash detector of the player's board: a fast hit on anything but the ground, or a running
// car or water at any speed, costs a chance and either respawns the player at the last point
// two seconds later or ends the level four seconds later.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;
enum class LossReason;
class Registry;
class RigidBody;

class playerDetect : public Behaviour {
 public:
  Ref<gameControler> GameControler;
  Ref<RigidBody> hoverBoardRig;
  Ref<Object> myPlayer;
  bool once = false;

  void start() override;
  void onTriggerEnter(const Contact& contact) override;
  void resetCharacter();
  void gameOver();

  static void registerType(Registry& reg);

 private:
  bool levelEnded() const;
  void countCrash();
  void takeGameOverPath(LossReason reason);
};

}  // namespace cc
