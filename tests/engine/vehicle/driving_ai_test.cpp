/*
 * Lets the driving AI steer simulated vehicles along paths, after a moving target and around
 * walls, and judges it by where they go and how fast. In each step the AI sets the controls first
 * and the physics world then moves everything by the same kDt. Measurements are gathered inside
 * the loop, since the best or worst moment counts and not only the final state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/vehicle/driving_ai.hpp"
#include "game/vehicles/game_vehicles.hpp"

namespace cc {
namespace {

// 50 steps a second, so a loop of 60 * 50 steps covers one minute.
constexpr float kDt = 0.02f;

// The first point lies on the +z side and the next ones turn towards +x, so a vehicle placed on
// point 0 needs a yaw of 90 to face along the path. The start is not repeated at the end.
std::vector<Vec3> circle(Vec3 c, float r, int n) {
  std::vector<Vec3> p;
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * float(i) / float(n);
    p.push_back(c + Vec3{std::sin(a) * r, 0, std::cos(a) * r});  // clockwise seen from above
  }
  return p;
}

// Distance in the ground plane to the nearest segment, counting the one from the last point back
// to the first. Neighbouring points must differ, as the squared segment length is a divisor.
float distanceToPath(Vec3 p, const std::vector<Vec3>& path) {
  float best = 1e9f;
  for (std::size_t i = 0; i < path.size(); ++i) {
    Vec3 a = path[i], b = path[(i + 1) % path.size()];
    Vec3 ab = b - a;
    // The clamp keeps the nearest point on the segment: for a segment from z 0 to 10 and a point
    // at z 12, t is 1.2 and becomes 1, the segment's end.
    float t = std::clamp(dot(p - a, ab) / ab.sqrLength(), 0.0f, 1.0f);
    Vec3 q = a + ab * t;
    best = std::min(best, std::hypot(p.x - q.x, p.z - q.z));
  }
  return best;
}

struct VehicleAi : ::testing::Test {
  PhysicsWorld world;
  VehicleAi() { world.addGroundPlane(); }
  // Starts the vehicle a little above its ride height so that it settles onto the ground rather
  // than starting inside it.
  std::unique_ptr<Vehicle> make(const VehicleSettings& s, Vec3 at, float yaw = 0) {
    return std::make_unique<Vehicle>(world, s, at + Vec3{0, s.rideHeight() + 0.1f, 0}, Quat::euler(0, yaw, 0));
  }
};

TEST_F(VehicleAi, FollowsALoopAtItsSpeed) {
  auto loop = circle({}, 70, 48);
  auto car = make(vehicles::car(), loop[0], 90);
  DrivingAi ai(*car);
  ai.followPath(loop, true, 50);
  float worst = 0, speedSum = 0;
  int samples = 0;
  for (int i = 0; i < 60 * 50; ++i) {
    ai.update(kDt);
    world.step(kDt);
    // The first 10 seconds are left out, as the car is still getting up to speed.
    if (i > 10 * 50) {
      worst = std::max(worst, distanceToPath(car->position(), loop));
      speedSum += car->speedKmh();
      ++samples;
    }
  }
  EXPECT_LT(worst, 3.0f);
  EXPECT_NEAR(speedSum / float(samples), 50.0f, 5.0f);
}

TEST_F(VehicleAi, SlowsForASharpTurnAndStopsAtTheEnd) {
  std::vector<Vec3> path = {{0, 0, 0}, {0, 0, 150}, {80, 0, 150}};
  auto car = make(vehicles::car(), {0, 0, 0});
  DrivingAi ai(*car);
  ai.followPath(path, false, 100);
  int ended = 0;
  ai.onPathEnd = [&] { ++ended; };
  float fastest = 0, atCorner = 1e9f;
  for (int i = 0; i < 40 * 50; ++i) {
    ai.update(kDt);
    world.step(kDt);
    Vec3 p = car->position();
    // Top speed is taken only more than 40 before the corner, and the slowest speed only within 12
    // of it.
    if (p.z < 110) fastest = std::max(fastest, car->speedKmh());
    if (std::hypot(p.x, p.z - 150) < 12) atCorner = std::min(atCorner, car->speedKmh());
  }
  EXPECT_GT(fastest, 70);
  EXPECT_LT(atCorner, 45) << "braked for the right angle";
  // Adding the car's own height to the end point leaves just the distance on the ground.
  EXPECT_LT(distance(car->position(), path.back() + Vec3{0, car->position().y, 0}), 8.0f);
  EXPECT_LT(car->speedKmh(), 1);
  EXPECT_TRUE(ai.pathFinished());
  EXPECT_EQ(ended, 1);
}

TEST_F(VehicleAi, PoliceCatchesATruckDrivingASteadyLoop) {
  auto loop = circle({}, 80, 64);
  auto truck = make(vehicles::truck(), loop[0], 90);
  DrivingAi truckAi(*truck);
  truckAi.followPath(loop, true, 60);
  auto police = make(vehicles::police(), {0, 0, -150});
  DrivingAi cop(*police);
  // The target is a function, so the chase can read where the truck is now instead of where it was
  // at the start.
  cop.chase([&] { return truck->position(); });
  float caughtAt = -1;
  for (int i = 0; i < 90 * 50 && caughtAt < 0; ++i) {
    truckAi.update(kDt);
    cop.update(kDt);
    world.step(kDt);
    if (distance(police->position(), truck->position()) < 6) caughtAt = float(i) * kDt;
  }
  ASSERT_GE(caughtAt, 0) << "never caught; gap " << distance(police->position(), truck->position());
  EXPECT_LT(caughtAt, 60);
}

TEST_F(VehicleAi, ChaseFollowsThePathSourceAroundAWall) {
  ColliderDesc wall;
  // Centred on z 40, the wall spans x -20 to 20, so the corners at x 30 pass 10 clear of its end.
  wall.shape.size = {40, 4, 2};
  wall.position = {0, 2, 40};
  world.addCollider(kNoId, wall);
  auto police = make(vehicles::police(), {0, 0, 0});
  Vec3 goal{0, 0, 80};
  int calls = 0;
  DrivingAi cop(*police);
  // The route depends on where the car already is: corners it has passed are left out, or a later
  // request would send it back to them.
  cop.setPathSource([&](Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    ++calls;
    EXPECT_NEAR(to.z, 80, 1e-3f);
    corners = {from};
    if (from.z < 40) corners.push_back({30, 0, 30});  // round the wall's end
    if (from.z < 50) corners.push_back({30, 0, 50});
    corners.push_back(to);
    return true;
  });
  cop.chase([&] { return goal; }, 50);
  float closest = 1e9f;
  for (int i = 0; i < 40 * 50; ++i) {
    cop.update(kDt);
    world.step(kDt);
    closest = std::min(closest, std::hypot(police->position().x, police->position().z - 80));
  }
  EXPECT_GT(calls, 3);
  EXPECT_LT(closest, 8);
  EXPECT_LT(police->damage(), 0.01f) << "went round, not through";
}

TEST_F(VehicleAi, BacksOutWhenStuckAgainstAWall) {
  ColliderDesc wall;
  wall.shape.size = {30, 4, 2};
  // The wall spans x -15 to 15 at z 8. The straight line from the start to (10, 60) crosses it at
  // about x 1.3, far from either end.
  wall.position = {0, 2, 8};
  world.addCollider(kNoId, wall);
  auto car = make(vehicles::car(), {0, 0, 0});
  DrivingAi ai(*car);
  // The target lies beyond the wall's end: driving straight at it pins the car.
  ai.chase([] { return Vec3{10, 0, 60}; }, 30);
  bool recovered = false;
  float closest = 1e9f;
  for (int i = 0; i < 60 * 50; ++i) {
    ai.update(kDt);
    world.step(kDt);
    // Recovery comes and goes, so the flag remembers whether it was seen in any step.
    recovered |= ai.recovering();
    closest = std::min(closest, std::hypot(car->position().x - 10, car->position().z - 60));
  }
  EXPECT_TRUE(recovered);
  EXPECT_LT(closest, 8) << "got round the wall in the end";
}

}  // namespace
}  // namespace cc
