/*
 * Checks where the chase camera stands and looks in its third-person, top, cinematic and far
 * views, and how it moves between them. The tests step the rig at 60 updates a second and read
 * pose() afterwards. One update after a change shows whether the camera eases or jumps; settle()
 * runs long enough for the easing to die out, so the final place can be compared with the rig's
 * own settings. With no rotation the target faces +z, so the camera behind it has a negative z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/vehicle/chase_camera_rig.hpp"

namespace cc {
namespace {

// Holds the target still while the rig catches up. The default of 5 seconds is about 300 updates.
void settle(ChaseCameraRig& rig, Vec3 at, Quat rot, float seconds = 5) {
  for (float t = 0; t < seconds; t += 1.0f / 60) rig.update(1.0f / 60, at, rot);
}

TEST(VehicleChaseCamera, ThirdPersonSitsBehindAndAboveLookingAtTheTarget) {
  ChaseCameraRig rig;
  Vec3 target{10, 0, 5};
  // A yaw of 90 turns forward to +x, so behind the target means a smaller x and an unchanged z.
  Quat facingRight = Quat::euler(0, 90, 0);
  settle(rig, target, facingRight);
  Vec3 p = rig.pose().position;
  EXPECT_NEAR(p.x, target.x - rig.distance, 0.05f);
  EXPECT_NEAR(p.z, target.z, 0.05f);
  EXPECT_NEAR(p.y, rig.height, 0.05f);
  Vec3 look = rig.pose().rotation * Vec3::forward();
  // The camera aims at a point lookHeight above the target, not at its origin. A dot product above
  // 0.999 allows an error of about 2.5 degrees.
  Vec3 want = (target + Vec3{0, rig.lookHeight, 0} - p).normalized();
  EXPECT_GT(dot(look, want), 0.999f);
}

TEST(VehicleChaseCamera, TopViewUsesItsDistanceAndAngles) {
  ChaseCameraRig rig;
  EXPECT_EQ(rig.topDistance, 100.0f);
  EXPECT_EQ(rig.topAngles, (Vec3{25, 180, 0}));
  Vec3 target{0, 0, 0};
  settle(rig, target, {});
  rig.setTopView(100, {25, 180, 0});
  rig.update(1.0f / 60, target, {});
  // The final place is 100 away from the target, so being nearer than 60 after one update shows
  // that the move has only begun.
  EXPECT_LT(distance(rig.pose().position, target), 60) << "eases over rather than jumping";
  settle(rig, target, {});
  // The camera stands 100 back along its own line of sight. Pitched down by 25 degrees it is 100 *
  // sin(25) = 42 up, hence the check for more than 40.
  Vec3 expected = target - Quat::euler(25, 180, 0) * Vec3::forward() * 100;
  EXPECT_LT(distance(rig.pose().position, expected), 0.1f);
  EXPECT_GT(rig.pose().position.y, 40) << "looking down from high up";
  EXPECT_GT(dot(rig.pose().rotation * Vec3::forward(), Quat::euler(25, 180, 0) * Vec3::forward()), 0.999f);
}

TEST(VehicleChaseCamera, CinematicOrbitsAndModesSwitchAnyTime) {
  ChaseCameraRig rig;
  settle(rig, {}, {});
  rig.setCinematic();
  settle(rig, {}, {}, 3);
  Vec3 a = rig.pose().position;
  settle(rig, {}, {}, 2);
  Vec3 b = rig.pose().position;
  EXPECT_GT(distance(a, b), 2) << "keeps moving round";
  EXPECT_NEAR(std::hypot(b.x, b.z), rig.orbitRadius, 1.0f);
  rig.setThirdPerson();
  // Drops the easing, so a single update is enough to land within a millimetre-sized tolerance.
  rig.snap();
  rig.update(1.0f / 60, {}, {});
  EXPECT_NEAR(rig.pose().position.z, -rig.distance, 1e-3f);
}

// Heading in degrees, 0 along +z and 90 along +x. The result jumps from 180 to -180, so a check
// near a half turn has to use the absolute value.
float headingOf(Quat q) {
  Vec3 f = q * Vec3::forward();
  return std::atan2(f.x, f.z) * kRad2Deg;
}

TEST(VehicleChaseCamera, TurnsAfterTheHeadingQuicklyWithoutSwingingPast) {
  ChaseCameraRig rig;
  Vec3 target{0, 0, 0};
  settle(rig, target, {});
  // The target turns 30 degrees at once: the picture follows within a third of a second and
  // never turns further than the target did.
  const Quat turned = Quat::euler(0, 30, 0);
  // t90 is the time at which 27 of the 30 degrees are covered. It stays -1 if that is not reached,
  // which fails the lower bound below.
  float t90 = -1, most = 0;
  for (int i = 1; i <= 120; ++i) {
    rig.update(1.0f / 60, target, turned);
    const float h = headingOf(rig.pose().rotation);
    most = std::max(most, h);
    if (t90 < 0 && h >= 27) t90 = float(i) / 60;
  }
  EXPECT_GT(t90, 0.05f) << "eases round rather than cutting";
  EXPECT_LT(t90, 0.3f);
  EXPECT_LT(most, 30.2f);
  // Backing up fast turns the view round to the motion, but gently.
  float halfway = -1;
  // The motion is handed to the rig as its own argument; the target's position stays where it is.
  const Vec3 back{0, 0, -5};
  for (int i = 1; i <= 240; ++i) {
    rig.update(1.0f / 60, target, turned, back);
    // Measured from the old heading of 30. The view has 150 degrees to turn to reach 180, so 75 is
    // half way.
    const float h = std::fabs(headingOf(rig.pose().rotation) - 30);
    if (halfway < 0 && h >= 75) halfway = float(i) / 60;
  }
  EXPECT_GT(halfway, 0.2f);
  EXPECT_NEAR(std::fabs(headingOf(rig.pose().rotation)), 180, 2) << "looking along the motion";
  // Riding along at speed, the camera keeps its place behind rather than trailing further.
  for (int i = 0; i < 120; ++i) rig.update(1.0f / 60, target + Vec3{0, 0, 0.3f * float(i)}, {});
  // The loop's last target is at 0.3 * 119 = 35.7. Moving 0.3 an update is 18 a second, so a
  // camera that trailed behind would miss this tolerance.
  EXPECT_NEAR(rig.pose().position.z, 0.3f * 119 - rig.distance, 0.05f);
}

TEST(VehicleChaseCamera, FarViewIsHigherAndFartherAndEasesOverBothWays) {
  ChaseCameraRig rig;
  settle(rig, {}, {});
  const Vec3 nearPose = rig.pose().position;
  rig.farView = true;
  rig.update(1.0f / 60, {}, {});
  EXPECT_LT(distance(rig.pose().position, nearPose), 1.5f) << "no jump";
  settle(rig, {}, {});
  EXPECT_NEAR(rig.pose().position.z, -rig.farDistance, 0.05f);
  EXPECT_NEAR(rig.pose().position.y, rig.farHeight, 0.05f);
  rig.farView = false;
  rig.update(1.0f / 60, {}, {});
  EXPECT_GT(-rig.pose().position.z, rig.distance + 1);
  settle(rig, {}, {});
  EXPECT_LT(distance(rig.pose().position, nearPose), 0.05f);
}

TEST(VehicleChaseCamera, AWallBehindPullsTheCameraInAtOnceAndLetsItOutSlowly) {
  ChaseCameraRig rig;
  float wallZ = -4;  // a wall across the way behind the target, at this z
  // Returns how much of the way from the target to the camera is free. Off the wall that is the
  // full length; otherwise it is the share before the wall: from z 0 to z -8 with the wall at -4,
  // half of it. The wall lies strictly between both ends there, so the divisor is above zero.
  // wallZ is captured by reference, so the test can move the wall later.
  rig.clearance = [&](Vec3 from, Vec3 to) {
    const float len = distance(from, to);
    if (to.z >= wallZ || from.z <= wallZ) return len;
    return len * (from.z - wallZ) / (from.z - to.z);
  };
  settle(rig, {}, {});
  EXPECT_GT(rig.pose().position.z, wallZ) << "in front of the wall, not in it";
  EXPECT_LT(rig.pose().position.z, wallZ + 1.0f) << "as far back as the wall allows";
  Vec3 look = rig.pose().rotation * Vec3::forward();
  Vec3 want = (Vec3{0, rig.lookHeight, 0} - rig.pose().position).normalized();
  EXPECT_GT(dot(look, want), 0.999f) << "still looking at the target";

  wallZ = -100;  // the way is clear again
  rig.update(1.0f / 60, {}, {});
  EXPECT_LT(rig.pose().position.z, -3.0f);
  EXPECT_GT(rig.pose().position.z, -5.0f) << "backs out gradually";
  settle(rig, {}, {});
  EXPECT_NEAR(rig.pose().position.z, -rig.distance, 0.05f);

  wallZ = -2;  // a wall comes between at once: no frame inside it
  rig.update(1.0f / 60, {}, {});
  EXPECT_GT(rig.pose().position.z, wallZ);
}

}  // namespace
}  // namespace cc
