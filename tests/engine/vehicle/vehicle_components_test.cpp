/*
 * Tests the vehicle components on scene objects: the player's truck, AI drivers, the trailer
 * hitch, traffic and the chase camera. The fixture lays the ground and builds vehicles from named
 * presets, then the tests advance the whole engine in 0.02 s steps and read results from object
 * transforms as well as from the components. That way they also check that objects follow their
 * physics bodies, and that switching control or activity off halts what it should.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/automation/automation.hpp"
#include "engine/vehicle/ai_driver.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/traffic_manager.hpp"
#include "engine/vehicle/traffic_spawner.hpp"
#include "engine/vehicle/trailer_hitch.hpp"
#include "engine/vehicle/vehicle_automation.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "tests/engine/physics/physics_fixture.hpp"
#include "game/vehicles/game_vehicles.hpp"

namespace cc {
namespace {

// Point 0 lies at (0, 0, r) and the angle grows towards +x: with n = 64, point 16 is at (r, 0, 0).
std::vector<Vec3> circle(float r, int n) {
  std::vector<Vec3> p;
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * float(i) / float(n);
    p.push_back({std::sin(a) * r, 0, std::cos(a) * r});  // clockwise seen from above
  }
  return p;
}

struct VehicleScene : test::PhysicsFixture, ::testing::Test {
  VehicleScene() { ground(); }
  // The preset is assigned after the component has been added, so rebuild() has to follow it.
  // teleport() comes last, to put the rebuilt vehicle at the wanted place and heading.
  VehicleController& vehicle(const std::string& name, const std::string& preset, Vec3 at, float yaw = 0) {
    Object& o = make(name, at);
    o.transform().setEulerAngles({0, yaw, 0});
    auto& v = o.addComponent<VehicleController>();
    v.preset = preset;
    v.rebuild();
    v.teleport(at, Quat::euler(0, yaw, 0));
    return v;
  }
  // Rounds to whole steps: 0.1 s gives 5.5, cut to 5 steps.
  void seconds(float s) { steps(int(s / 0.02f + 0.5f)); }
};

TEST_F(VehicleScene, TruckDrivenThroughAutomationReachesSpeedAndStopsWhenControlIsCleared) {
  VehicleController& truck = vehicle("Truck", "truck", {});
  Object& o = truck.object();
  EXPECT_THROW(driveCommand(engine, {{"throttle", 1}}), AutomationError) << "nobody is the player yet";
  o.setTag("Player");
  seconds(1);
  EXPECT_NEAR(o.transform().position().y, 0.0f, 0.1f) << "the object's origin rides on the ground";
  EXPECT_EQ(truck.rigidBody()->mass(), 7000.0f);

  Json answer = driveCommand(engine, {{"throttle", 1}});
  EXPECT_EQ(answer["path"], "Truck");
  seconds(10);
  EXPECT_GT(truck.speedKmh(), 60);
  EXPECT_GT(o.transform().position().z, 60) << "the object moved with the body";
  EXPECT_NEAR(o.transform().position().x, 0.0f, 1.0f);

  truck.setCanControl(false);
  seconds(8);
  EXPECT_LT(truck.speedKmh(), 0.5f);
  const Vec3 parked = o.transform().position();
  // The command is accepted without an error although the truck has no control; only its effect is
  // held back.
  driveCommand(engine, {{"throttle", 1}, {"steer", 1}});
  seconds(2);
  EXPECT_LT(distance(o.transform().position(), parked), 0.2f) << "input is ignored without control";
  // No new command follows, so the throttle already commanded must take effect once control is
  // back.
  truck.setCanBeDriven(true);  // hands control back
  seconds(3);
  EXPECT_GT(truck.speedKmh(), 10);

  // Both a number out of range and a value of the wrong type must be refused.
  EXPECT_THROW(driveCommand(engine, {{"throttle", 2}}), AutomationError);
  EXPECT_THROW(driveCommand(engine, {{"steer", "left"}}), AutomationError);
}

TEST_F(VehicleScene, PoliceAiCatchesATruckDrivingASteadyLoopAndTheTruckFeelsTheHit) {
  // The loop leaves its first point, (0, 0, 80), towards +x, so the truck starts there with a yaw
  // of 90 to head along it.
  VehicleController& truck = vehicle("Truck", "truck", circle(80, 64)[0], 90);
  truck.object().setTag("Player");
  auto& loop = truck.object().addComponent<AiDriver>();
  loop.waypoints = circle(80, 64);
  loop.targetSpeed = 60;
  auto& hits = probe(truck.object());
  VehicleController& police = vehicle("Police", "police", {0, 0, -150});
  police.object().setTag("Enemy");
  auto& cop = police.object().addComponent<AiDriver>();
  cop.chaseTarget = &truck.object();

  float caughtAt = -1;
  // Runs for at most 90 s at 50 steps a second and ends on the first touch. The limit is wider
  // than the 60 s demanded below, so a slow catch fails with its time instead of as never caught.
  for (int i = 0; i < 90 * 50 && caughtAt < 0; ++i) {
    steps(1);
    for (const Contact& c : hits.contacts)
      if (c.otherRoot && c.otherRoot->compareTag("Enemy")) caughtAt = float(i) * 0.02f;
  }
  ASSERT_GE(caughtAt, 0) << "never caught; gap " << cop.distanceToTarget();
  EXPECT_LT(caughtAt, 60);
  EXPECT_TRUE(cop.chasing());
  // The assertion on caughtAt has already shown that the list is not empty. Taking the front means
  // that nothing else, the ground included, may have been recorded as a contact before the police
  // car.
  const Contact& hit = hits.contacts.front();
  EXPECT_EQ(hit.other, &police.object());
  EXPECT_EQ(hit.otherBody, &police.object());
  EXPECT_EQ(hit.collider, &police);

  // Taking the police car's control away halts it where it is.
  police.setCanControl(false);
  seconds(6);
  EXPECT_LT(police.speedKmh(), 1.0f);
}

TEST_F(VehicleScene, TrailerCouplesWhenBackedOntoAndReportsIt) {
  Object& trailerObj = make("Trailer");
  auto& hitch = trailerObj.addComponent<TrailerHitch>();
  const VehicleSettings ts = hitch.settings();
  const VehicleSettings tr = groundOrigin(vehicles::truck());
  // Puts the truck's hitch at z = kingpin.z + 4: the origin sits hitchPoint.z short of that, and
  // the hitch offset adds it back.
  VehicleController& truck = vehicle("Truck", "truck", {0, 0, ts.kingpin.z + 4 - tr.hitchPoint.z});
  VehicleController* reported = nullptr;
  int calls = 0;
  hitch.onCoupled = [&](TrailerHitch& h, VehicleController& t) {
    EXPECT_EQ(&h, &hitch);
    reported = &t;
    ++calls;
  };
  seconds(1);
  EXPECT_FALSE(hitch.coupled()) << "4 m apart is out of reach";
  const Vec3 parked = trailerObj.transform().position();
  truck.setDriverInput(-0.35f, 0, 0);
  // Steps one at a time for up to 15 s, so that the truck is still at the joining point when the
  // checks run.
  for (int i = 0; i < 15 * 50 && !hitch.coupled(); ++i) steps(1);
  ASSERT_TRUE(hitch.coupled());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reported, &truck);
  EXPECT_EQ(hitch.tractor(), &truck);
  EXPECT_TRUE(engine.log().contains("TrailerHitch: 'Trailer' coupled to 'Truck'"));

  truck.setDriverInput(0.6f, 0, 0);
  seconds(8);
  EXPECT_GT(distance(trailerObj.transform().position(), parked), 20) << "the trailer object came along";
  hitch.uncouple();
  EXPECT_FALSE(hitch.coupled());
  EXPECT_EQ(hitch.tractor(), nullptr);
}

TEST_F(VehicleScene, TrafficRunsOnlyWhileItsManagerAndSpawnerAreActive) {
  Object& player = make("Player");
  player.setTag("Player");
  Object& mgrObj = make("Traffic");
  // Switched off before the manager component is added, so the first phase runs with a manager
  // that has not been active yet.
  mgrObj.setActive(false);
  Object& lane = make("Lane", {}, &mgrObj);
  // Waypoints are children of the lane, which is a child of the manager's object. 24 points on a
  // 120 m radius stand about 31 m apart.
  for (Vec3 p : circle(120, 24)) make("Waypoint", p, &lane);
  auto& mgr = mgrObj.addComponent<TrafficManager>();
  mgr.models = {"car"};
  mgr.minSpawnDistance = 20;
  mgr.spawnRadius = 200;
  mgr.maxVehicles = 4;
  mgr.minSpacing = 25;
  Object& spawnerObj = make("Spawner");
  auto& spawner = spawnerObj.addComponent<TrafficSpawner>();
  spawner.manager = &mgr;
  // The spawner's object was already active when the manager pointer was set. Going off and on
  // again gives it an activation with the pointer in place.
  spawnerObj.setActive(false);
  spawnerObj.setActive(true);

  seconds(2);
  EXPECT_EQ(mgr.carCount(), 0) << "manager inactive";
  mgrObj.setActive(true);
  spawnerObj.setActive(false);
  seconds(2);
  EXPECT_EQ(mgr.laneCount(), 1u);
  EXPECT_EQ(mgr.carCount(), 0) << "spawner inactive";
  spawnerObj.setActive(true);
  seconds(4);
  EXPECT_GT(mgr.carCount(), 0);
  EXPECT_LE(mgr.carCount(), 4);
  Object* car = mgr.carObject(0);
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->compareTag("Traffic"));
  EXPECT_TRUE(car->activeInHierarchy());
  const Vec3 before = car->transform().position();
  seconds(2);
  EXPECT_GT(distance(car->transform().position(), before), 5) << "its object follows the car";

  mgrObj.setActive(false);
  // Deactivating must freeze the cars and not remove them: the count stays, the vehicle is
  // disabled, and its own position, read from the physics side, may drift less than 1 cm.
  const int parkedCount = mgr.carCount();
  const Vec3 at = mgr.system()->cars()[0].vehicle->position();
  seconds(3);
  EXPECT_EQ(mgr.carCount(), parkedCount);
  EXPECT_FALSE(mgr.system()->cars()[0].vehicle->enabled()) << "parked with its manager";
  EXPECT_LT(distance(mgr.system()->cars()[0].vehicle->position(), at), 0.01f);
}

TEST_F(VehicleScene, ChaseCameraFollowsInEachMode) {
  VehicleController& truck = vehicle("Truck", "truck", {});
  Object& camObj = make("Camera");
  auto& cam = camObj.addComponent<ChaseCamera>();
  cam.target = &truck.object();
  seconds(0.5f);
  Vec3 behind = camObj.transform().position();
  EXPECT_NEAR(behind.z, -cam.distance, 1.0f);
  EXPECT_NEAR(behind.y, cam.height, 1.0f);
  ASSERT_EQ(engine.registry().call(cam, "setTopView", nullptr), "");
  // Only five steps follow, so the camera has to jump to its new place; the cinematic view below
  // gets 3 s to arrive instead.
  cam.snap();
  seconds(0.1f);
  EXPECT_NEAR(distance(camObj.transform().position(), truck.object().transform().position()), 100, 1.0f);
  EXPECT_GT(camObj.transform().position().y, 30) << "looking down from above";
  cam.setCinematic();
  // The expected distance combines the horizontal radius with the height: a radius of 12 and a
  // height of 5 would give 13.
  seconds(3);
  EXPECT_NEAR(distance(camObj.transform().position(), truck.object().transform().position()),
              std::hypot(cam.orbitRadius, cam.orbitHeight), 3.0f);
}

TEST_F(VehicleScene, ChaseCameraComesInBeforeAWallButSeesThroughBodies) {
  VehicleController& truck = vehicle("Truck", "truck", {});
  vehicle("Parked", "car", {0, 0, -6});  // a body right behind: seen through
  Object& camObj = make("Camera");
  auto& cam = camObj.addComponent<ChaseCamera>();
  cam.target = &truck.object();
  seconds(0.5f);
  EXPECT_NEAR(camObj.transform().position().z, -cam.distance, 0.5f);

  // The wall is 1 m thick around z = -7, so its near face is at -6.5, the limit checked below. It
  // is 10 m high and centred at 5, which leaves no gap at the ground.
  Object& wall = make("Wall", {0, 5, -7});
  wall.addComponent<BoxCollider>().size = {20, 10, 1};
  seconds(0.1f);
  EXPECT_GT(camObj.transform().position().z, -6.5f) << "on the near side of the wall";
  EXPECT_LT(camObj.transform().position().z, -4.0f) << "as far back as it allows";
  // With the wall gone the camera must go back to its full distance, so the shortening may not
  // stick.
  wall.setActive(false);
  seconds(3);
  EXPECT_NEAR(camObj.transform().position().z, -cam.distance, 0.5f);
}

}  // namespace
}  // namespace cc
