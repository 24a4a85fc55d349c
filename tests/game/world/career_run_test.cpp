// Every career level driven by the autopilot, with the lightest and the heaviest truck: each is
// won within its time without ever going over its speed limit. The full table runs in release
// builds (CI's release job); debug builds drive a few levels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/scene.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "engine/ui/text.hpp"
#include "game/world/autopilot.hpp"
#include "game/world/tutorial_guide.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

// The result of one run, copied out as plain values so that it can be checked and printed without
// touching the scene again. Speeds are in km/h and times in seconds.
struct Outcome {
  bool won = false, lost = false;
  float topSpeed = 0, limit = 0, timeLeft = 0, seconds = 0;
  std::string phase;
  Vec3 end;
};

struct CareerRun : WorldFixture {
  // Opens the level and lets the autopilot drive at 30 frames a second until the level is won,
  // lost or out of budget.
  Outcome drive(int level, int truck, bool speeding = false) {
    Outcome r;
    open("driving", level, truck);
    Autopilot* ap = setAutopilot(*engine, true, speeding);
    gameControler* gc = gameControler::Instance.get();
    // The untouched defaults make the callers' expectations fail, as won stays false and topSpeed
    // does not exceed limit.
    if (!gc || !ap) return r;
    // Levels count from 1, the tables from 0.
    r.limit = gc->playerData.LevelSpeedLimits[static_cast<std::size_t>(level - 1)];
    const float dt = 1.0f / 30.0f;
    // Only stops a run that is neither won nor lost, which then returns with both flags false. A
    // level time of 100 s gives 360 s.
    const float budget = gc->levelTime[static_cast<std::size_t>(level - 1)] * 3 + 60;
    for (float t = 0; t < budget; t += dt) {
      engine->frame(dt);
      // Sampled before the end check, so the deciding frame counts towards the top speed too.
      if (VehicleController* vc = gc->TruckScipt.get()) r.topSpeed = std::max(r.topSpeed, vc->speedKmh());
      r.seconds = t;
      if (gc->gameWin || gc->gameOver) break;
      // Every 150 frames is about one line per five seconds of game time.
      if (std::getenv("CC_TRACE_AUTOPILOT") && static_cast<int>(t / dt) % 150 == 0 && gc->TruckScipt) {
        const Vec3 p = gc->TruckScipt->object().transform().position();
        std::printf("t=%.0f pos=(%.0f %.1f %.0f) v=%.1f phase=%s timer=%.0f cp=%d\n", t, p.x, p.y, p.z, gc->TruckScipt->speedKmh(),
                    ap->phase().c_str(), gc->countdown.left(), GameManager::Instance().pointsCounter);
      }
    }
    r.won = gc->gameWin;
    r.lost = gc->gameOver;
    r.timeLeft = gc->countdown.left();
    r.phase = ap->phase();
    if (gc->TruckScipt) r.end = gc->TruckScipt->object().transform().position();
    return r;
  }
};

// Release builds drive all twenty levels and ignore CC_CAREER_LEVEL; debug builds drive the one
// level it names, or levels 1 and 4.
std::vector<int> levelsToDrive() {
#ifdef NDEBUG
  std::vector<int> all;
  for (int l = 1; l <= 20; ++l) all.push_back(l);
  return all;
#else
  if (const char* one = std::getenv("CC_CAREER_LEVEL")) return {std::atoi(one)};
  return {1, 4};
#endif
}

TEST_F(CareerRun, EveryLevelIsWonInTimeUnderTheLimitWithTheLightestAndHeaviestTruck) {
  for (int truck : {0, 6}) {
    for (int level : levelsToDrive()) {
      const Outcome r = drive(level, truck);
      EXPECT_TRUE(r.won) << "level " << level << " truck " << truck << ": phase " << r.phase << ", lost " << r.lost << " after "
                         << r.seconds << " s at (" << r.end.x << ", " << r.end.z << ")";
      EXPECT_GT(r.timeLeft, 1) << "level " << level << " truck " << truck;
      // There is no tolerance: a single frame above the limit fails the level.
      EXPECT_LE(r.topSpeed, r.limit) << "level " << level << " truck " << truck;
    }
  }
}

TEST_F(CareerRun, SpeedingBringsThePolice) {
  const Outcome r = drive(3, 0, true);
  EXPECT_GT(r.topSpeed, r.limit);
  // Either flag will do, since the run may stop in either state; whether the level was won is not
  // checked.
  EXPECT_TRUE(GameManager::Instance().followTruck || GameManager::Instance().isTruckHit);
}

}  // namespace
}  // namespace cc::test

namespace cc::test {
namespace {

TEST_F(CareerRun, TheDrivingSchoolTeachesStepByStepAndReturnsToTheMenu) {
  open("tutorial", 9);
  Object* guide = find("Guide");
  ASSERT_NE(guide, nullptr);
  setAutopilot(*engine, true);
  gameControler* gc = gameControler::Instance.get();
  int lastStep = -1;
  bool ordered = true;
  // At most 6000 frames, or 200 s of game time.
  for (int i = 0; i < 30 * 200 && !gc->gameWin; ++i) {
    engine->frame(1.0f / 30.0f);
    const int step = guide->getComponent<TutorialGuide>()->step();
    // From one frame to the next the step may stay or rise by one. Starting from -1, the first
    // step read cannot be above 0, and a jump from 2 to 4 leaves ordered false for good.
    ordered = ordered && step >= lastStep && step <= lastStep + 1;
    lastStep = step;
  }
  EXPECT_TRUE(ordered);
  ASSERT_TRUE(gc->gameWin);
  EXPECT_EQ(lastStep, 6) << "every hint shown in turn, the last one at the win";
  EXPECT_EQ(find("Canvas/Hud/Hint")->getComponent<Text>()->text, "Well done! You passed driving school.");
  EXPECT_FALSE(gc->menuPressed);
  frames(30 * 5, 1.0f / 30.0f);  // the guide's delay: the menu is on its way
  // The five seconds must not have replaced the scene yet, otherwise gc would no longer be the
  // current controller and the checks below would read a stale pointer.
  ASSERT_EQ(gameControler::Instance.get(), gc);
  EXPECT_TRUE(gc->menuPressed);
  EXPECT_TRUE(gc->popUpActive(PopUp::Loading));
}

}  // namespace
}  // namespace cc::test
