/*
 * Bends arms and legs towards the goals an Animator holds. lateUpdate() walks from an end bone up
 * to its two parents, blends the goal in by its weight and hands the three bones to solve(), which
 * turns only the upper and lower one; the end's own rotation follows last.
 */
#include "game/character/limb_ik.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/from_to_rotation.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"

namespace cc {

void LimbIk::solve(Transform& upper, Transform& lower, Transform& end, Vec3 target, Vec3 pole) {
  const Vec3 a = upper.position(), b = lower.position(), c = end.position();
  const float lab = (b - a).length(), lbc = (c - b).length();
  if (lab < 1e-5f || lbc < 1e-5f) return;
  Vec3 toTarget = target - a;
  float lat = toTarget.length();
  if (lat < 1e-5f) return;
  const Vec3 dir = toTarget / lat;
  // Kept a hair inside the lengths two bones can span, so that the triangle below exists and the
  // limb is neither fully straight nor fully folded.
  lat = std::clamp(lat, std::fabs(lab - lbc) + 1e-4f, lab + lbc - 1e-4f);
  // Which side the middle joint goes: the animated bend, else the pole.
  Vec3 bend = (b - a) - dir * dot(b - a, dir);
  if (bend.sqrLength() < 1e-8f * lab * lab) bend = pole - dir * dot(pole, dir);
  if (bend.sqrLength() < 1e-12f) return;
  bend = bend.normalized();
  // Law of cosines for the angle at the upper joint: bones 3 and 4 with reach 5 give 18 / 30 =
  // 0.6, so the middle joint sits 1.8 along and 2.4 aside.
  const float cosA = std::clamp((lab * lab + lat * lat - lbc * lbc) / (2 * lab * lat), -1.0f, 1.0f);
  const Vec3 mid = a + dir * (lab * cosA) + bend * (lab * std::sqrt(1 - cosA * cosA));
  upper.setRotation(fromToRotation(b - a, mid - a) * upper.rotation());
  // Read again, since turning the upper bone has moved both joints.
  const Vec3 b2 = lower.position(), c2 = end.position();
  const Vec3 reach = a + dir * lat;
  lower.setRotation(fromToRotation(c2 - b2, reach - b2) * lower.rotation());
}

void LimbIk::awake() { animator_ = object().getComponent<Animator>(); }

void LimbIk::lateUpdate() {
  Animator* a = animator_.get();
  if (!a || !a->isActiveAndEnabled()) return;
  const Transform& root = object().transform();
  struct Limb {
    const Ref<Transform>* bone;
    AvatarIKGoal goal;
    float poleSign;
  };
  const Limb limbs[] = {{&leftFoot, AvatarIKGoal::LeftFoot, 1},
                        {&rightFoot, AvatarIKGoal::RightFoot, 1},
                        {&leftHand, AvatarIKGoal::LeftHand, -1},
                        {&rightHand, AvatarIKGoal::RightHand, -1}};
  for (const Limb& l : limbs) {
    Transform* end = l.bone->get();
    Transform* lower = end ? end->parent() : nullptr;
    Transform* upper = lower ? lower->parent() : nullptr;
    // An unset end or a missing parent skips just this limb.
    if (!upper) continue;
    const IkGoal& g = a->ikGoal(l.goal);
    if (g.positionWeight > 0) {
      Vec3 target = lerp(end->position(), g.position, g.positionWeight);
      solve(*upper, *lower, *end, target, root.forward() * l.poleSign);
    }
    // Comes after solve(), whose turns of the parents carry the end along.
    if (g.rotationWeight > 0) end->setRotation(slerp(end->rotation(), g.rotation, g.rotationWeight));
  }
}

void LimbIk::registerType(Registry& reg) {
  reg.add<LimbIk>("LimbIk")
      .field("leftFoot", &LimbIk::leftFoot)
      .field("rightFoot", &LimbIk::rightFoot)
      .field("leftHand", &LimbIk::leftHand)
      .field("rightHand", &LimbIk::rightHand);
}

}  // namespace cc
