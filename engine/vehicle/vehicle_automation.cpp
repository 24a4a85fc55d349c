/*
 * Turns a JSON drive request into input for the player's vehicle. The four controls are read and
 * checked first and the vehicle is looked up afterwards, so a bad value throws before anything has
 * changed.
 */
#include "engine/vehicle/vehicle_automation.hpp"

#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "engine/vehicle/vehicle_service.hpp"

namespace cc {

Json driveCommand(Engine& engine, const Json& req) {
  auto value = [&](const char* key, double lo) -> float {
    if (!req.contains(key)) return 0.0f;
    double v = Automation::needNumber(req, key);
    // Refused, not clamped: a throttle of 1.2 throws, and so does a brake of -0.1, because its
    // lower bound is 0.
    if (v < lo || v > 1) throw AutomationError(std::string("field \"") + key + "\" must be from " + (lo < 0 ? "-1" : "0") + " to 1");
    return float(v);
  };
  const float throttle = value("throttle", -1), steer = value("steer", -1), brake = value("brake", 0);
  bool handbrake = false;
  if (req.contains("handbrake")) {
    if (!req["handbrake"].is_boolean()) throw AutomationError("field \"handbrake\" must be a bool");
    handbrake = req["handbrake"].get<bool>();
  }
  auto* vs = engine.service<VehicleService>();
  VehicleController* v = vs ? vs->player() : nullptr;
  if (!v) throw AutomationError("no player vehicle (a VehicleController tagged \"Player\" or flagged isPlayer)");
  v->setDriverInput(throttle, steer, brake);
  // Stored after the call above, so the handbrake goes out with the controller's next fixedUpdate.
  v->input.handbrake = handbrake;
  return {{"path", v->object().path()}, {"speedKmh", v->speedKmh()}};
}

}  // namespace cc
