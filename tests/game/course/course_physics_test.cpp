// The course objects fed by real physics: the truck drives into the volumes, a police car rams it.
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/vehicle/trailer.hpp"
#include "engine/vehicle/trailer_hitch.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/level/police_and_fuel.hpp"
#include "tests/game/course/course_fixture.hpp"

namespace cc::test {
namespace {

class CoursePhysicsTest : public CourseTest {
 protected:
  void SetUp() override {
    load();
    gc().playerData.LevelSpeedLimits[0] = 1000;  // no chase unless a test starts one
  }
  VehicleController& truckVc() { return *gc().TruckScipt; }
  void placeTruck(Vec3 at) {
    truckVc().teleport(at, Quat());
    step(30);  // settle on the ground
  }
  // Full throttle until `done` holds or `seconds` pass; true when it held.
  template <class F>
  bool driveUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      truckVc().setDriverInput(1, 0, 0);
      step(1);
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(CoursePhysicsTest, DrivingThroughTheFirstCheckpointPaysAndOpensTheNext) {
  ASSERT_TRUE(driveUntil([&] { return gm().pointsCounter == 1; }, 10));
  EXPECT_EQ(gm().totalLevelPointScore, 5);
  EXPECT_FALSE(engine().find("Levels/Level1/Checkpoints/CP1")->activeSelf());
  EXPECT_TRUE(engine().find("Levels/Level1/Checkpoints/CP2")->activeSelf());
}

TEST_F(CoursePhysicsTest, DrivingIntoTheWaterLosesTheLevelThreeSecondsLater) {
  placeTruck({-40, 0, -25});
  ASSERT_TRUE(driveUntil([&] { return gc().gameOver; }, 10));
  EXPECT_FALSE(popUp(2));
  advance(3.1);
  EXPECT_TRUE(popUp(2));
}

TEST_F(CoursePhysicsTest, DrivingIntoThePumpHoldsTheTruckAndRefills) {
  gc().countdown.setLeft(100);
  placeTruck({40, 0, -25});
  ASSERT_TRUE(driveUntil([&] { return !gc().countdown.running(); }, 10));
  EXPECT_FALSE(truckVc().canControl());
  EXPECT_TRUE(driveUntil([&] { return gc().countdown.running(); }, 10));  // full again: released
  EXPECT_GE(gc().countdown.left(), gc().countdown.full() - 1.05f);
  EXPECT_TRUE(truckVc().canControl());
}

TEST_F(CoursePhysicsTest, APoliceCarRamsTheTruckAndCostsALife) {
  // The chase is on; the police enter where the navigation agent is: 40 m behind the truck.
  gc().playerData.navAgent->transform().setPosition(truck().transform().position() + Vec3{0, 0, -40});
  gm().followTruck = true;
  step(1);
  Object& car = *gc().playerData.PoliceCars[static_cast<std::size_t>(gc().randPoliceCarNum)];
  ASSERT_TRUE(car.activeSelf());
  bool hit = false;
  for (int i = 0; i < 20 * 60 && !hit; ++i) {
    step(1);
    hit = gm().isTruckHit;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(gm().GameChances, 2);
  EXPECT_FALSE(gc().playerData.lifes[2]->activeSelf());
  // From the next frame the police car stands still.
  step(1);
  EXPECT_FALSE(gc().policCarScript->canControl());
}


TEST_F(CoursePhysicsTest, CouplingTheTrailerArmsTheFinishAndResetsCarryTheTrailer) {
  Object& trailerObj = obj("Levels/Level1/Trailer");
  auto& hitch = *trailerObj.getComponent<TrailerHitch>();
  ASSERT_NE(hitch.trailer(), nullptr);
  trigger("Levels/Level1/Finish");
  EXPECT_FALSE(gc().gameWin);  // no trailer yet

  // Bring the trailer's kingpin onto the truck's hitch; the coupling happens in the next steps.
  const Vec3 delta = truckVc().vehicle()->hitchWorld() - hitch.trailer()->kingpinWorld();
  trailerObj.transform().setPosition(trailerObj.transform().position() + delta);
  for (int i = 0; i < 120 && !gm().checkTrailerAttached; ++i) step(1);
  ASSERT_TRUE(hitch.coupled());
  EXPECT_TRUE(gm().checkTrailerAttached);
  EXPECT_FALSE(trailerObj.getComponent<MiniMapIcon>()->isVisible());

  // A reset lifts and holds the coupled trailer with the truck.
  const Vec3 before = trailerObj.transform().position();
  resetCarFromStart(gc(), 1);
  const Vec3 after = trailerObj.transform().position();
  EXPECT_NEAR(after.y - before.y, 1.0f, 0.05f);
  EXPECT_GE(after.x - before.x, 0.5f - 1e-3f);
  EXPECT_LE(after.z - before.z, 0.7f + 1e-3f);
  auto* rb = trailerObj.getComponent<RigidBody>();
  EXPECT_NE(rb->constraints() & static_cast<int>(freezeRotation), 0);
  advance(2.4);
  EXPECT_EQ(rb->constraints() & static_cast<int>(freezeRotation), 0);
  EXPECT_FALSE(gc().resetAgain);

  trigger("Levels/Level1/Finish");
  EXPECT_TRUE(gc().gameWin);
  EXPECT_FALSE(truckVc().canControl());
  advance(3.1);
  EXPECT_TRUE(popUp(0));
}


TEST_F(CoursePhysicsTest, RepairMendsTheDamageOfACrash) {
  Object& wall = engine().scene().createObject("Wall");
  wall.transform().setPosition({0, 1.5f, 12});
  wall.addComponent<BoxCollider>().size = {20, 3, 1};
  truck().getComponent<RigidBody>()->setVelocity({0, 0, 25});
  for (int i = 0; i < 120 && truckVc().damage() <= 0; ++i) step(1);
  ASSERT_GT(truckVc().damage(), 0.0f);
  advance(1.5);  // the crash is over
  ASSERT_GT(truckVc().damage(), 0.0f);
  // Back off the wall so the repair is not undone by a fresh scrape.
  engine().destroyNow(wall);
  truck().getComponent<RigidBody>()->setVelocity({0, 0, 0});
  gc().repairCar();
  step(2);
  EXPECT_FLOAT_EQ(truckVc().damage(), 0.0f);
}

}  // namespace
}  // namespace cc::test
