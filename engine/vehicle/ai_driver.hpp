#pragma once
// Drives the VehicleController on its object: chases `chaseTarget` while it is set and active,
// else follows the path (waypoint objects, or points when there are none) at targetSpeed.
// Chases plan over the vehicle service's path source when one is set.
#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/vehicle/driving_ai.hpp"

namespace cc {

class VehicleController;

class AiDriver : public Behaviour {
 public:
  std::vector<Ref<Object>> path;  // waypoint objects, in order
  std::vector<Vec3> waypoints;    // used when `path` is empty
  bool loop = true;
  float targetSpeed = 50;  // km/h on the path
  Ref<Object> chaseTarget;
  float chaseSpeed = 0;  // km/h; 0: as fast as the vehicle goes
  bool watchAhead = false;

  DrivingAi* ai() const { return ai_.get(); }
  bool chasing() const { return ai_ && ai_->mode() == DrivingAi::Mode::chase; }
  bool pathFinished() const { return ai_ && ai_->pathFinished(); }
  float distanceToTarget() const;

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;

 private:
  std::vector<Vec3> points() const;
  VehicleController* controller_ = nullptr;
  std::unique_ptr<DrivingAi> ai_;
  const Vehicle* aiVehicle_ = nullptr;
  Object* appliedTarget_ = nullptr;
  std::vector<Vec3> appliedPath_;
  bool appliedLoop_ = false;
  float appliedChaseSpeed_ = -1;
};

}  // namespace cc
