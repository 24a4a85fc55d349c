#pragma once
// Everything that makes one vehicle drive unlike another: body, wheels, engine, brakes, steering.
// Named presets live in VehiclePresets (the game registers its own).
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace cc {

struct AxleSettings {
  float z = 0;  // along the vehicle from the object origin (forward is +z)
  float halfTrack = 0.8f;
  bool steer = false, drive = false, handbrake = false;
  bool support = false;  // a trailer's landing legs: raised while coupled
};

struct BoxPart {
  Vec3 center{};
  Vec3 size{1, 1, 1};
};

struct VehicleSettings {
  float mass = 1300;
  std::vector<BoxPart> chassis{{{0, 0.35f, 0}, {1.8f, 1.1f, 4.3f}}};
  Vec3 centerOfMass{0, -0.2f, 0};

  std::vector<AxleSettings> axles;
  float connectionHeight = 0;  // wheel mounts, relative to the object origin
  float wheelRadius = 0.33f, wheelWidth = 0.22f;
  float suspensionRest = 0.3f, suspensionTravel = 0.2f;
  float suspensionStiffness = 30;  // per unit of chassis mass, as Bullet counts it
  float compressionDamping = 0.4f, relaxationDamping = 0.6f;  // fractions of critical damping
  float frictionSlip = 1.4f;
  float rollInfluence = 0.12f;
  float antiRoll = 0.5f;  // roll-bar force per unit of travel difference, in chassis weights

  // Engine and gearbox; no torque curve means no engine (a trailer).
  std::vector<Vec2> torqueCurve;  // (rpm, N m)
  std::vector<float> gearRatios;
  float reverseRatio = 3.5f, finalDrive = 3.6f, efficiency = 0.85f;
  float idleRpm = 800, maxRpm = 6500, shiftUpRpm = 5800, shiftDownRpm = 2500, shiftTime = 0.2f;
  float topSpeedKmh = 140, reverseTopSpeedKmh = 25;
  float brakeForce = 14000, handbrakeForce = 9000;  // N, whole vehicle
  float aeroDrag = 0.45f;  // N per (m/s)^2
  float rollingResistance = 0.012f;  // fraction of weight
  // Drag of a closed throttle in gear, as a share of the engine's peak torque; it fades out
  // as the engine falls to idle (the clutch opens), so it never holds the vehicle still.
  float engineBraking = 0;

  float maxSteerDeg = 35, highSpeedSteerDeg = 8, steerRateDeg = 150;
  // Pulls the yaw rate toward what rolling wheels at the current steering angle give (per
  // second; 0 leaves it to the tyres alone), at most yawAssistAccelDeg per second squared, so
  // the heading answers the wheel at once and stops turning when it straightens. Tyre grip
  // still caps it, and a spin from a crash is damped only at that rate.
  float yawAssist = 0, yawAssistAccelDeg = 0;
  float maxLateralAccel = 6.5f;  // what the AI dares in corners, m/s^2

  float damageImpulseThreshold = 6.0f;  // contact impulse per kg of mass (m/s) before dents
  float fullDamageImpulse = 40.0f;      // impulse per kg beyond the threshold for full damage
  float damagedPower = 0.5f;            // engine power left at full damage
  float selfRightDelay = 3.0f;          // upside down and still this long: right itself

  bool hasHitch = false;
  Vec3 hitchPoint{};  // tractor: coupling point in the object frame
  Vec3 kingpin{};     // trailer: its coupling point

  // Empty when usable, otherwise a one-line reason.
  std::string validate() const;
  float wheelBase() const;
  // Height of the object origin above flat ground when the vehicle stands.
  float rideHeight() const;
};

}  // namespace cc
