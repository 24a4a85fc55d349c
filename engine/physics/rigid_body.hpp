#pragma once
// A scene object's rigid body. The physics service creates the Bullet body while the component is
// live, moves the object with it after each step and pushes moves made by code back into it.
// Colliders on the object and on its children (down to the next rigid body) are its shape.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics_types.hpp"

namespace cc {

class PhysicsService;

// Something built on a body (a vehicle, a joint) that must let go before the body goes.
class BodyUser {
 public:
  virtual ~BodyUser() = default;
  virtual void bodyGoing() = 0;
};

class RigidBody : public Component {
 public:
  // Configured values (also writable at run time through the setters).
  float mass() const { return mass_; }
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool k);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool g);
  // Freeze flags (see Freeze): 2, 4, 8 position x y z ... as a bit set.
  int constraints() const { return int(constraints_); }
  void setConstraints(int flags);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float w);

  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // rad/s
  void setAngularVelocity(Vec3 w);
  Vec3 position() const;  // of the body (the object's position once synced)
  Quat rotation() const;
  Vec3 worldCenterOfMass() const;
  Vec3 pointVelocity(Vec3 worldPoint) const;
  bool isSleeping() const;
  void wakeUp();
  // Zero velocity and spin.
  void stop();

  void addForce(Vec3 f, ForceMode mode = ForceMode::force);
  void addRelativeForce(Vec3 f, ForceMode mode = ForceMode::force);
  void addForceAtPosition(Vec3 f, Vec3 worldPoint, ForceMode mode = ForceMode::force);
  void addTorque(Vec3 t, ForceMode mode = ForceMode::force);
  void addRelativeTorque(Vec3 t, ForceMode mode = ForceMode::force);
  void addImpulse(Vec3 i) { addForce(i, ForceMode::impulse); }
  void addImpulseAtPosition(Vec3 i, Vec3 worldPoint) { addForceAtPosition(i, worldPoint, ForceMode::impulse); }
  // Kinematic moves swept through the next step (teleports for a dynamic body).
  void movePosition(Vec3 p);
  void moveRotation(Quat q);

  // The body in the service's world; kNoId while the component is not live. Creates it when
  // the object is active but the component has not been enabled yet (same-object ordering).
  BodyId bodyId() const { return body_; }
  BodyId ensureBody();
  PhysicsService* service() const;
  void addUser(BodyUser* u);
  void removeUser(BodyUser* u);

  // Empty when the configured values are usable, otherwise a one-line reason naming the value.
  std::string check() const;

  void onEnable() override;
  void onDisable() override;

 private:
  bool followsSimulation() const;
  friend class PhysicsService;
  bool refuse(bool ok, const char* what, float value);
  float mass_ = 1, drag_ = 0, angularDrag_ = 0.05f, maxAngularVelocity_ = 7;
  bool kinematic_ = false, useGravity_ = true;
  unsigned constraints_ = 0;
  Vec3 velocity_{}, angularVelocity_{};  // kept while there is no body
  BodyId body_ = kNoId;
  std::vector<BodyUser*> users_;
};

}  // namespace cc
