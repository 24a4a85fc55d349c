/*
 * Feeds the Animator its hand and foot goals and flips a character's bodies and colliders between
 * animation and physics. awake() takes the shared gameControler and the player's Animator; from
 * then on onAnimatorIK() copies the IKPoints transforms into the goals while ikActive is set.
 * LimbIk reads such goals in its lateUpdate().
 */
#include "game/character/rig_control.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void rigControl::IKPointsClass::describe(RecordFields<IKPointsClass>& f) {
  f.add("rightHand", &IKPointsClass::rightHand)
      .add("leftHand", &IKPointsClass::leftHand)
      .add("rightFoot", &IKPointsClass::rightFoot)
      .add("leftFoot", &IKPointsClass::leftFoot);
}

void rigControl::awake() {
  GameControler = gameControler::Instance;
  // Looked up once: a player set later leaves `animator` as it was, and onAnimatorIK() returns
  // early while it is empty.
  if (Transform* p = player.get()) animator = p->object().getComponent<Animator>();
}

void rigControl::setPlayerRig() { ikActive = true; }

namespace {

// Active makes bodies non-kinematic and turns colliders on; otherwise the reverse. An inactive
// child is passed over with everything below it and keeps its state.
void switchRagdoll(Object& o, bool active) {
  for (const auto& c : o.components()) {
    if (auto* body = dynamic_cast<RigidBody*>(c.get())) body->setKinematic(!active);
    else if (auto* col = dynamic_cast<Collider*>(c.get())) col->setEnabled(active);
  }
  for (const auto& child : o.children())
    if (child->activeInHierarchy()) switchRagdoll(*child, active);
}

}  // namespace

void rigControl::DisableRagdoll(bool active) {
  if (Transform* p = player.get()) switchRagdoll(p->object(), active);
}

void rigControl::onAnimatorIK(int /*layer*/) {
  Transform* p = player.get();
  Animator* onPlayer = p ? p->object().getComponent<Animator>() : nullptr;
  Animator* a = animator.get();
  // The enabled check is on the player's current Animator, while the goals go to the one kept from
  // awake().
  if (!a || !onPlayer || !onPlayer->enabled()) return;
  if (!ikActive) {
    a->setIKPositionWeight(AvatarIKGoal::RightHand, 0);
    a->setIKRotationWeight(AvatarIKGoal::RightHand, 0);
    return;
  }
  for (AvatarIKGoal g : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftFoot}) {
    // Full weight makes LimbIk aim at the goal itself rather than at a point between it and the
    // animated pose.
    a->setIKPositionWeight(g, 1);
    a->setIKRotationWeight(g, 1);
  }
  auto aim = [a](AvatarIKGoal g, const Ref<Transform>& point) {
    if (Transform* t = point.get()) {
      a->setIKPosition(g, t->position());
      a->setIKRotation(g, t->rotation());
    }
  };
  aim(AvatarIKGoal::LeftHand, IKPoints.leftHand);
  aim(AvatarIKGoal::RightHand, IKPoints.rightHand);
  aim(AvatarIKGoal::RightFoot, IKPoints.rightFoot);
  aim(AvatarIKGoal::LeftFoot, IKPoints.leftFoot);
}

void rigControl::registerType(Registry& reg) {
  reg.add<rigControl>("rigControl")
      .field("ikActive", &rigControl::ikActive)
      .field("RestTime", &rigControl::RestTime)
      .field("IKPoints", &rigControl::IKPoints)
      .field("player", &rigControl::player)
      .readOnly("animator", [](const rigControl& r) { return r.animator; })
      .readOnly("GameControler", [](const rigControl& r) { return r.GameControler; })
      .method("setPlayerRig", &rigControl::setPlayerRig)
      .method("DisableRagdoll", &rigControl::DisableRagdoll);
}

}  // namespace cc
