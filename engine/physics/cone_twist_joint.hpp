#pragma once
// A ball-and-socket joint with limits (a shoulder, a hip, a neck) between the rigid body on this
// object and another: by default the nearest ancestor that has one. The socket is this object's
// origin; `axis` (in this object's space) is the bone's direction, about which it twists by at
// most `twistSpan` degrees and away from which it swings by at most `swingSpan`. The joint holds
// only while the bodies are physical: between two kinematic bodies it does nothing, so limbs can
// follow an animation and fall as one body when they are let go (a ragdoll).
#include <memory>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigid_body.hpp"

class btConeTwistConstraint;

namespace cc {

class ConeTwistJoint : public Behaviour, public BodyUser {
 public:
  Ref<RigidBody> connectedBody;  // empty: the nearest ancestor's
  Vec3 axis{0, -1, 0};
  float swingSpan = 45;          // degrees, 0..180
  float twistSpan = 30;          // degrees, 0..180

  ConeTwistJoint();
  ~ConeTwistJoint() override;

  bool connected() const { return joint_ != nullptr; }
  RigidBody* otherBody() const;
  std::string check() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void fixedUpdate() override;  // joins the bodies once both exist
  void bodyGoing() override { release(); }

 private:
  void join();
  void release();
  std::unique_ptr<btConeTwistConstraint> joint_;
  Ref<RigidBody> own_, other_;
  bool reported_ = false;
};

}  // namespace cc
