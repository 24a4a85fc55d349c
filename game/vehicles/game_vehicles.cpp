/*
 * Builds the settings of each vehicle in a function of its own and registers the results by name.
 * Each function starts from the engine's default settings and overrides what differs, except that
 * the police car starts from the traffic car.
 */
#include "game/vehicles/game_vehicles.hpp"

#include "engine/vehicle/vehicle_presets.hpp"

namespace cc {

namespace vehicles {

VehicleSettings car() {
  VehicleSettings s;
  s.mass = 1300;
  s.chassis = {{{0, 0.35f, 0}, {1.8f, 0.9f, 4.3f}}};
  s.centerOfMass = {0, -0.1f, 0.1f};
  s.axles = {{1.35f, 0.78f, true, false, false, false}, {-1.3f, 0.78f, false, true, true, false}};
  s.connectionHeight = 0.0f;
  s.wheelRadius = 0.33f;
  s.torqueCurve = {{800, 110}, {2500, 150}, {4000, 165}, {5500, 150}, {6500, 120}};
  s.gearRatios = {3.3f, 2.0f, 1.4f, 1.05f, 0.85f, 0.7f};
  s.finalDrive = 3.7f;
  s.topSpeedKmh = 140;
  s.brakeForce = 11000;
  s.aeroDrag = 0.42f;
  return s;
}

// Whatever is not overridden here follows the car: a change to its chassis, axles, wheel radius or
// final drive changes the police too.
VehicleSettings police() {
  VehicleSettings s = car();
  s.mass = 1500;
  s.torqueCurve = {{800, 180}, {2500, 260}, {4000, 290}, {5500, 270}, {6500, 220}};
  s.gearRatios = {3.2f, 2.1f, 1.5f, 1.15f, 0.92f, 0.76f};
  s.topSpeedKmh = 160;
  s.brakeForce = 14000;
  s.frictionSlip = 1.6f;
  s.maxLateralAccel = 7.5f;
  s.damageImpulseThreshold = 10.0f;  // a ramming car is built for it
  return s;
}

VehicleSettings truck() {
  VehicleSettings s;
  s.mass = 7000;
  // Cab in front, a low frame behind it that carries the coupling.
  s.chassis = {{{0, 1.2f, 1.7f}, {2.5f, 2.6f, 2.6f}}, {{0, 0.2f, -1.3f}, {2.3f, 0.6f, 3.4f}}};
  s.centerOfMass = {0, -0.1f, 0.6f};
  s.axles = {{2.3f, 1.05f, true, false, false, false},
             {-1.4f, 1.05f, false, true, true, false},
             {-2.7f, 1.05f, false, true, true, false}};
  s.connectionHeight = -0.1f;
  s.wheelRadius = 0.52f;
  s.wheelWidth = 0.4f;
  s.suspensionRest = 0.35f;
  s.suspensionStiffness = 28;
  s.frictionSlip = 1.3f;
  s.rollInfluence = 0.08f;
  s.antiRoll = 0.8f;
  s.torqueCurve = {{600, 900}, {1000, 1200}, {1500, 1250}, {2000, 1100}, {2500, 850}};
  s.gearRatios = {4.0f, 2.7f, 1.9f, 1.4f, 1.1f, 0.85f};
  s.finalDrive = 3.2f;
  s.idleRpm = 600;
  s.maxRpm = 2500;
  // An upshift must land above the downshift speed, or the gearbox would hunt between two gears.
  // At 2200 rpm the step from 4.0 to 2.7 drops the engine to 1485 rpm, the lowest landing of these
  // ratios and well above 1100.
  s.shiftUpRpm = 2200;
  s.shiftDownRpm = 1100;
  s.shiftTime = 0.3f;
  s.topSpeedKmh = 100;
  s.reverseTopSpeedKmh = 15;
  s.brakeForce = 42000;
  s.handbrakeForce = 30000;
  s.aeroDrag = 3.5f;
  s.rollingResistance = 0.008f;
  s.maxSteerDeg = 32;
  s.highSpeedSteerDeg = 6;
  s.steerRateDeg = 400;
  s.yawAssist = 30;
  s.yawAssistAccelDeg = 600;
  s.engineBraking = 0.2f;
  s.maxLateralAccel = 4.0f;
  s.damageImpulseThreshold = 4.0f;
  // The autopilot reads this hitch point when it backs onto the trailer's kingpin, so moving it
  // also moves where the truck is steered.
  s.hasHitch = true;
  s.hitchPoint = {0, 0.6f, -1.6f};
  return s;
}

VehicleSettings trailer() {
  VehicleSettings s;
  s.mass = 4000;
  // The box is centred at 2.2 and 2.6 high, so its floor lies at 0.9, while the top of the truck's
  // low frame lies at 0.5 in its own space. Lowering the floor or raising the frame uses up that
  // gap.
  s.chassis = {{{0, 2.2f, 0}, {2.5f, 2.6f, 9.0f}}};  // floor clears the tractor's frame
  s.centerOfMass = {0, 0.4f, -0.5f};
  s.axles = {{3.2f, 0.9f, false, false, true, true},
             {-2.6f, 1.05f, false, false, false, false},
             {-3.9f, 1.05f, false, false, false, false}};
  s.connectionHeight = 0.2f;
  s.wheelRadius = 0.52f;
  s.wheelWidth = 0.4f;
  s.suspensionRest = 0.4f;
  s.suspensionStiffness = 28;
  s.rollInfluence = 0.08f;
  s.antiRoll = 0.8f;
  // The trailer brings its own brakes for its 4000 of mass; if it gets heavier without more brake
  // force, the coupled truck needs longer to stop.
  s.brakeForce = 30000;
  s.handbrakeForce = 30000;
  s.aeroDrag = 1.0f;
  s.rollingResistance = 0.008f;
  s.maxSteerDeg = 0;
  s.kingpin = {0, 0.85f, 3.9f};  // level with the tractor's hitch when both stand
  return s;
}

}  // namespace vehicles

void registerGameVehicles(VehiclePresets& presets) {
  // The first vehicle and the first trailer are the defaults of scene data that names none.
  presets.add("truck", vehicles::truck());
  presets.add("car", vehicles::car());
  presets.add("police", vehicles::police());
  presets.add("trailer", vehicles::trailer());
}

}  // namespace cc
