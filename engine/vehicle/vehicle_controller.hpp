#pragma once
// A drivable vehicle on a scene object: a preset (truck, car, police) with tunables, built on the
// object's rigid body while the component is live. The object's origin is on the ground under
// the vehicle, as the art has it. The player's inputs arrive through `input` (or
// setDriverInput); an AiDriver on the same object drives instead while it is live.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/vehicle/chassis_body.hpp"
#include "engine/core/value_codec.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/vehicle/vehicle.hpp"

namespace cc {

class VehicleService;

struct DriverInput {
  float throttle = 0, steer = 0, brake = 0;  // -1..1, -1..1, 0..1
  bool handbrake = false;
  static void describe(RecordFields<DriverInput>& f) {
    f.add("throttle", &DriverInput::throttle).add("steer", &DriverInput::steer).add("brake", &DriverInput::brake)
        .add("handbrake", &DriverInput::handbrake);
  }
};

class VehicleController : public Behaviour, public BodyUser {
 public:
  std::string preset;  // a name in the vehicle service's presets; "" the default vehicle
  // Tunables; 0 keeps the preset's value.
  float mass = 0, topSpeedKmh = 0, brakeForce = 0, maxSteerDeg = 0;
  float enginePower = 1;  // scales the preset's torque
  bool isPlayer = false;
  bool autoRight = true;
  DriverInput input;

  void setDriverInput(float throttle, float steer, float brake);
  float speedKmh() const;
  float forwardSpeedKmh() const;
  int gear() const;
  float damage() const;
  bool canControl() const { return canControl_; }
  void setCanControl(bool on);
  bool canBeDriven() const { return canBeDriven_; }
  // Allowing the vehicle to be driven also hands control back.
  void setCanBeDriven(bool on);
  void repair();
  void requestRepair();
  // Halts at once: no speed, no spin, inputs cleared.
  void stopVehicle();
  void rightYourself();
  // Moves object and body to a ground point and heading, and stops.
  void teleport(Vec3 position, Quat rotation);

  // Builds the vehicle again from changed preset or tunables (keeps damage and flags).
  void rebuild();

  // The preset with the tunables applied, shifted so that the object origin is on the ground.
  VehicleSettings settings() const;
  std::string check() const;
  Vehicle* vehicle() const { return vehicle_.get(); }
  RigidBody* rigidBody() const { return chassis_.body(); }
  // An AI (or other driver) takes the wheel while set.
  void setDriver(const Component* driver) { driver_ = driver; }
  const Component* driver() const { return driver_; }
  std::function<void(float damage)> onDamaged;

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void bodyGoing() override { teardown(); }

 private:
  void build();
  void teardown();
  std::unique_ptr<Vehicle> vehicle_;
  ChassisLink chassis_;
  VehicleService* service_ = nullptr;
  const Component* driver_ = nullptr;
  bool canControl_ = true, canBeDriven_ = true;
  float damage_ = 0;
};

// The preset's settings with the origin moved from the body to the ground under it.
VehicleSettings groundOrigin(VehicleSettings s);

}  // namespace cc
