#pragma once
// On a character: points hands and feet at their IK targets while ikActive is set, and switches
// the limbs between animation and ragdoll physics.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/value_codec.hpp"
#include "game/level/pose_rig.hpp"

namespace cc {

class Animator;
class gameControler;
class Registry;
class Transform;

class rigControl : public PoseRig {
 public:
  struct IKPointsClass {
    Ref<Transform> rightHand, leftHand, rightFoot, leftFoot;
    static void describe(RecordFields<IKPointsClass>& f);
  };

  Ref<Animator> animator;
  bool ikActive = false;
  float RestTime = 5;
  IKPointsClass IKPoints;
  Ref<Transform> player;
  Ref<gameControler> GameControler;

  void awake() override;
  void setIkActive(bool on) override { ikActive = on; }
  void onAnimatorIK(int layer) override;

  void setPlayerRig();
  // True: the limbs fall under physics with their colliders on; false: they follow the animation.
  void DisableRagdoll(bool active);

  static void registerType(Registry& reg);
};

}  // namespace cc
