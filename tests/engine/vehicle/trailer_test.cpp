/*
 * Drives a real truck and trailer over a ground plane and checks the life of their coupling: made
 * by backing up, held under tow, released on request, and released when the truck is destroyed.
 * The fixture parks the two in line, and the tests move them only through its stepping helpers.
 * Each step hands the trailer the list of possible tractors first and advances the physics world
 * after that.
 */
#include <gtest/gtest.h>

#include "engine/vehicle/trailer.hpp"
#include "game/vehicles/game_vehicles.hpp"

namespace cc {
namespace {

constexpr float kDt = 0.02f;

struct VehicleTrailer : ::testing::Test {
  PhysicsWorld world;
  std::unique_ptr<Vehicle> truck;
  std::unique_ptr<Trailer> trailer;
  int coupledCalls = 0;
  VehicleTrailer() {
    world.addGroundPlane();
    VehicleSettings ts = vehicles::trailer();
    trailer = std::make_unique<Trailer>(world, ts, Vec3{0, ts.rideHeight() + 0.05f, 0}, Quat{});
    // The truck does not exist yet at this point; the callback reads the member through this when
    // coupling happens, which is after the constructor has filled it.
    trailer->onCoupled = [this](Trailer&, Vehicle& t) {
      EXPECT_EQ(&t, truck.get());
      ++coupledCalls;
    };
    VehicleSettings s = vehicles::truck();
    // In front of the trailer, facing away, hitch 4 m short of the kingpin.
    float z = ts.kingpin.z + 4 - s.hitchPoint.z;
    truck = std::make_unique<Vehicle>(world, s, Vec3{0, s.rideHeight() + 0.05f, z}, Quat{});
  }
  // The 0.5 rounds to the nearest step, as 0.02 has no exact float: run(1) makes 50 steps and
  // run(kDt) makes one. Once the truck has been destroyed, the list passed to update() holds a
  // null pointer.
  void run(float seconds) {
    Vehicle* tractors[] = {truck.get()};
    for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) {
      trailer->update(kDt, tractors);
      world.step(kDt);
    }
  }
  // Looks at the coupling after every step, so reversing stops on the step that joins them. It
  // returns on timeout too, with the third input at 1 either way, so callers assert coupled()
  // themselves.
  void backUntilCoupled(float maxSeconds) {
    truck->setInput(-0.35f, 0);
    for (float t = 0; t < maxSeconds && !trailer->coupled(); t += kDt) run(kDt);
    truck->setInput(0, 0, 1);
  }
};

TEST_F(VehicleTrailer, BackingTheHitchUnderTheKingpinCouplesAndTows) {
  run(1);
  EXPECT_FALSE(trailer->coupled()) << "4 m apart is out of reach";
  Vec3 parked = trailer->vehicle().position();
  backUntilCoupled(15);
  ASSERT_TRUE(trailer->coupled());
  EXPECT_EQ(coupledCalls, 1);
  EXPECT_EQ(trailer->tractor(), truck.get());
  EXPECT_EQ(truck->trailer(), trailer.get());
  EXPECT_LT(distance(trailer->vehicle().position(), parked), 1.0f) << "coupling does not yank the trailer";
  run(2);
  EXPECT_LT(distance(truck->hitchWorld(), trailer->kingpinWorld()), 0.15f);

  truck->setInput(0.6f, 0.3f);
  run(12);
  EXPECT_GT(truck->speedKmh(), 15);
  EXPECT_GT(distance(trailer->vehicle().position(), parked), 40) << "the trailer came along";
  EXPECT_LT(distance(truck->hitchWorld(), trailer->kingpinWorld()), 0.2f);
  EXPECT_GT((trailer->vehicle().rotation() * Vec3::up()).y, 0.9f);
  EXPECT_EQ(coupledCalls, 1);
}

TEST_F(VehicleTrailer, UncoupledTrailerStaysAndDoesNotRecoupleAtOnce) {
  backUntilCoupled(15);
  ASSERT_TRUE(trailer->coupled());
  run(1);
  int uncoupled = 0;
  trailer->onUncoupled = [&](Trailer&, Vehicle&) { ++uncoupled; };
  trailer->uncouple();
  EXPECT_EQ(uncoupled, 1);
  EXPECT_EQ(truck->trailer(), nullptr);
  run(1);
  EXPECT_FALSE(trailer->coupled()) << "still within reach, but just uncoupled";
  Vec3 parked = trailer->vehicle().position();
  truck->setInput(0.5f, 0);
  run(4);
  EXPECT_GT(distance(truck->hitchWorld(), trailer->kingpinWorld()), 5);
  EXPECT_LT(distance(trailer->vehicle().position(), parked), 0.3f) << "parked on its legs, braked";
  truck->setInput(0, 0, 1);
  run(3);
  // Allows 30 s instead of 15, because the truck has just driven more than 5 m off and has that
  // way to come back.
  backUntilCoupled(30);
  EXPECT_TRUE(trailer->coupled()) << "couples again after leaving the reach";
  EXPECT_EQ(coupledCalls, 2);
}

TEST_F(VehicleTrailer, DestroyingTheTractorReleasesTheTrailer) {
  backUntilCoupled(15);
  ASSERT_TRUE(trailer->coupled());
  truck.reset();
  EXPECT_FALSE(trailer->coupled());
  run(1);  // no joint left pointing at a gone body
  EXPECT_TRUE(std::isfinite(trailer->vehicle().position().y));
}

}  // namespace
}  // namespace cc
