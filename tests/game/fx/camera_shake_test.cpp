/*
 * Checks how a camera shake decays, ends and settles, frame by frame at 60 frames per second.
 * ShakeCamera starts a routine that shrinks shakeDuration by the frame time's share until it
 * reaches 0.1, then leaves the camera pitched at 9.7 degrees and restores the default values. Two
 * tests also stop the clock, since both decay and settling depend on time passing.
 */
#include "game/fx/camera_shake.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/modules.hpp"
#include "game/game_types.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc {
namespace {

struct CameraShakeTest : ::testing::Test, test::GameFixture {
  Object* cam = nullptr;
  CameraShake* shake = nullptr;

  CameraShakeTest() {
    cam = &engine->scene().createObject("ShakeCam");
    shake = &cam->addComponent<CameraShake>();
    engine->frame(1.0f / 60.0f);
  }

  // Angle in degrees between the camera's local rotation and Euler angles e.
  float offFrom(Vec3 e) const {
    // q and -q are the same rotation, so the dot product is taken without its sign. Rounding can
    // push it above 1, where acos gives NaN, hence the fmin.
    const Quat q = cam->transform().localRotation(), w = Quat::euler(e);
    const float d = std::fabs(q.x * w.x + q.y * w.y + q.z * w.z + q.w * w.w);
    return 2 * std::acos(std::fmin(1.0f, d)) * 57.2957795f;
  }
};

TEST_F(CameraShakeTest, ShakeJittersDecaysAndSettlesAtPitch97) {
  shake->shakeAmount = 3;
  shake->shakeDuration = 1;
  shake->ShakeCamera();
  EXPECT_TRUE(shake->isRunning);
  EXPECT_FLOAT_EQ(shake->startAmount, 3);
  float worst = 0;
  int n = 0;
  while (shake->isRunning && n < 1000) {
    frames(1);
    ++n;
    // Measured in the first 59 frames, well before the end, because the settled pitch of 9.7
    // degrees would pass the check without any shaking.
    if (n < 60) worst = std::fmax(worst, offFrom({0, 0, 0}));
  }
  // A duration value of 1 decays to 0.1 in about 137 frames at 60 frames per second.
  EXPECT_NEAR(n, 137, 3);
  EXPECT_GT(worst, 0.1f);
  EXPECT_LT(offFrom({9.7f, 0, 0}), 0.05f);
  EXPECT_FLOAT_EQ(shake->shakeAmount, 1);
  EXPECT_FLOAT_EQ(shake->shakeDuration, 10);
  EXPECT_FLOAT_EQ(shake->shakeAmount2, 10);
}

TEST_F(CameraShakeTest, ShortShakeSettlesAtOnceAndASecondCallStartsNoSecondRoutine) {
  shake->shakeDuration = 0.1f;
  shake->ShakeCamera();
  EXPECT_FALSE(shake->isRunning);
  EXPECT_LT(offFrom({9.7f, 0, 0}), 0.05f);

  shake->shakeDuration = 2;
  shake->ShakeCamera();
  frames(10);
  const float decayed = shake->shakeDuration;
  shake->ShakeCamera();  // only takes the decayed values as its new start
  EXPECT_FLOAT_EQ(shake->startDuration, decayed);
  // A second routine would decay the value twice here, by (59/60) squared.
  frames(1);
  // One routine decays once per frame.
  EXPECT_NEAR(shake->shakeDuration, decayed * (1 - 1.0f / 60), 1e-4f);
}

TEST_F(CameraShakeTest, StoppedTimeNeitherDecaysNorEndsTheShakeAndItResumesAfterwards) {
  shake->shakeDuration = 1;
  shake->smooth = true;
  shake->ShakeCamera();
  frames(5);
  const float held = shake->shakeDuration;
  // A frame at scale 0 has no time step, so the decay factor of 1 - 0 leaves the value unchanged.
  engine->setTimeScale(0);
  frames(300);
  EXPECT_FLOAT_EQ(shake->shakeDuration, held);
  EXPECT_TRUE(shake->isRunning);
  engine->setTimeScale(1);
  frames(300);
  EXPECT_FALSE(shake->isRunning);
  EXPECT_LT(offFrom({9.7f, 0, 0}), 0.05f);
}

TEST_F(CameraShakeTest, AShakeEndingAsTimeStopsSettlesWhenTimeRunsAgain) {
  shake->shakeDuration = 0.1f;
  engine->setTimeScale(0);
  frames(1);
  shake->ShakeCamera();  // ends at once, in a frame without time
  frames(10);
  // The settled pose is held back while time stands still and applied in the first frame that
  // runs.
  EXPECT_LT(offFrom({0, 0, 0}), 1e-3f);
  engine->setTimeScale(1);
  frames(1);
  EXPECT_LT(offFrom({9.7f, 0, 0}), 0.05f);
  EXPECT_FLOAT_EQ(shake->shakeAmount2, 10);
}

}  // namespace
}  // namespace cc
