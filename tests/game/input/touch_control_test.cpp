// Spinning a showcase object by drag: it follows the finger, coasts after release, and its
// automatic spin comes back 4 s after the last release, never while a new press holds it.
#include "game/input/touch_control.hpp"

#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/tween/auto_rotate.hpp"
#include "tests/game/input/pointer_fixture.hpp"

namespace cc::test {
namespace {

class TouchControlTest : public PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    spin = &target->addComponent<AutoRotate>();
    spin->degreesPerSecond = {0, 30, 0};
    touch = &target->addComponent<TouchControl>();
    frames(1);
  }
  float yaw() const {
    const Vec3 f = target->transform().forward();
    return std::atan2(f.x, f.z) * kRad2Deg;
  }
  void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }

  AutoRotate* spin = nullptr;
  TouchControl* touch = nullptr;
};

TEST_F(TouchControlTest, FollowsTheDragCoastsAfterReleaseAndSpinsAgainFourSecondsLater) {
  press(centre());
  EXPECT_FALSE(spin->enabled()) << "a press takes the object from its automatic spin";
  const float before = yaw();
  // 10 px a frame to the right is 1 unit of "Camera X": the near side follows, 1 degree a frame.
  move({10, 0}, 30);
  EXPECT_TRUE(touch->isDragging);
  EXPECT_NEAR(yaw() - before, -30, 0.5f);
  // The smoothed speed creeps towards the drag speed at a tenth per second.
  EXPECT_NEAR(touch->avgSpeed.x, -(1 - std::pow(1 - 0.1f / 60, 30.0f)), 1e-3f);

  release();
  EXPECT_FALSE(touch->isDragging);
  const float letGo = yaw();
  seconds(1);
  const float coasted = letGo - yaw();
  EXPECT_GT(coasted, 1.0f) << "it keeps turning the same way after release";
  EXPECT_LT(coasted, 3.0f);
  seconds(2.8f);
  EXPECT_FALSE(spin->enabled());
  seconds(0.3f);
  EXPECT_TRUE(spin->enabled()) << "the automatic spin is back 4 s after the release";
}

struct RepressCase {
  float after;  // seconds from the first release to the second press
  float hold;   // how long the second press is held
};

TEST_F(TouchControlTest, ANewPressCancelsThePendingReEnable) {
  const RepressCase cases[] = {{1, 0.5f}, {3.9f, 0.2f}, {1, 5}};
  for (const RepressCase& c : cases) {
    SCOPED_TRACE("second press " + std::to_string(c.after) + " s after the release, held " + std::to_string(c.hold) + " s");
    press(centre());
    move({6, 0}, 5);
    release();
    seconds(c.after);
    press(centre());
    seconds(c.hold);
    EXPECT_FALSE(spin->enabled()) << "still held or just let go: no spin yet";
    release();
    seconds(3.9f);
    EXPECT_FALSE(spin->enabled()) << "the first release's re-enable was cancelled";
    seconds(0.15f);
    EXPECT_TRUE(spin->enabled());
  }
}

TEST_F(TouchControlTest, APressOffTheObjectLeavesItSpinning) {
  press({5, 5});
  move({10, 0}, 10);
  release();
  EXPECT_TRUE(spin->enabled());
  EXPECT_FALSE(touch->isDragging);
  EXPECT_FLOAT_EQ(touch->theSpeed.x, 0);
}

}  // namespace
}  // namespace cc::test
