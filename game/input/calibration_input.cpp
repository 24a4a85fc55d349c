/*
 * Reads the accelerometer in update() and turns the reading by calibrationMatrix, then derives
 * axisValue from one component of the result. start() calibrates once, and
 * calibrateAccelerometer() can be called again by name to take a new neutral pose.
 */
#include "game/input/calibration_input.hpp"

#include <array>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/from_to_rotation.hpp"
#include "engine/core/registry.hpp"
#include "engine/input/input_service.hpp"

namespace cc {

std::span<const std::string_view> enumNames(calibrationInput::AxisOptions) {
  static constexpr std::array<std::string_view, 2> names = {"ForwardAxis", "SidewaysAxis"};
  return names;
}

// Zeroes the elements explicitly; with such a matrix a transformed direction comes out as zero, so
// no tilt shows before calibration.
Mat4 calibrationInput::zeroMatrix() {
  Mat4 m;
  for (float& v : m.m) v = 0;
  return m;
}

Vec3 calibrationInput::reading() const {
  const InputService* input = engine().service<InputService>();
  // A missing input service reads as zero, which update() treats as no reading.
  return input ? input->input().acceleration() : Vec3{};
}

void calibrationInput::start() { calibrateAccelerometer(); }

void calibrationInput::calibrateAccelerometer() {
  wantedDeadZone = reading();
  // The rotation that takes the flat pose's reading, (0, 0, -1), to the current one. Its inverse
  // is stored, so the calibrated pose itself maps back to straight down z, with x and y at 0. No
  // translation and unit scale keep it a pure rotation.
  const Quat q = fromToRotation({0, 0, -1}, wantedDeadZone);
  calibrationMatrix = Mat4::trs(Vec3{}, q, Vec3::one()).inverse();
}

Vec3 calibrationInput::getAccelerometer(Vec3 accelerator) const { return calibrationMatrix.transformDirection(accelerator); }

void calibrationInput::update() {
  const Vec3 now = reading();
  _InputDir = getAccelerometer(now);
  // A zero reading keeps the last axisValue, though _InputDir has already been updated.
  if (now == Vec3{}) return;
  switch (tiltAroundAxis) {
    // Forward tilt is amplified and sideways tilt is negated: an x of 0.1 gives 0.5, a y of 0.1
    // gives -0.1. Neither result is clamped.
    case AxisOptions::ForwardAxis: axisValue = 5 * _InputDir.x; break;
    case AxisOptions::SidewaysAxis: axisValue = -_InputDir.y; break;
  }
}

void calibrationInput::registerType(Registry& reg) {
  reg.add<calibrationInput>("calibrationInput")
      .field("tiltAroundAxis", &calibrationInput::tiltAroundAxis)
      .readOnly("calibrationMatrix", [](const calibrationInput& c) { return std::vector<float>(std::begin(c.calibrationMatrix.m), std::end(c.calibrationMatrix.m)); })
      .readOnly("wantedDeadZone", [](const calibrationInput& c) { return c.wantedDeadZone; })
      .readOnly("_InputDir", [](const calibrationInput& c) { return c._InputDir; })
      .readOnly("axisValue", [](const calibrationInput& c) { return c.axisValue; })
      .method("calibrateAccelerometer", &calibrationInput::calibrateAccelerometer);
}

}  // namespace cc
