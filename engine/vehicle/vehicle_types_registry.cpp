/*
 * Binds the vehicle layer's components to names in the registry: writable fields, properties with
 * a getter and setter, read-only values, methods and validators. A plain field is written straight
 * into the component, while a property goes through code that can pass the change on. Validators
 * return a reason, or an empty string when the component is usable.
 */
#include "engine/vehicle/vehicle_types_registry.hpp"

#include "engine/core/registry.hpp"
#include "engine/vehicle/ai_driver.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/traffic_manager.hpp"
#include "engine/vehicle/traffic_spawner.hpp"
#include "engine/vehicle/trailer_hitch.hpp"
#include "engine/vehicle/vehicle_controller.hpp"

namespace cc {

void registerVehicleTypes(Registry& reg) {
  // VehicleController stands for the whole set, so a second call adds nothing. Keep it registered
  // here, or this test no longer guards the other types.
  if (reg.find("VehicleController")) return;
  using VC = VehicleController;
  // Writing a tunable such as mass does not alter a vehicle already built; rebuild() applies it.
  // autoRight is the exception, copied on each fixed step. Setting throttle, steer or brake
  // resends the other two unchanged through setDriverInput, which clamps them and reaches the
  // vehicle at once. Setting input replaces the whole record as given, handbrake included, and
  // waits for the next fixed step.
  reg.add<VC>("VehicleController")
      .field("preset", &VC::preset)
      .field("mass", &VC::mass)
      .field("topSpeedKmh", &VC::topSpeedKmh)
      .field("brakeForce", &VC::brakeForce)
      .field("maxSteerDeg", &VC::maxSteerDeg)
      .field("enginePower", &VC::enginePower)
      .field("isPlayer", &VC::isPlayer)
      .field("autoRight", &VC::autoRight)
      .property("canControl", &VC::canControl, &VC::setCanControl, true)
      .property("canBeDriven", &VC::canBeDriven, &VC::setCanBeDriven, true)
      .readOnly("speedKmh", &VC::speedKmh)
      .readOnly("forwardSpeedKmh", &VC::forwardSpeedKmh)
      .readOnly("gear", &VC::gear)
      .readOnly("damage", &VC::damage)
      .property("input", [](const VC& c) { return c.input; }, [](VC& c, const DriverInput& i) { c.input = i; })
      .property("throttle", [](const VC& c) { return c.input.throttle; },
                [](VC& c, float v) { c.setDriverInput(v, c.input.steer, c.input.brake); })
      .property("steer", [](const VC& c) { return c.input.steer; },
                [](VC& c, float v) { c.setDriverInput(c.input.throttle, v, c.input.brake); })
      .property("brake", [](const VC& c) { return c.input.brake; },
                [](VC& c, float v) { c.setDriverInput(c.input.throttle, c.input.steer, v); })
      .method("repair", &VC::repair)
      .method("requestRepair", &VC::requestRepair)
      .method("stopVehicle", &VC::stopVehicle)
      .method("rightYourself", &VC::rightYourself)
      .method("rebuild", &VC::rebuild)
      .method("setCanControl", &VC::setCanControl)
      .method("setCanBeDriven", &VC::setCanBeDriven)
      .validate([](const VC& c) { return c.check(); });

  // The coupling state can be read but not set; uncouple is the one action offered on it. The name
  // tractor is served by tractorObject.
  reg.add<TrailerHitch>("TrailerHitch")
      .field("preset", &TrailerHitch::preset)
      .field("reach", &TrailerHitch::reach)
      .field("mass", &TrailerHitch::mass)
      .readOnly("coupled", &TrailerHitch::coupled)
      .readOnly("tractor", &TrailerHitch::tractorObject)
      .method("uncouple", &TrailerHitch::uncouple)
      .validate([](const TrailerHitch& t) { return t.check(); });

  // Route and chase settings are writable, while progress along them is read-only. The validator
  // looks at the two speeds alone.
  reg.add<AiDriver>("AiDriver")
      .field("path", &AiDriver::path)
      .field("waypoints", &AiDriver::waypoints)
      .field("loop", &AiDriver::loop)
      .field("targetSpeed", &AiDriver::targetSpeed)
      .field("chaseTarget", &AiDriver::chaseTarget)
      .field("chaseSpeed", &AiDriver::chaseSpeed)
      .field("watchAhead", &AiDriver::watchAhead)
      .readOnly("chasing", &AiDriver::chasing)
      .readOnly("pathFinished", &AiDriver::pathFinished)
      .readOnly("distanceToTarget", &AiDriver::distanceToTarget)
      .validate([](const AiDriver& a) -> std::string {
        // The isfinite test is needed because NaN < 0 is false and would pass the second half.
        // Zero is accepted.
        if (!std::isfinite(a.targetSpeed) || a.targetSpeed < 0) return "targetSpeed must be zero or more";
        if (!std::isfinite(a.chaseSpeed) || a.chaseSpeed < 0) return "chaseSpeed must be zero or more";
        // Empty means valid. The lambda spells out its return type because a string literal and
        // empty braces give the compiler no common type to deduce.
        return {};
      });

  using CC = ChaseCamera;
  // The view is switched through methods, and the numbers that shape it are plain fields.
  // setTopView is cast to its form without parameters, which tells the compiler which function to
  // bind.
  reg.add<CC>("ChaseCamera")
      .field("target", &CC::target)
      .field("mode", &CC::mode)
      .field("distance", &CC::distance)
      .field("height", &CC::height)
      .field("lookHeight", &CC::lookHeight)
      .field("farDistance", &CC::farDistance)
      .field("farHeight", &CC::farHeight)
      .field("farLookHeight", &CC::farLookHeight)
      .field("farView", &CC::farView)
      .field("avoidWalls", &CC::avoidWalls)
      .field("damping", &CC::damping)
      .field("rotationDamping", &CC::rotationDamping)
      .field("topDistance", &CC::topDistance)
      .field("topAngles", &CC::topAngles)
      .field("orbitRadius", &CC::orbitRadius)
      .field("orbitHeight", &CC::orbitHeight)
      .field("orbitSpeedDeg", &CC::orbitSpeedDeg)
      .method("setThirdPerson", &CC::setThirdPerson)
      .method("setTopView", static_cast<void (CC::*)()>(&CC::setTopView))
      .method("setCinematic", &CC::setCinematic)
      .method("toggleView", &CC::toggleView)
      .method("snap", &CC::snap);

  using TM = TrafficManager;
  // The limits and distances are writable, but the car count and the spawner state are only
  // reported. Validation is left to the manager's own check().
  reg.add<TM>("TrafficManager")
      .field("models", &TM::models)
      .field("carTemplates", &TM::carTemplates)
      .field("player", &TM::player)
      .field("maxVehicles", &TM::maxVehicles)
      .field("spawnRadius", &TM::spawnRadius)
      .field("minSpawnDistance", &TM::minSpawnDistance)
      .field("despawnRadius", &TM::despawnRadius)
      .field("spawnInterval", &TM::spawnInterval)
      .field("minSpacing", &TM::minSpacing)
      .field("laneSpeedKmh", &TM::laneSpeedKmh)
      .field("loopLanes", &TM::loopLanes)
      .field("carLayer", &TM::carLayer)
      .field("seed", &TM::seed)
      .readOnly("carCount", &TM::carCount)
      .readOnly("spawnerActive", &TM::spawnerActive)
      .validate([](const TM& t) { return t.check(); });

  reg.add<TrafficSpawner>("TrafficSpawner").field("manager", &TrafficSpawner::manager);
}

}  // namespace cc
