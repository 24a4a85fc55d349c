// The driving scenes' camera shakes when a police car rams the truck, and comes to rest at the
// camera's pitch under the chase rig.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/contact.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/fx/camera_shake.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

// A hand-made contact is dispatched to the truck, so no real collision has to be driven. The shake
// and the sparks are checked before another frame runs, then the camera's resting angles once the
// shake has run out.
struct PoliceHitShakeTest : WorldFixture {};

TEST_F(PoliceHitShakeTest, APoliceHitShakesTheDrivingCameraUntilItSettles) {
  for (const char* scene : {"driving", "free_drive"}) {
    // The last argument picks the truck, so Truck0 is the one being driven.
    open(scene, 1, 0);
    frames(5);
    Object* cam = find("PlayerCam/ShakeCam");
    ASSERT_NE(cam, nullptr) << scene;
    ASSERT_NE(cam->getComponent<Camera>(), nullptr) << scene;
    EXPECT_EQ(cam->tag(), "MainCamera") << scene;
    auto* shake = cam->getComponent<CameraShake>();
    ASSERT_NE(shake, nullptr) << scene;
    // Still at first, so the later true can only come from the hit.
    EXPECT_FALSE(shake->isRunning) << scene;

    Object* truck = find("Vehicles/Truck0");
    Object* police = find("Police/PoliceCar1");
    ASSERT_TRUE(truck && police) << scene;
    Contact c;
    c.other = police;
    c.otherRoot = police->root();
    c.otherBody = police;
    // One up and two back along the world's axes, away from the truck's origin, so sparks left at
    // the origin would fail.
    c.point = truck->transform().position() + Vec3{0, 1, -2};
    dispatchContact(*truck, ContactEvent::CollisionEnter, c);
    EXPECT_TRUE(shake->isRunning) << scene;
    // Sparks fly from where the police car struck.
    Object* sparks = find("Vehicles/Truck0/HitSparks");
    ASSERT_NE(sparks, nullptr) << scene;
    EXPECT_TRUE(sparks->getComponent<ParticleSystem>()->isPlaying()) << scene;
    EXPECT_LT((sparks->transform().position() - c.point).length(), 1e-3f) << scene;
    frames(400);
    EXPECT_FALSE(shake->isRunning) << scene;
    const Vec3 e = cam->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 9.7f, 0.05f) << scene;
    // Yaw may read just under 360: 359.98 becomes 539.98, then 179.98, then -0.02, which passes as
    // near 0.
    EXPECT_NEAR(std::fmod(e.y + 180, 360.0f) - 180, 0, 0.05f) << scene;
  }
}

}  // namespace
}  // namespace cc::test
