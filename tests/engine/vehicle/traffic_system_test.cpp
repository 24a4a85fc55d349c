/*
 * Runs the traffic system around a player position and checks when cars appear, drive, vanish and
 * come back. The fixture lays two opposite lanes round a block; run() then updates the traffic
 * before stepping the physics world, as spawning and steering come before movement. Cars taken off
 * the road may stay in cars(), so the tests look at onRoad before they use a car as part of the
 * traffic.
 */
#include <gtest/gtest.h>

#include "engine/vehicle/traffic_system.hpp"
#include "game/vehicles/game_vehicles.hpp"

namespace cc {
namespace {

constexpr float kDt = 0.02f;

// A rectangular block: one lane each way round it.
std::vector<Vec3> block(float w, float h, float inset, bool clockwise) {
  std::vector<Vec3> p;
  // For a 400 by 300 block the sides lie at x -200 and 200 and z -150 and 150. An inset of 4 pulls
  // each side in by 4, which keeps the two lanes apart.
  const float x0 = -w / 2 + inset, x1 = w / 2 - inset, z0 = -h / 2 + inset, z1 = h / 2 - inset;
  // t stops short of 1, so a corner is added once, by the side that starts there, and the loop has
  // no doubled points.
  for (float t = 0; t < 1; t += 0.1f) p.push_back({lerp(x0, x1, t), 0, z0});
  for (float t = 0; t < 1; t += 0.1f) p.push_back({x1, 0, lerp(z0, z1, t)});
  for (float t = 0; t < 1; t += 0.1f) p.push_back({lerp(x1, x0, t), 0, z1});
  for (float t = 0; t < 1; t += 0.1f) p.push_back({x0, 0, lerp(z1, z0, t)});
  // The sides above run anticlockwise seen from above; reversing the points gives the lane its
  // opposite direction.
  if (clockwise) std::reverse(p.begin(), p.end());
  return p;
}

struct VehicleTraffic : ::testing::Test {
  PhysicsWorld world;
  TrafficSettings settings;
  std::unique_ptr<TrafficSystem> traffic;
  VehicleTraffic() {
    world.addGroundPlane();
    settings.maxVehicles = 6;
    settings.spawnRadius = 200;
    settings.minSpawnDistance = 30;
    // Lies 60 beyond the spawn radius, so a car placed at the edge of the ring is not out of range
    // straight away.
    settings.despawnRadius = 260;
    traffic = std::make_unique<TrafficSystem>(world, std::vector<VehicleSettings>{vehicles::car()}, settings, 7);
    traffic->addLane({block(400, 300, 0, false), true, 45, {}});
    traffic->addLane({block(400, 300, 4, true), true, 45, {}});
  }
  void run(float seconds, Vec3 player) {
    // Adding a half rounds to the nearest step count; plain truncation could lose a step when the
    // division comes out just below a whole number.
    for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) {
      traffic->update(kDt, player);
      world.step(kDt);
    }
  }
};

TEST_F(VehicleTraffic, SpawnsOnlyWhileItsManagerIsActive) {
  traffic->setManagerActive(false);
  run(3, {0, 0, -150});
  EXPECT_EQ(traffic->count(), 0);
  traffic->setManagerActive(true);
  run(3, {0, 0, -150});
  EXPECT_EQ(traffic->count(), settings.maxVehicles) << "fills up to the cap";
  run(3, {0, 0, -150});
  EXPECT_EQ(traffic->count(), settings.maxVehicles) << "and no further";

  // Switched off, cars leave the simulation where they are and come back on reactivation.
  std::vector<Vec3> where;
  for (const auto& c : traffic->cars())
    if (c.onRoad) where.push_back(c.vehicle->position());
  traffic->setManagerActive(false);
  for (const auto& c : traffic->cars()) EXPECT_FALSE(c.vehicle->enabled());
  run(2, {0, 0, -150});
  traffic->setManagerActive(true);
  // Pairs cars with the saved positions by order alone, so it relies on the cars on the road
  // staying the same, in the same order, while the manager is off.
  std::size_t k = 0;
  for (const auto& c : traffic->cars()) {
    if (c.onRoad) {
      EXPECT_TRUE(c.vehicle->enabled());
      EXPECT_LT(distance(c.vehicle->position(), where[k++]), 0.5f);
    }
  }
}

TEST_F(VehicleTraffic, CarsDriveTheirLanesAndSpawnAroundThePlayer) {
  Vec3 player{-200, 0, 0};
  int spawned = 0;
  traffic->onSpawn = [&](Vehicle& v) {
    ++spawned;
    // The height is dropped, because a car's position is above the ground and would lengthen the
    // distance.
    float d = distance(Vec3{v.position().x, 0, v.position().z}, player);
    EXPECT_GE(d, settings.minSpawnDistance);
    EXPECT_LE(d, settings.spawnRadius);
  };
  run(2, player);
  EXPECT_EQ(spawned, settings.maxVehicles);
  run(15, player);
  float moving = 0;
  int n = 0;
  for (const auto& c : traffic->cars())
    if (c.onRoad) {
      moving += c.vehicle->speedKmh();
      ++n;
      EXPECT_LT(c.vehicle->damage(), 0.2f) << "keeps its distance";
    }
  // With no car on the road the divisor becomes 1 and the average 0, so the check fails instead of
  // dividing by zero.
  EXPECT_GT(moving / float(std::max(n, 1)), 25);
}

TEST_F(VehicleTraffic, FarCarsGoAndSpawningCanPause) {
  run(3, {0, 0, -150});
  ASSERT_EQ(traffic->count(), settings.maxVehicles);
  int gone = 0;
  traffic->onDespawn = [&](Vehicle&) { ++gone; };
  traffic->setSpawnerActive(false);
  // The player is now more than 2000 from the block, far outside the despawn radius of 260.
  run(1, {2000, 0, 2000});
  EXPECT_EQ(gone, 0) << "a paused spawner removes nothing";
  EXPECT_EQ(traffic->count(), settings.maxVehicles);
  traffic->setSpawnerActive(true);
  run(1, {2000, 0, 2000});
  EXPECT_EQ(gone, settings.maxVehicles);
  EXPECT_EQ(traffic->count(), 0) << "no lane within reach of the player";
  run(3, {0, 0, -150});
  EXPECT_EQ(traffic->count(), settings.maxVehicles);
  EXPECT_LE(int(traffic->cars().size()), 2 * settings.maxVehicles) << "parked cars are reused";
}

TEST_F(VehicleTraffic, FillsUpAroundAPlayerFarOutOnALongNetwork) {
  // A 6 km road where the player's ring holds a few hundred metres of it.
  std::vector<Vec3> road;
  for (float x = 0; x <= 6000; x += 100) road.push_back({x, 0, 600});
  // Replaces the fixture's system, and its lanes with it, so that the long road is the only place
  // to spawn.
  traffic = std::make_unique<TrafficSystem>(world, std::vector<VehicleSettings>{vehicles::car()}, settings, 7);
  traffic->addLane({road, false, 45, {}});
  // The ring of radius 200 reaches about 400 of the road's 6000, so places picked blindly along
  // the whole lane would mostly miss it.
  const Vec3 player{5000, 0, 590};
  int near = 0;
  traffic->onSpawn = [&](Vehicle& v) {
    // Adds 1 for a car inside the ring and 0 otherwise; the final count must equal the cap.
    near += distance(Vec3{v.position().x, 0, v.position().z}, player) <= settings.spawnRadius;
  };
  run(3, player);
  EXPECT_EQ(traffic->count(), settings.maxVehicles);
  EXPECT_EQ(near, settings.maxVehicles);
}

TEST(VehicleTrafficLanes, RejectsLanesWithoutLength) {
  PhysicsWorld world;
  TrafficSystem t(world, {vehicles::car()});
  // A lane needs two points, and their coordinates must be finite. A refused lane returns -1 and
  // uses up no index, so the first good one still gets 0.
  EXPECT_EQ(t.addLane({{{0, 0, 0}}, false, 40, {}}), -1);
  EXPECT_EQ(t.addLane({{{0, 0, 0}, {0, 0, NAN}}, false, 40, {}}), -1);
  EXPECT_EQ(t.addLane({{{0, 0, 0}, {0, 0, 10}}, false, 40, {}}), 0);
}

}  // namespace
}  // namespace cc
