#pragma once
// Two-bone IK for hands and feet: after the animation and its IK pass, bends each limb (upper
// bone, lower bone, end) so that its end reaches the goal the animator holds, by the goal's
// weights. The bend keeps the plane of the animated pose; a straight limb bends towards `pole`
// (in the character's space: knees forward, elbows back).
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Animator;
class Registry;
class Transform;

class LimbIk : public Behaviour {
 public:
  // End bones; the lower and upper bones are their parent and grandparent.
  Ref<Transform> leftFoot, rightFoot, leftHand, rightHand;

  void awake() override;
  void lateUpdate() override;

  // Bends upper and lower so that end lands on `target` (as far as the limb reaches). `pole` is
  // the world direction a straight limb bends towards.
  static void solve(Transform& upper, Transform& lower, Transform& end, Vec3 target, Vec3 pole);

  static void registerType(Registry& reg);

 private:
  Ref<Animator> animator_;
};

}  // namespace cc
