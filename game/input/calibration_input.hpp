#pragma once
// Turns the accelerometer reading into a tilt value relative to the pose the device was held in
// at calibration: the rotation from a device lying flat to that pose is undone on every reading.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/render/mat4.hpp"

namespace cc {

class Registry;

class calibrationInput : public Behaviour {
 public:
  enum class AxisOptions : std::int32_t { ForwardAxis = 0, SidewaysAxis = 1 };

  Mat4 calibrationMatrix = zeroMatrix();  // all zero until calibrated
  Vec3 wantedDeadZone{};
  Vec3 _InputDir{};
  float axisValue = 0;
  AxisOptions tiltAroundAxis = AxisOptions::ForwardAxis;

  void start() override;
  void update() override;

  // Takes the current device pose as the neutral pose.
  void calibrateAccelerometer();

  static void registerType(Registry& reg);

 private:
  static Mat4 zeroMatrix();
  Vec3 getAccelerometer(Vec3 accelerator) const;
  Vec3 reading() const;
};

std::span<const std::string_view> enumNames(calibrationInput::AxisOptions);

}  // namespace cc
