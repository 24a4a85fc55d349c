#include <gtest/gtest.h>

#include "engine/vehicle/chase_camera_rig.hpp"

namespace cc {
namespace {

void settle(ChaseCameraRig& rig, Vec3 at, Quat rot, float seconds = 5) {
  for (float t = 0; t < seconds; t += 1.0f / 60) rig.update(1.0f / 60, at, rot);
}

TEST(VehicleChaseCamera, ThirdPersonSitsBehindAndAboveLookingAtTheTarget) {
  ChaseCameraRig rig;
  Vec3 target{10, 0, 5};
  Quat facingRight = Quat::euler(0, 90, 0);
  settle(rig, target, facingRight);
  Vec3 p = rig.pose().position;
  EXPECT_NEAR(p.x, target.x - rig.distance, 0.05f);
  EXPECT_NEAR(p.z, target.z, 0.05f);
  EXPECT_NEAR(p.y, rig.height, 0.05f);
  Vec3 look = rig.pose().rotation * Vec3::forward();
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
  EXPECT_LT(distance(rig.pose().position, target), 60) << "eases over rather than jumping";
  settle(rig, target, {});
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
  rig.snap();
  rig.update(1.0f / 60, {}, {});
  EXPECT_NEAR(rig.pose().position.z, -rig.distance, 1e-3f);
}

}  // namespace
}  // namespace cc
