// The tilt value relative to the pose at calibration: about 0 in that pose, about 5 sin a when
// tilted sideways by a, unchanged on a frame without a reading, and a new neutral pose on demand.
#include "game/input/calibration_input.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_service.hpp"
#include "engine/modules.hpp"
#include "game/game_types.hpp"

namespace cc {
namespace {

struct CalibrationTest : ::testing::Test {
  std::unique_ptr<Engine> engine = createEngine();
  calibrationInput* tilt = nullptr;

  CalibrationTest() {
    installGame(*engine);
    tilt = &engine->scene().createObject("Tilt").addComponent<calibrationInput>();
  }
  ~CalibrationTest() override { resetGameStatics(); }

  // Holds the device so that gravity reads g, for one frame.
  void hold(Vec3 g) {
    engine->service<InputService>()->input().injectTilt(g);
    engine->frame(1.0f / 60.0f);
  }
};

Vec3 deg(float pitch) { return {0, -std::sin(pitch * kDeg2Rad), -std::cos(pitch * kDeg2Rad)}; }

TEST_F(CalibrationTest, TheCalibrationPoseReadsAsLyingFlat) {
  // Flat, upright, held at 40 degrees, screen down (the opposite of flat), and a reading of 1.2 g.
  const Vec3 poses[] = {{0, 0, -1}, {0, -1, 0}, deg(40), {0, 0, 1}, {0.3f, -0.5f, -0.81f}, Vec3{0, -0.6f, -0.8f} * 1.2f};
  for (Vec3 pose : poses) {
    SCOPED_TRACE(::testing::Message() << "pose " << pose.x << ", " << pose.y << ", " << pose.z);
    hold(pose);
    tilt->calibrateAccelerometer();
    EXPECT_EQ(tilt->wantedDeadZone, pose);
    hold(pose);
    const float g = pose.length();
    EXPECT_NEAR(tilt->_InputDir.x, 0, 1e-4f);
    EXPECT_NEAR(tilt->_InputDir.y, 0, 1e-4f);
    EXPECT_NEAR(tilt->_InputDir.z, -g, 1e-4f);
    EXPECT_NEAR(tilt->axisValue, 0, 5e-4f);
  }
}

struct SideTilt {
  Vec3 pose;   // calibration pose
  Vec3 tilted; // the same pose tilted sideways by the angle
  float degrees;
};

TEST_F(CalibrationTest, ASidewaysTiltReadsFiveTimesItsSine) {
  auto upright = [](float a) { return Vec3{std::sin(a * kDeg2Rad), -std::cos(a * kDeg2Rad), 0}; };
  auto flat = [](float a) { return Vec3{std::sin(a * kDeg2Rad), 0, -std::cos(a * kDeg2Rad)}; };
  const SideTilt cases[] = {{upright(0), upright(5), 5},    {upright(0), upright(-10), -10},
                            {upright(0), upright(20), 20},  {flat(0), flat(8), 8},
                            {flat(0), flat(-30), -30}};
  for (const SideTilt& c : cases) {
    SCOPED_TRACE(c.degrees);
    hold(c.pose);
    tilt->calibrateAccelerometer();
    hold(c.tilted);
    EXPECT_NEAR(tilt->axisValue, 5 * std::sin(c.degrees * kDeg2Rad), 1e-3f);
  }
}

TEST_F(CalibrationTest, StartCalibratesAndANewCalibrationTakesOverFromTheNextFrame) {
  hold(deg(40));  // the first frame: the behaviour starts in this pose
  EXPECT_EQ(tilt->wantedDeadZone, deg(40));
  EXPECT_NEAR(tilt->axisValue, 0, 1e-4f);

  // Held upright now: the old calibration reads a tilt that is no sideways one.
  hold({0, -1, 0});
  EXPECT_NEAR(tilt->_InputDir.y, -std::sin(50 * kDeg2Rad), 1e-4f);
  tilt->calibrateAccelerometer();
  hold({0, -1, 0});
  EXPECT_NEAR(tilt->_InputDir.z, -1, 1e-4f);

  // A frame without a reading keeps the last value.
  hold({std::sin(0.2f), -std::cos(0.2f), 0});
  const float last = tilt->axisValue;
  ASSERT_NEAR(last, 5 * std::sin(0.2f), 1e-3f);
  hold({0, 0, 0});
  EXPECT_EQ(tilt->axisValue, last);
  EXPECT_EQ(tilt->_InputDir, Vec3{});
}

TEST_F(CalibrationTest, SidewaysAxisReadsTheForwardTiltNegated) {
  tilt->tiltAroundAxis = calibrationInput::AxisOptions::SidewaysAxis;
  hold({0, 0, -1});
  tilt->calibrateAccelerometer();
  hold({0.2f, std::sin(0.3f), -std::cos(0.3f)});
  EXPECT_NEAR(tilt->axisValue, -std::sin(0.3f), 1e-4f);
}

}  // namespace
}  // namespace cc
