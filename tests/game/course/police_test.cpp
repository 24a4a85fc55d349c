/*
 * Loads a level, gives the truck a speed and sets the limit around it, then steps single frames to
 * see when a police car enters, halts and leaves. The speed check runs in the frame loop, so the
 * limit and speed must be in place before a step. The refuel tests share the same controller and
 * follow the offer through popup, countdown and time scale, first by direct call, then offline,
 * then through the ad manager's events.
 */
#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/level/police_and_fuel.hpp"
#include "tests/game/course/course_fixture.hpp"

namespace cc::test {
namespace {

class PoliceTest : public CourseTest {
 protected:
  Object& police(int i) { return *gc().playerData.PoliceCars[static_cast<std::size_t>(i)]; }
  // Looks at slots 0 and 1, since the car that enters is picked at random.
  bool anyPolice() { return police(0).activeSelf() || police(1).activeSelf(); }
  // Holds time still and gives the truck a speed; the frame loop's check sees exactly that speed.
  float driveAt(float kmh) {
    engine().setTimeScale(0);
    // Velocity is in metres per second: 60 km/h becomes about 16.67 along z.
    truck().getComponent<RigidBody>()->setVelocity({0, 0, kmh / 3.6f});
    // Hands back the script's own reading, not the requested figure, so a limit set from it can be
    // exactly equal.
    return gc().TruckScipt->speedKmh();
  }
  void setLimit(float kmh) { gc().playerData.LevelSpeedLimits[0] = kmh; }
};

TEST_F(PoliceTest, ExactlyAtTheLimitBringsNoPoliceATenthAboveDoes) {
  load();
  const float v = driveAt(60);
  // A reading near zero would make the comparison below meaningless.
  ASSERT_GT(v, 50.0f);
  setLimit(v);
  step(3);
  EXPECT_FALSE(gm().followTruck);
  EXPECT_FALSE(anyPolice());
  // Equal was not enough; a tenth below the reading is, and within one frame.
  setLimit(v - 0.1f);
  step(1);
  EXPECT_TRUE(gm().followTruck);
  ASSERT_TRUE(anyPolice());
  Object& car = police(gc().randPoliceCarNum);
  EXPECT_TRUE(car.activeSelf());
  EXPECT_EQ(gc().policCarScript.get(), car.getComponent<VehicleController>());
  // The car enters 2 units above the agent, with 5 cm of tolerance.
  const Vec3 entry = gc().playerData.navAgent->transform().position() + Vec3{0, 2, 0};
  EXPECT_LT(distance(car.transform().position(), entry), 0.05f);
  // Slowing down does not end the chase.
  setLimit(200);
  step(2);
  EXPECT_TRUE(gm().followTruck);
  EXPECT_TRUE(gc().policCarScript->canControl());
}

TEST_F(PoliceTest, AHitHaltsThePoliceUntilTheTruckIsTwoHundredMetresAway) {
  load();
  setLimit(driveAt(60) - 1);
  step(1);
  ASSERT_TRUE(anyPolice());
  Object& car = police(gc().randPoliceCarNum);
  // Raised by hand so that finding it false below proves the hit cleared it.
  gc().once2 = true;
  // The contact is handed straight to the truck, so no real crash has to be simulated.
  dispatchContact(truck(), ContactEvent::CollisionEnter, contactFrom(car));
  ASSERT_TRUE(gm().isTruckHit);
  step(1);
  EXPECT_FALSE(gc().policCarScript->canControl());  // stands still
  EXPECT_FALSE(gc().once2);
  // Still too fast inside the 10 s lock: nothing starts.
  EXPECT_FALSE(gm().followTruck);

  // A copy, so both teleports are measured from the same point: 150 m keeps the car, 201 m removes
  // it.
  const Vec3 p = car.transform().position();
  gc().TruckScipt->teleport(p + Vec3{0, 0, 150}, Quat());
  step(1);
  EXPECT_TRUE(car.activeSelf());
  gc().TruckScipt->teleport(p + Vec3{0, 0, 201}, Quat());
  step(1);
  EXPECT_FALSE(anyPolice());

  // After the lock, too fast again: a newly chosen car enters at the agent's position.
  engine().setTimeScale(1);
  advance(10.1);
  EXPECT_FALSE(gm().isTruckHit);
  // The truck has been moving freely since time resumed, so its speed is set and read afresh
  // before the limit goes 1 km/h below it.
  setLimit(driveAt(60) - 1);
  step(1);
  EXPECT_TRUE(gm().followTruck);
  EXPECT_TRUE(anyPolice());
}

TEST_F(PoliceTest, ResetHoldsTheSpeedCheck) {
  load();
  // The reset comes first; the truck is then 1 km/h too fast and still no chase begins.
  resetCarFromStart(gc(), 1);
  setLimit(driveAt(60) - 1);
  step(1);
  EXPECT_FALSE(gm().followTruck);
  EXPECT_TRUE(gc().resetAgain);
}

TEST_F(PoliceTest, RewardedRefuelFillsTheGaugeAndRestartsTheCountdown) {
  load();
  // Nearly empty, stopped and without control, so each value checked after the refill has really
  // changed.
  gc().countdown.setLeft(5);
  gc().countdown.setRunning(false);
  gc().TruckScipt->setCanControl(false);
  activeFuelWatchAdPopup(gc());
  EXPECT_TRUE(gc().playerData.fuelWatchAdPopup->activeSelf());
  EXPECT_FLOAT_EQ(engine().clock().timeScale, 0.0f);
  fuelRefillbyWatchAd(gc());
  EXPECT_FALSE(gc().playerData.fuelWatchAdPopup->activeSelf());
  EXPECT_FLOAT_EQ(gc().countdown.left(), gc().countdown.full());
  EXPECT_TRUE(gc().countdown.running());
  EXPECT_TRUE(gc().TruckScipt->canControl());
  EXPECT_FLOAT_EQ(engine().clock().timeScale, 1.0f);
  // Time must run for a frame before the gauge can drop below full.
  step(1);
  EXPECT_LT(gc().countdown.left(), gc().countdown.full());  // counting down again
}

TEST_F(PoliceTest, RefuelWithoutAnAdShowsTheNoConnectionPanelAndKeepsTheOffer) {
  load();
  engine().platform().setForcedOffline(true);
  gc().countdown.setLeft(5);
  gc().activeFuelWatchAdPopup();
  gc().FuelRefill();
  EXPECT_TRUE(gc().playerData.noInternetPopup->activeSelf());
  EXPECT_TRUE(gc().playerData.fuelWatchAdPopup->activeSelf());
  // The refused refill leaves the 5 s untouched, and time stays frozen under the open offer.
  EXPECT_FLOAT_EQ(gc().countdown.left(), 5.0f);
  EXPECT_FLOAT_EQ(engine().clock().timeScale, 0.0f);
  gc().hideInternetPopup();
  EXPECT_FALSE(gc().playerData.noInternetPopup->activeSelf());
  gc().hideFuelPopup();
  EXPECT_FALSE(gc().playerData.fuelWatchAdPopup->activeSelf());
  EXPECT_FLOAT_EQ(engine().clock().timeScale, 1.0f);
}


TEST_F(PoliceTest, RewardedAdWatchedThroughTheAdManagerRefuels) {
  load();
  ScriptedAdSdk& sdk = *engine().service<AdsService>()->scripted();
  MobAdsNetwork* ads = MobAdsNetwork::instance.get();
  ASSERT_NE(ads, nullptr);
  ads->InitializeAds();
  ASSERT_EQ(sdk.next("init"), "");
  // Each SDK event needs a frame to be delivered, so initialisation is finished before the ad is
  // reported loaded.
  step(1);
  ASSERT_EQ(sdk.next("rewarded.loaded"), "");
  step(1);
  gc().countdown.setLeft(3);
  gc().activeFuelWatchAdPopup();
  gc().FuelRefill();
  EXPECT_FLOAT_EQ(gc().countdown.left(), 3.0f);  // nothing until the reward is earned
  ASSERT_EQ(sdk.next("rewarded.earnedReward"), "");
  step(1);
  EXPECT_FLOAT_EQ(gc().countdown.left(), gc().countdown.full());
  EXPECT_FALSE(gc().playerData.fuelWatchAdPopup->activeSelf());
  EXPECT_FALSE(gc().playerData.noInternetPopup->activeSelf());
  EXPECT_FLOAT_EQ(engine().clock().timeScale, 1.0f);
}


}  // namespace
}  // namespace cc::test
