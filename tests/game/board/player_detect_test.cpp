// The crash detector: what counts as a crash, respawn at the last point, and the end of a level.
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "game/modes/board/player_detect.hpp"
#include "tests/game/board/board_fixture.hpp"

namespace cc::test {
namespace {

class PlayerDetectTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // A free body without gravity keeps exactly the velocity a test gives it, which the speed
    // limit depends on.
    body->setKinematic(false);
    body->setUseGravity(false);
    detector = &make("Detector", {}).addComponent<playerDetect>();
    frames(1);
    gm().GameChances = 0;
  }
  // Sends the contact by hand straight after setting the speed. No physics step comes between, so
  // the detector sees exactly this speed.
  void hitAt(float speed, const std::string& tag) {
    body->setVelocity({0, 0, speed});
    Object& other = make("Other", {0, 0, 5});
    other.setTag(tag);
    dispatchContact(detector->object(), ContactEvent::TriggerEnter, contactWith(other));
  }

  playerDetect* detector = nullptr;
};

struct CrashCase {
  float speed;
  const char* tag;
  int chances;     // after the contact
  bool respawns;   // resetCharacter scheduled
  bool ends;       // game-over path
};

// The limit is strict: 6.0 is no crash, 6.01 is. The tag can override speed either way: Ground
// does not count even at 20, while water and runningCar count at 0.
TEST_F(PlayerDetectTest, WhatCountsAsACrash) {
  const CrashCase cases[] = {
      {6.0f, "", 0, false, false},      {6.01f, "", 1, true, false},        {20, "Ground", 0, false, false},
      {2, "", 0, false, false},         {0, "water", 1, false, true},       {12, "water", 1, false, true},
      {0, "runningCar", 1, true, false}, {9, "Untagged", 1, true, false},
  };
  for (const CrashCase& c : cases) {
    SCOPED_TRACE(std::string("speed ") + std::to_string(c.speed) + " tag '" + c.tag + "'");
    gm().GameChances = 0;
    // The rows share one detector. A set flag would swallow the next contact, and a call left
    // scheduled would make isInvoking report the previous row's result.
    detector->once = false;
    detector->cancelInvoke();
    gc->gameOver = false;
    hitAt(c.speed, c.tag);
    EXPECT_EQ(gm().GameChances, c.chances);
    EXPECT_EQ(detector->once, c.chances > 0);
    EXPECT_EQ(detector->isInvoking("resetCharacter"), c.respawns);
    EXPECT_EQ(detector->isInvoking("gameOver"), c.ends);
    EXPECT_EQ(gc->gameOver, c.ends);
  }
}

TEST_F(PlayerDetectTest, WaterEndsTheLevelFourSecondsLater) {
  hitAt(1, "water");
  EXPECT_TRUE(gc->gameOver);
  advance(3.9);
  // popUps[2] is the one shown at game over. The checks at 3.9 s and 4.1 s enclose the delay of 4
  // s.
  EXPECT_FALSE(gc->popUps[2]->activeSelf());
  advance(0.2);
  EXPECT_TRUE(gc->popUps[2]->activeSelf());
}

// once blocks further contacts until the respawn after 2 s clears it. The second counted crash
// brings GameChances to 2, which ends the level instead of scheduling another respawn.
TEST_F(PlayerDetectTest, TwoContactsOfOneCrashCountOnceAndTheSecondCrashEnds) {
  hitAt(8, "");
  hitAt(8, "");
  EXPECT_EQ(gm().GameChances, 1);
  advance(2.1);  // respawned, armed again
  EXPECT_FALSE(detector->once);
  EXPECT_FALSE(gc->gameOver);
  hitAt(8, "");
  EXPECT_EQ(gm().GameChances, 2);
  EXPECT_TRUE(gc->gameOver);
  EXPECT_FALSE(detector->isInvoking("resetCharacter"));
}

TEST_F(PlayerDetectTest, FatalCarCrashFiresDeathOnTheCarsAnimator) {
  // One crash is already spent, so the contact below is the fatal one. At speed 1 it counts
  // because of the car's tag alone.
  gm().GameChances = 1;
  Object& car = make("Car", {});
  car.setTag("runningCar");
  auto& anim = car.addComponent<Animator>();
  auto controller = std::make_shared<AnimatorController>();
  // The smallest controller that can take the trigger: the declared parameter and one layer whose
  // single state is the default.
  controller->parameters.push_back({"death", AnimParamType::Trigger, 0});
  AnimLayer layer;
  layer.states.emplace_back();
  layer.states[0].name = "Drive";
  layer.machines.emplace_back();
  layer.machines[0].defaultState = 0;
  controller->layers.push_back(layer);
  anim.setController(controller);
  body->setVelocity({0, 0, 1});
  dispatchContact(detector->object(), ContactEvent::TriggerEnter, contactWith(car));
  EXPECT_TRUE(gc->gameOver);
  // Read with no frame in between, so the trigger is still set and has not been used up by the
  // animator.
  EXPECT_TRUE(anim.getBool("death"));
}

// A win must outrank both causes, the fast hit and the water, which otherwise counts at any speed.
TEST_F(PlayerDetectTest, NoCrashOnceTheLevelIsWon) {
  gc->gameWin = true;
  hitAt(10, "");
  hitAt(0, "water");
  EXPECT_EQ(gm().GameChances, 0);
  EXPECT_FALSE(gc->gameOver);
}

TEST_F(PlayerDetectTest, RespawnAtTheLastPointRaisedWithTheHeadingKept) {
  gm().hoverBoardRespawnPos = {3, 2, 5};
  ball->transform().setPosition({20, 0.5f, 40});
  ball->transform().setEulerAngles({25, 40, -15});
  body->setVelocity({1, 0, 7});
  hitAt(7, "");
  advance(1.9);
  EXPECT_NEAR(ball->transform().position().x, 20, 0.5f);
  // The respawn keeps the velocity. At 7 units per second the 0.1 s left after it would carry the
  // ball 0.7 away, beyond the tolerance of 0.2.
  body->setVelocity({0, 0, 0});  // stopped by the obstacle
  advance(0.2);
  const Vec3 p = ball->transform().position();
  EXPECT_NEAR(p.x, 3, 0.2f);
  // The saved point has height 2 and the ball is put 1 above it.
  EXPECT_NEAR(p.y, 3, 0.2f);
  EXPECT_NEAR(p.z, 5, 0.2f);
  const Vec3 e = ball->transform().eulerAngles();
  EXPECT_NEAR(e.y, 40, 0.01f);
  // Move imposes the heading from this value, so it must agree with the kept yaw or the next step
  // would turn the ball away.
  EXPECT_NEAR(script->playerYValue, 40, 0.01f);
  EXPECT_FALSE(detector->once);
  // The body keeps its velocity through a respawn.
  body->setVelocity({1, 0, 7});
  // Called directly and checked without a frame, so the velocity read is what the respawn itself
  // left.
  detector->resetCharacter();
  EXPECT_NEAR(body->velocity().z, 7, 1e-3f);
}

}  // namespace
}  // namespace cc::test
