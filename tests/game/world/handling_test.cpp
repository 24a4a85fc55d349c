// The player's truck driven by the keys in the career level: a short tap turns the truck while
// it is held rather than after, lifting off slows it, the brake stops it, the camera keeps up,
// for the lightest and the heaviest garage truck. Times are game time, not the machine's.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/input/input_service.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "game/level/game_controler.hpp"
#include "game/world/handling_check.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

struct Handling : WorldFixture {};

TEST_F(Handling, KeysTurnWhileHeldLiftOffSlowsBrakesStopAndTheCameraKeepsUp) {
  for (int truck : {0, 6}) {
    const HandlingFigures f = runHandlingCheck(*engine, truck);
    ASSERT_EQ(f.error, "") << "truck " << truck;
    SCOPED_TRACE(f.truckName);
    EXPECT_NEAR(f.tapSpeedKmh, 35, 1.5f);
    EXPECT_GT(f.headingAtRestDeg, 4) << "a tap of Right turns right";
    EXPECT_GE(f.releaseShare, 0.7f) << "most of the turn is made while the key is held";
    EXPECT_LE(f.releaseShare, 1.05f) << "and the truck does not swing back after it";
    EXPECT_GE(f.liftOffDecelKmhPerS, 1.5f);
    EXPECT_LT(f.brakeDistanceM, 15);
    EXPECT_GT(f.brakeDistanceM, 4) << "a truck, not a wall";
    EXPECT_LT(f.cameraLagS, 0.3f);
  }
}

TEST_F(Handling, CAndTheHudButtonSwitchToTheFarViewAndBack) {
  open("driving", 1);
  frames(2);
  gameControler* gc = gameControler::Instance.get();
  ASSERT_TRUE(gc);
  ChaseCamera* cam = gc->playerData.playerCam.get();
  ASSERT_TRUE(cam);
  Object* truck = gc->truckObject();
  ASSERT_TRUE(truck);
  auto gap = [&] { return distance(cam->transform().position(), truck->transform().position()); };
  frames(120);
  const float nearGap = gap(), nearY = cam->transform().position().y;

  Input& in = engine->service<InputService>()->input();
  in.injectKey("c", true);
  frames(1);
  in.injectKey("c", false);
  frames(1);
  EXPECT_TRUE(cam->farView);
  EXPECT_LT(gap(), nearGap + 3) << "eases out rather than jumping";
  frames(180);
  EXPECT_GT(gap(), nearGap + 4);
  EXPECT_GT(cam->transform().position().y, nearY + 2);

  Object* button = find("Canvas/Extras/CamBtn");
  ASSERT_TRUE(button);
  ASSERT_TRUE(button->activeInHierarchy());
  std::string why;
  ASSERT_TRUE(engine->service<UiService>()->click(*button, why)) << why;
  frames(180);
  EXPECT_FALSE(cam->farView);
  EXPECT_NEAR(gap(), nearGap, 1.0f);
}

}  // namespace
}  // namespace cc::test
