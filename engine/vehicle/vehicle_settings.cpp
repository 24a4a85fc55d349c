/*
 * Checks a vehicle's settings and derives its wheelbase and standing height from them. Validation
 * stops at the first problem and returns its reason.
 */
#include "engine/vehicle/vehicle_settings.hpp"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {
bool pos(float v) { return std::isfinite(v) && v > 0; }
bool nonNeg(float v) { return std::isfinite(v) && v >= 0; }
}  // namespace

std::string VehicleSettings::validate() const {
  if (!pos(mass)) return "vehicle mass must be positive";
  if (chassis.empty()) return "vehicle needs at least one chassis box";
  for (const BoxPart& b : chassis)
    if (!pos(b.size.x) || !pos(b.size.y) || !pos(b.size.z)) return "chassis box size must be positive";
  if (axles.empty()) return "vehicle needs at least one axle";
  for (const AxleSettings& a : axles)
    if (!pos(a.halfTrack) || !std::isfinite(a.z)) return "axle track must be positive";
  if (!pos(wheelRadius) || !pos(wheelWidth)) return "wheel radius and width must be positive";
  if (!pos(suspensionRest) || !pos(suspensionTravel) || !pos(suspensionStiffness))
    return "suspension length, travel and stiffness must be positive";
  if (!nonNeg(compressionDamping) || !nonNeg(relaxationDamping) || !pos(frictionSlip))
    return "suspension damping and tyre grip must not be negative";
  // Engine values are checked only when there is a curve, so a trailer passes without gear ratios.
  if (!torqueCurve.empty()) {
    if (gearRatios.empty()) return "an engine needs gear ratios";
    for (float g : gearRatios)
      if (!pos(g)) return "gear ratios must be positive";
    // Written as a negated comparison so that NaN fails as well. Equal neighbours are refused too:
    // 1000 followed by 1000 is an error.
    for (std::size_t i = 1; i < torqueCurve.size(); ++i)
      if (!(torqueCurve[i].x > torqueCurve[i - 1].x)) return "torque curve rpm must increase";
    if (!pos(finalDrive) || !pos(maxRpm) || !pos(topSpeedKmh)) return "final drive, rpm limit and top speed must be positive";
  }
  if (!nonNeg(brakeForce) || !nonNeg(handbrakeForce) || !nonNeg(aeroDrag)) return "brake and drag forces must not be negative";
  if (!nonNeg(maxSteerDeg) || maxSteerDeg > 80) return "steering angle must be 0 to 80 degrees";
  if (!nonNeg(engineBraking) || !nonNeg(yawAssist) || !nonNeg(yawAssistAccelDeg))
    return "engine braking and yaw assist must not be negative";
  return {};
}

// Distance from the rearmost to the foremost axle, whatever their order in the list, and never
// below 1. Axles at -1.3 and 1.4 give 2.7; a single axle gives 1.
float VehicleSettings::wheelBase() const {
  if (axles.empty()) return 1;
  auto [lo, hi] = std::minmax_element(axles.begin(), axles.end(),
                                      [](const AxleSettings& a, const AxleSettings& b) { return a.z < b.z; });
  return std::max(1.0f, hi->z - lo->z);
}

float VehicleSettings::rideHeight() const {
  // How far the springs sink under the vehicle's weight, shared by two wheels per axle. Mass
  // cancels out because stiffness is counted per unit of it. Two axles at stiffness 30 give 9.81 /
  // 120, about 0.08, so with the default wheel and suspension the origin stands near 0.55. The
  // floor of one axle avoids dividing by zero.
  float sag = 9.81f / (2.0f * float(std::max<std::size_t>(1, axles.size())) * suspensionStiffness);
  return wheelRadius + suspensionRest - connectionHeight - sag;
}

}  // namespace cc
