#pragma once
// One wheeled vehicle on Bullet's raycast vehicle: engine with a torque curve and an automatic
// gearbox, brakes, speed-sensitive steering, anti-roll, damage and self-righting. Input comes
// from the player or an AI driver through setInput().
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/physics/physics_world.hpp"
#include "engine/vehicle/vehicle_settings.hpp"

class btRaycastVehicle;

namespace cc {

class Trailer;

class Vehicle {
 public:
  // The world must outlive the vehicle. Check settings.validate() first: bad settings assert.
  Vehicle(PhysicsWorld& world, const VehicleSettings& settings, Vec3 position, Quat rotation,
          int layer = 0, std::uintptr_t user = 0);
  // Builds on a body someone else owns (a scene object's rigid body): sets its mass, centre of
  // mass and damping, adds the chassis boxes; the destructor takes them off again and leaves
  // the body.
  Vehicle(PhysicsWorld& world, const VehicleSettings& settings, BodyId body, std::uintptr_t user = 0);
  ~Vehicle();
  Vehicle(const Vehicle&) = delete;
  Vehicle& operator=(const Vehicle&) = delete;

  // throttle -1..1 (below zero brakes, then reverses), steer -1..1 (right positive), brake 0..1.
  void setInput(float throttle, float steer, float brake = 0, bool handbrake = false);
  float throttleInput() const { return throttle_; }
  float steerInput() const { return steer_; }

  // Without control the vehicle brakes to a halt and ignores input.
  bool canControl() const { return canControl_; }
  void setCanControl(bool c) { canControl_ = c; }
  // Whether the vehicle may be driven at all; allowing it also hands control back.
  bool canBeDriven() const { return canBeDriven_; }
  void setCanBeDriven(bool d);
  bool controlled() const { return canControl_ && canBeDriven_; }

  float speedKmh() const;         // magnitude
  float forwardSpeedKmh() const;  // signed along the heading
  int gear() const { return gear_; }  // -1 reverse, 1.. forward
  float rpm() const { return rpm_; }
  float steerAngleDeg() const { return steerAngle_; }
  float maxSteerNowDeg() const;  // the lock allowed at the current speed

  float damage() const { return damage_; }  // 0 intact .. 1 wrecked
  void repair() { damage_ = 0; }
  void setDamage(float d) { damage_ = std::isfinite(d) ? std::clamp(d, 0.0f, 1.0f) : 0.0f; }
  void requestRepair() { repairRequested_ = true; }
  std::function<void(float damage)> onDamaged;

  bool upsideDown() const;
  void rightYourself();  // upright, same heading, lifted clear
  bool autoRight = true;

  void teleport(Vec3 position, Quat rotation);  // and stop
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  BodyId body() const { return body_; }
  PhysicsWorld& world() { return world_; }
  const VehicleSettings& settings() const { return settings_; }
  Vec3 position() const { return world_.position(body_); }
  Quat rotation() const { return world_.rotation(body_); }
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 velocity() const { return world_.velocity(body_); }
  Vec3 toWorld(Vec3 local) const { return position() + rotation() * local; }

  int wheelCount() const;
  Vec3 wheelPosition(int i) const;
  Quat wheelRotation(int i) const;
  bool wheelGrounded(int i) const;
  int groundedWheels() const;

  // A trailer's landing legs, raised while it is coupled.
  void setSupportsRaised(bool raised);
  // Brake level applied by a tractor to its trailer (0..1), when this vehicle has no engine.
  void setTowBrake(float b) { towBrake_ = b; }
  float brakeLevel() const { return brakeLevel_; }
  Vec3 hitchWorld() const { return toWorld(settings_.hitchPoint); }
  Trailer* trailer() const { return towed_; }  // the trailer coupled to this tractor

 private:
  friend class Trailer;
  class Action;
  class Raycaster;
  void build(std::uintptr_t user);
  void fixedStep(float dt);
  float engineTorque(float rpm) const;
  void drive(float dt, float fwd);
  void applyAntiRoll();
  void assistYaw(float dt, float fwd);
  void checkDamage();
  void checkRollover(float dt);

  PhysicsWorld& world_;
  VehicleSettings settings_;
  BodyId body_ = kNoId;
  bool ownsBody_ = true;
  std::vector<ColliderId> chassis_;
  std::unique_ptr<Raycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  std::unique_ptr<Action> action_;
  bool enabled_ = true;

  float throttle_ = 0, steer_ = 0, brake_ = 0;
  bool handbrake_ = false;
  bool canControl_ = true, canBeDriven_ = true;
  int gear_ = 1;
  float rpm_ = 0, shiftTimer_ = 0, steerAngle_ = 0, brakeLevel_ = 0, towBrake_ = 0;
  float damage_ = 0;
  bool repairRequested_ = false;
  float upsideDownTime_ = 0;
  int drivenWheels_ = 0;
  float steerBase_ = 0;  // steered axles to the fixed ones: the wheelbase the yaw follows
  float peakTorque_ = 0;
  std::uint64_t damageStep_ = 0;
  Trailer* towed_ = nullptr;
};

}  // namespace cc
