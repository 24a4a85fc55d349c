/*
 * Drives NavCrowd straight on a NavMesh, with no engine or scene around it, in fixed steps of a
 * thirtieth of a second. The fixture builds the floor with its wall before each test and hands
 * that mesh to the crowd. A test adds an agent, gives it a destination and calls step repeatedly,
 * reading position, velocity and remaining distance in between. Accepting a destination and
 * finding its route are separate: the route is pending until a step has run.
 */
#include "engine/nav/nav_crowd.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/nav_mesh.hpp"
#include "tests/engine/nav/nav_test_scenes.hpp"

namespace cc {
namespace {

using namespace navtest;

constexpr float kDt = 1.0f / 30.0f;

class NavCrowdTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can take a built mesh
  // for granted.
  void SetUp() override { ASSERT_TRUE(mesh.build(floorWithWall())) << mesh.lastError(); }

  // Steps until the agent arrives or the time runs out; returns the time taken.
  float runUntilArrived(int id, float maxSeconds = 30) {
    // Running out of time also returns normally, so callers check hasArrived afterwards.
    float t = 0;
    while (t < maxSeconds && !crowd.hasArrived(id)) {
      crowd.step(kDt);
      t += kDt;
    }
    return t;
  }

  // The mesh must stay declared before the crowd: members are constructed in this order and the
  // crowd is constructed from the mesh.
  NavMesh mesh;
  NavCrowd crowd{mesh};
};

TEST_F(NavCrowdTest, ReachesGoalAroundObstacle) {
  const int id = crowd.addAgent({0, 0, -10});
  ASSERT_TRUE(crowd.isOnMesh(id));
  ASSERT_TRUE(crowd.setDestination(id, {0, 0, 10}));
  bool touchedWall = false;
  float t = 0;
  while (t < 30 && !crowd.hasArrived(id)) {
    crowd.step(kDt);
    t += kDt;
    // Looked at after every step, because the final position alone would not show a short cut
    // through the wall.
    touchedWall = touchedWall || insideWall(crowd.position(id));
  }
  ASSERT_TRUE(crowd.hasArrived(id));
  EXPECT_FALSE(touchedWall);
  EXPECT_LT(flatDistance(crowd.position(id), {0, 0, 10}), 0.05f);
  EXPECT_NEAR(crowd.position(id).y, 0, 0.15f);
  EXPECT_EQ(crowd.velocity(id), Vec3{});
  // About 27 m round the wall at 3.5 m/s.
  EXPECT_GT(t, 27.0f / 3.5f);
  // 27 / 3.5 is about 7.7 s, so this leaves roughly 4 s for speeding up, turning and braking.
  EXPECT_LT(t, 12.0f);
  EXPECT_FLOAT_EQ(crowd.remainingDistance(id), 0);
  EXPECT_FALSE(crowd.pathPending(id));
}

TEST_F(NavCrowdTest, RemainingDistanceFollowsThePath) {
  const int id = crowd.addAgent({0, 0, -10});
  ASSERT_TRUE(crowd.setDestination(id, {0, 0, 10}));
  // No step has run yet, so there is no route to measure and the distance is the marker value.
  EXPECT_TRUE(crowd.pathPending(id));
  EXPECT_EQ(crowd.remainingDistance(id), NavCrowd::kUnknownDistance);
  crowd.step(kDt);
  EXPECT_FALSE(crowd.pathPending(id));
  float last = crowd.remainingDistance(id);
  EXPECT_NEAR(last, mesh.pathLength({0, 0, -10}, {0, 0, 10}), 1.0f);
  for (int i = 0; i < 10; ++i) {
    // 15 steps are half a second, up to 1.75 m at 3.5 m/s, so a drop of more than 1 m is due even
    // in the first round. Ten rounds cover at most 17.5 m of the 27 m, so the agent does not
    // arrive during the loop.
    for (int k = 0; k < 15; ++k) crowd.step(kDt);
    const float now = crowd.remainingDistance(id);
    EXPECT_LT(now, last - 1.0f) << "after " << (i + 1) * 0.5f << " s";
    last = now;
  }
}

TEST_F(NavCrowdTest, StoppedAgentStaysAndResumes) {
  const int idle = crowd.addAgent({-10, 0, -10});
  ASSERT_TRUE(crowd.setDestination(idle, {-10, 0, 10}));
  // Stopped before the first step, so the agent has no speed to lose and must not move at all.
  crowd.setStopped(idle, true);
  const Vec3 start = crowd.position(idle);
  for (int i = 0; i < 90; ++i) crowd.step(kDt);
  EXPECT_LT(distance(crowd.position(idle), start), 1e-3f);

  // Stopped mid-route it brakes to a halt and then holds its place.
  const int mover = crowd.addAgent({10, 0, -10});
  // The lane at x = 10 passes the end of the wall at x = 8, so the way is straight and 25 m long.
  // The two seconds before the halt use up 7 m at most, which leaves far more than the 5 m checked
  // below.
  ASSERT_TRUE(crowd.setDestination(mover, {10, 0, 15}));
  for (int i = 0; i < 30; ++i) crowd.step(kDt);
  crowd.setStopped(mover, true);
  for (int i = 0; i < 30; ++i) crowd.step(kDt);
  const Vec3 halted = crowd.position(mover);
  EXPECT_LT(crowd.velocity(mover).length(), 0.01f);
  for (int i = 0; i < 60; ++i) crowd.step(kDt);
  EXPECT_LT(distance(crowd.position(mover), halted), 1e-3f);
  EXPECT_GT(crowd.remainingDistance(mover), 5.0f);

  crowd.setStopped(mover, false);
  crowd.setStopped(idle, false);
  // Each call steps the whole crowd, so the idle agent is already travelling during the mover's
  // run.
  runUntilArrived(mover);
  runUntilArrived(idle);
  EXPECT_TRUE(crowd.hasArrived(mover));
  EXPECT_TRUE(crowd.hasArrived(idle));
}

TEST_F(NavCrowdTest, WarpTeleportsAndKeepsDestination) {
  const int id = crowd.addAgent({0, 0, -10});
  ASSERT_TRUE(crowd.setDestination(id, {0, 0, 10}));
  crowd.step(kDt);
  // The point is 2 m above the floor and is snapped onto the mesh, hence the flat comparison.
  ASSERT_TRUE(crowd.warp(id, {15, 2, 15}));
  EXPECT_LT(flatDistance(crowd.position(id), {15, 0, 15}), 0.01f);
  EXPECT_EQ(crowd.velocity(id), Vec3{});
  // Off the mesh: refused, agent untouched.
  const Vec3 before = crowd.position(id);
  EXPECT_FALSE(crowd.warp(id, {400, 0, 0}));
  EXPECT_NE(crowd.lastError().find("not on the navigation mesh"), std::string::npos);
  EXPECT_EQ(crowd.position(id), before);
  // The goal survives both the warp and the refused warp. 15.8 m at 3.5 m/s takes about 4.5 s,
  // while the full 27 m could not be done in 7 s.
  const float t = runUntilArrived(id);
  EXPECT_TRUE(crowd.hasArrived(id));
  EXPECT_LT(t, 7.0f);  // about 15.8 m from the warp point, not 27 m from the start
}

TEST_F(NavCrowdTest, AutoBrakingSlowsBeforeGoal) {
  // The checks inside are EXPECT because ASSERT returns without a value and cannot be used in a
  // lambda that returns a float.
  auto speedNearGoal = [&](bool braking, float laneX) {
    NavAgentParams p;
    p.speed = 6;
    p.acceleration = 4;
    p.autoBraking = braking;
    const int id = crowd.addAgent({laneX, 0, -15}, p);
    EXPECT_TRUE(crowd.setDestination(id, {laneX, 0, 1}));
    // Negative means not sampled yet; the first step with less than 1 m left fills it in, and
    // later steps leave it alone.
    float speed = -1;
    for (int i = 0; i < 300 && !crowd.hasArrived(id); ++i) {
      crowd.step(kDt);
      if (speed < 0 && !crowd.pathPending(id) && crowd.remainingDistance(id) < 1.0f)
        speed = crowd.velocity(id).length();
    }
    EXPECT_TRUE(crowd.hasArrived(id));
    EXPECT_LT(flatDistance(crowd.position(id), {laneX, 0, 1}), 0.05f);
    return speed;
  };
  EXPECT_LT(speedNearGoal(true, -12), 3.2f);   // sqrt(2 * 4 * 1) = 2.8 m/s
  // At 4 m/s² the agent reaches 6 m/s after 36 / 8 = 4.5 m, well inside the 16 m lane, and without
  // braking it should still have that speed near the goal.
  EXPECT_GT(speedNearGoal(false, 12), 5.5f);
}

TEST_F(NavCrowdTest, DisabledAgentNeitherMovesNorBlocks) {
  const int id = crowd.addAgent({0, 0, -10});
  ASSERT_TRUE(crowd.setDestination(id, {0, 0, 10}));
  // Disabled before any step, the agent has neither a pending route nor a known distance, yet its
  // destination is kept for when it is enabled again.
  crowd.setEnabled(id, false);
  const Vec3 start = crowd.position(id);
  for (int i = 0; i < 60; ++i) crowd.step(kDt);
  EXPECT_EQ(crowd.position(id), start);
  EXPECT_FALSE(crowd.pathPending(id));
  EXPECT_EQ(crowd.remainingDistance(id), NavCrowd::kUnknownDistance);
  crowd.setEnabled(id, true);
  runUntilArrived(id);
  EXPECT_TRUE(crowd.hasArrived(id));
}

TEST_F(NavCrowdTest, UnreachableGoalEndsAtTheNearestPoint) {
  // Rebuilds the mesh object the crowd already holds, so agents added from here on are placed on
  // the platforms.
  ASSERT_TRUE(mesh.build(twoPlatforms())) << mesh.lastError();
  const int id = crowd.addAgent({-15, 0, 0});
  ASSERT_TRUE(crowd.isOnMesh(id));  // placed on the rebuilt mesh
  // Accepted because the goal itself lies on the mesh; only the route to it is missing. The west
  // platform ends at x = -5, which the agent must not pass.
  ASSERT_TRUE(crowd.setDestination(id, {15, 0, 0}));
  float maxX = -100;
  for (int i = 0; i < 600 && !crowd.hasArrived(id); ++i) {
    crowd.step(kDt);
    maxX = std::max(maxX, crowd.position(id).x);
  }
  EXPECT_TRUE(crowd.hasArrived(id));
  EXPECT_LT(maxX, -5.0f + 1e-3f);
  EXPECT_GT(crowd.position(id).x, -7.0f);  // at the platform's edge, less the agent radius
}

TEST_F(NavCrowdTest, OffMeshAgentAndBadInputGiveErrors) {
  const int id = crowd.addAgent({300, 0, 300});
  // An agent placed off the mesh still gets a valid id, so that a later warp can bring it onto the
  // mesh.
  ASSERT_GE(id, 0);
  EXPECT_FALSE(crowd.isOnMesh(id));
  EXPECT_NE(crowd.lastError().find("not on the navigation mesh"), std::string::npos);
  EXPECT_FALSE(crowd.setDestination(id, {0, 0, 10}));
  ASSERT_TRUE(crowd.warp(id, {0, 0, -10}));
  EXPECT_TRUE(crowd.isOnMesh(id));
  EXPECT_FALSE(crowd.setDestination(id, {0, 0, 900}));
  EXPECT_FALSE(crowd.hasDestination(id));
  NavAgentParams bad;
  bad.radius = 0;
  EXPECT_EQ(crowd.addAgent({0, 0, 0}, bad), -1);
  crowd.setSpeed(id, std::nanf(""));
  EXPECT_FLOAT_EQ(crowd.params(id).speed, NavAgentParams{}.speed);
  // Time steps that are not a number or are negative must leave the crowd usable for the calls
  // that follow.
  crowd.step(std::nanf(""));
  crowd.step(-1);
  EXPECT_FALSE(crowd.setDestination(12345, {0, 0, 0}));
  crowd.removeAgent(id);
  EXPECT_FALSE(crowd.contains(id));
  EXPECT_EQ(crowd.agentCount(), 0);
}

}  // namespace
}  // namespace cc
