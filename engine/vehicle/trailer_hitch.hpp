#pragma once
// A trailer on a scene object: an engineless vehicle on the object's rigid body whose kingpin
// couples to a tractor's hitch (a VehicleController whose preset has one) backed within reach.
// Game code hears of couplings through onCoupled / onUncoupled and can uncouple.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/vehicle/chassis_body.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/vehicle/trailer.hpp"

namespace cc {

class VehicleController;

class TrailerHitch : public Behaviour, public BodyUser {
 public:
  std::string preset;  // a trailer preset of the vehicle service; "" the first one
  float reach = 1.5f;  // metres between hitch and kingpin that couple
  float mass = 0;      // 0: the preset's

  std::function<void(TrailerHitch&, VehicleController&)> onCoupled;
  std::function<void(TrailerHitch&, VehicleController*)> onUncoupled;

  bool coupled() const { return trailer_ && trailer_->coupled(); }
  // The tractor pulling this trailer, if any.
  VehicleController* tractor() const;
  Ref<Object> tractorObject() const;
  void uncouple();

  VehicleSettings settings() const;  // origin on the ground
  std::string check() const;
  Trailer* trailer() const { return trailer_.get(); }

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void bodyGoing() override { teardown(); }

 private:
  void build();
  void teardown();
  std::unique_ptr<Trailer> trailer_;
  ChassisLink chassis_;
};

}  // namespace cc
