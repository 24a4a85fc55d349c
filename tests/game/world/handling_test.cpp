// The player's truck driven by the keys in the career level: a short tap turns the truck while
// it is held rather than after, lifting off slows it, the brake stops it, the camera keeps up,
// for the lightest and the heaviest garage truck. Times are game time, not the machine's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/input/input_service.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "game/level/game_controler.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/world/autopilot.hpp"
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

TEST_F(Handling, TheTruckWaitsUntilTheStoryIsClosed) {
  open("driving", 1);
  frames(2);
  gameControler* gc = gameControler::Instance.get();
  ASSERT_TRUE(gc);
  ASSERT_TRUE(gc->Story.get() && gc->Story->activeInHierarchy()) << "the level opens on its story";
  VehicleController* vc = gc->TruckScipt.get();
  ASSERT_TRUE(vc);
  Input& in = engine->service<InputService>()->input();
  in.injectKey("up", true);
  frames(180);
  EXPECT_LT(vc->speedKmh(), 1.0f) << "gas under the story panel";
  gc->hidegamestory();
  frames(480);  // past the first level's 4 s key tutorial, which holds the truck too
  EXPECT_GT(vc->speedKmh(), 10.0f) << "the same key once the story is closed";
  in.injectKey("up", false);
}

// Nearest point of a polyline: its distance from `p` and how far along the line it is.
struct OnLine {
  float off = 1e9f, along = 0;
};
OnLine nearest(const std::vector<Vec3>& line, Vec3 p) {
  OnLine best;
  float at = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vec3 a{line[i].x, 0, line[i].z}, b{line[i + 1].x, 0, line[i + 1].z};
    const float len = distance(a, b);
    const float t = std::clamp(dot(Vec3{p.x, 0, p.z} - a, b - a) / std::max(len * len, 1e-6f), 0.0f, 1.0f);
    const float d = distance(Vec3{p.x, 0, p.z}, lerp(a, b, t));
    if (d < best.off) best = {d, at + t * len};
    at += len;
  }
  return best;
}

Vec3 pointAlong(const std::vector<Vec3>& line, float s) {
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const float len = distance(line[i], line[i + 1]);
    if (s <= len) return lerp(line[i], line[i + 1], s / std::max(len, 1e-6f));
    s -= len;
  }
  return line.back();
}

TEST_F(Handling, AKeyboardDriverWinsLevelOneInItsLaneUnderTheLimitWithoutTheBrake) {
  open("driving", 1);
  frames(2);
  gameControler* gc = gameControler::Instance.get();
  ASSERT_TRUE(gc);
  // The level's lane, as the autopilot plans it (the autopilot also closes the story panel).
  Autopilot* ap = setAutopilot(*engine, true);
  frames(2);
  const std::vector<Vec3> lane = ap->path();
  setAutopilot(*engine, false);
  ASSERT_GE(lane.size(), 3u);
  std::vector<float> corners;  // distances along the lane of its sharp bends
  for (std::size_t i = 1, at = 0; i + 1 < lane.size(); ++i) {
    at += static_cast<std::size_t>(distance(lane[i - 1], lane[i]));
    const Vec3 in = (lane[i] - lane[i - 1]).normalized(), out = (lane[i + 1] - lane[i]).normalized();
    if (dot(in, out) < 0.7f) corners.push_back(static_cast<float>(at));
  }
  ASSERT_FALSE(corners.empty()) << "level 1 has turns to make";
  const float limit = gc->playerData.LevelSpeedLimits.at(0);
  VehicleController* vc = gc->TruckScipt.get();
  ASSERT_TRUE(vc);

  // A player on the arrow keys alone, looking every tenth of a second: steer for a point a few
  // metres up the lane, gas under the cruising speed, off the gas well before a corner.
  Input& input = engine->service<InputService>()->input();
  std::map<std::string, bool> held;
  auto key = [&](const std::string& k, bool down) {
    if (held[k] == down) return;
    held[k] = down;
    input.injectKey(k, down);
  };
  float worst = 0, top = 0;
  for (int f = 0; f < 60 * 150 && !gc->gameWin && !gc->gameOver; f += 6) {
    const Vec3 p = vc->transform().position();
    const Vec3 fwd = vc->transform().forward();
    const OnLine here = nearest(lane, p);
    if (here.along > 5) worst = std::max(worst, here.off);
    top = std::max(top, vc->speedKmh());
    const Vec3 aim = pointAlong(lane, here.along + 9);
    const float err = (std::atan2(aim.x - p.x, aim.z - p.z) - std::atan2(fwd.x, fwd.z)) * kRad2Deg;
    const float turn = std::remainder(err, 360.0f);
    key("Right", turn > 3);
    key("Left", turn < -3);
    float ahead = 1e9f;
    for (float c : corners)
      if (c - here.along > -5) ahead = std::min(ahead, c - here.along);
    key("Up", vc->speedKmh() < (ahead < 35 ? 26.0f : limit - 4) - 1);
    frames(6);
  }
  EXPECT_TRUE(gc->gameWin) << "level 1 won by the arrow keys";
  EXPECT_LE(top, limit) << "under the limit by lifting off alone";
  EXPECT_LT(worst, 3.0f) << "metres off the lane: the turns are made on the road";
}

}  // namespace
}  // namespace cc::test
