// The climb's hooks and course behaviours: the push gate, the top and its restart count, the
// breakable hurdle, the hazard ahead, the knock-off and the ground's verdicts.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/input/input_service.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/text.hpp"
#include "game/character/rig_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/climb/climb_course.hpp"
#include "game/modes/climb/ground_script.hpp"
#include "game/modes/climb/top_checker.hpp"
#include "game/modes/climb/velocity_limit.hpp"
#include "game/modes/climb/wall_detector.hpp"
#include "tests/game/climb/climb_fixture.hpp"

namespace cc::test {
namespace {

// Each rule is tested by setting shared flags or calling a hook directly, so no test has to climb
// the whole column.
struct ClimbRules : ClimbFixture {
  GameManager& gm() { return GameManager::Instance(); }
  Animator& animator() { return *at("Climber/Humanoid").getComponent<Animator>(); }
  // A block in front of the climber, high above the column, with this tag.
  Object& blockAhead(const std::string& tag, Object* parent = nullptr) {
    // The block's near face lies at z -0.35 (-0.2 less half of 0.3), which is 0.4 in front of the
    // climber's origin at -0.75. Call it after open(), since it moves the climber of the loaded
    // scene.
    Object& climber = at("Climber");
    climber.transform().setPosition({0, 500, -0.75});
    Object& b = engine->scene().createObject(tag + "Block", parent);
    b.setTag(tag);
    b.transform().setPosition({0, 500, -0.2});
    b.addComponent<BoxCollider>().size = {1, 1, 0.3f};
    return b;
  }
  // Closes the opening story through the controller and lets one frame pass, so that a test starts
  // in play.
  void start() {
    gc().hidegamestory();
    frames(1);
  }
};

TEST_F(ClimbRules, ThePushNeedsTheStickPulledBeyondATenth) {
  struct Case {
    float axis;
    bool jumps;
  };
  // The limit itself does not push: -0.1 is refused and -0.2 passes. The 0.5 case shows that the
  // sign counts as well as the size. The scene is loaded anew for each case so that a jump flag
  // set by one cannot leak into the next.
  for (const Case& c : {Case{-0.1f, false}, Case{-0.2f, true}, Case{0.5f, false}, Case{-1, true}}) {
    open(1);
    start();
    engine->service<InputService>()->input().setVirtualAxis("Vertical", c.axis);
    gc().PushPlayerUpwards();
    EXPECT_EQ(animator().getBool("jump"), c.jumps) << c.axis;
  }
}

// The level controller reaches the climber's rig and the wall detector, which sit above it,
// through what the climb hands in: the push drops the limb targeting, a found balance takes it
// back, and the restart at height arms the wall check again.
TEST_F(ClimbRules, ThePushAndTheBalanceSwitchTheClimbersRigAndTheRestartRearmsTheWall) {
  open(1);
  start();
  rigControl& rig = *at("Climber/Humanoid").getComponent<rigControl>();
  ASSERT_EQ(gc().rigScript.get(), &rig);
  // Set first, so that the false after the push can only come from the push.
  rig.ikActive = true;
  engine->service<InputService>()->input().setVirtualAxis("Vertical", -1);
  gc().PushPlayerUpwards();
  EXPECT_FALSE(rig.ikActive);
  // The balance is found through this flag, which must be up before hidePlayerBtn() runs.
  gm().wallDetected = true;
  gc().hidePlayerBtn();
  EXPECT_TRUE(rig.ikActive);
  ASSERT_NE(wallDetector::Instance.get(), nullptr);
  // Marks the wall check as already used, so that the restart has something to clear.
  wallDetector::Instance->once = true;
  gc().restartFromTopHieght();
  EXPECT_FALSE(wallDetector::Instance->once);
}

TEST_F(ClimbRules, APoweredPushDoublesTheSpeedUnlessPausedOrDecided) {
  struct Case {
    bool paused, lost;
    bool powered;
  };
  // A pause or a lost run blocks only the power: the jump still starts, but IsPowerOn stays false
  // and the clock stays at 1 instead of 2.
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    open(1);
    start();
    gm().addExtraForce = true;
    gc().gamePause = c.paused;
    gc().gameOver = c.lost;
    engine->service<InputService>()->input().setVirtualAxis("Vertical", -1);
    gc().PushPlayerUpwards();
    EXPECT_TRUE(animator().getBool("jump"));
    EXPECT_EQ(gm().IsPowerOn, c.powered);
    EXPECT_EQ(engine->clock().timeScale, c.powered ? 2.0f : 1.0f);
  }
}

TEST_F(ClimbRules, TheDescentTimeGrowsWithTheLevel) {
  struct Case {
    int level;
    float seconds;
  };
  // The expected times fit 30 s plus 7.5 s per level: 37.5 at level 1, 60 at level 4 and 105 at
  // level 10.
  for (const Case& c : {Case{1, 37.5f}, Case{3, 52.5f}, Case{4, 60}, Case{10, 105}}) {
    open(c.level);
    EXPECT_FLOAT_EQ(TopChecker::Instance->descentTime(), c.seconds) << c.level;
  }
}

TEST_F(ClimbRules, TheTopIsReachedOnceThenTheDescentStartsSlowAtLevelOne) {
  open(1);
  start();
  TopChecker& top = *TopChecker::Instance;
  Contact touch;
  touch.other = &at("Climber");
  top.onTriggerEnter(touch);
  top.onTriggerEnter(touch);  // a second touch changes nothing
  EXPECT_TRUE(gm().IsMountainClimbed);
  // The touch stops the climb's countdown; it runs again only once the sequence below has ended,
  // now with the descent time.
  EXPECT_FALSE(gc().countdown.running());
  EXPECT_TRUE(gm().hideController);
  seconds(2 + 2 + 2 + 1 + 1 + 0.1f);  // the hop onto the top, then the sequence
  EXPECT_FLOAT_EQ(engine->clock().timeScale, 0.5f);
  EXPECT_TRUE(gc().countdown.running());
  EXPECT_FALSE(gm().hideController);
  // The tolerance covers the short stretch of countdown that the extra 0.1 s of waiting has
  // already used up.
  EXPECT_NEAR(gc().countdown.left(), 37.5f, 0.2f);
  seconds(2.1f);  // one second at half speed
  EXPECT_EQ(store().getInt("hurdleRegenerated"), 2);
  // A restart from the top counts 3, 2, 1 for 1.3 s each, GO for half a second, at full speed.
  gc().gameOver = true;
  gc().restartFromTopHieght();
  EXPECT_TRUE(gc().restartBool);
  EXPECT_FALSE(gc().gameOver);
  Text& count = *gc().gameCountText;
  struct Step {
    float after;
    const char* shown;
  };
  // Each wait adds to the one before. The "3" appears about 4 s after the restart and is still
  // there at 5.25 s; "2" shows at 5.40 s, "1" at 6.70 s and "GO" at 8.00 and 8.30 s. The last wait
  // ends at 8.60 s, past the half second of GO, so the story panel must be gone.
  const Step steps[] = {{4.05f, "3"}, {1.2f, "3"}, {0.15f, "2"}, {1.3f, "1"}, {1.3f, "GO"}, {0.3f, "GO"}};
  for (const Step& s : steps) {
    seconds(s.after);
    EXPECT_EQ(count.text, s.shown);
    EXPECT_TRUE(at("Canvas/Story").activeSelf());
  }
  seconds(0.3f);
  EXPECT_FALSE(at("Canvas/Story").activeSelf());
  EXPECT_FALSE(gm().hideController);
  EXPECT_FALSE(gc().restartBool);
  EXPECT_FLOAT_EQ(engine->clock().timeScale, 1.0f) << "no second slow start";
}

TEST_F(ClimbRules, AHurdlePushedHalfASecondBreaksAndAGapRestartsTheCount) {
  // The intact piece and the hidden "Broken" object share one parent, so the break can find what
  // to show in place of the piece.
  open(1);
  start();
  Object& wall = engine->scene().createObject("TestWall");
  Object& shown = engine->scene().createObject("Broken", &wall);
  shown.setActive(false);
  Object& piece = blockAhead("hurdle1", &wall);
  auto& rb = piece.addComponent<RigidBody>();
  rb.setKinematic(true);
  frames(24);  // 0.4 s
  EXPECT_TRUE(piece.transform().parent() != nullptr && rb.isKinematic());
  piece.setActive(false);
  frames(1);  // the ray sees nothing for a frame
  EXPECT_EQ(wallDetector::Instance->timeToCollide, 0);
  piece.setActive(true);
  // 24 and 26 frames would add up to 0.83 s, well past the half second, so a piece that still
  // holds proves the gap reset the count. Six more frames make 32, about 0.53 s, and it breaks.
  frames(26);
  EXPECT_TRUE(rb.isKinematic()) << "the count started again";
  frames(6);
  EXPECT_FALSE(rb.isKinematic());
  EXPECT_EQ(piece.layer(), wallDetector::kBrokenLayer);
  EXPECT_EQ(piece.tag(), "Untagged");
  EXPECT_TRUE(shown.activeSelf());
  // The shown object is detached from the wall as well as switched on.
  EXPECT_EQ(shown.transform().parent(), nullptr);
  EXPECT_TRUE(animator().getBool("jump"));
}

TEST_F(ClimbRules, AHazardAheadEndsTheRunUnlessPowered) {
  for (bool powered : {true, false}) {
    open(1);
    start();
    gm().IsPowerOn = powered;
    RigidBody& body = *at("Climber").getComponent<RigidBody>();
    body.setKinematic(false);
    // Without gravity, a downward velocity can only come from the shove and not from falling.
    body.setUseGravity(false);
    blockAhead("loinhit");
    frames(2);
    EXPECT_EQ(gc().gameOver, !powered);
    EXPECT_EQ(gc().lossReason, powered ? LossReason::None : LossReason::Fell);
    if (!powered) {
      EXPECT_EQ(body.constraints(), 0) << "let go of the face";
      EXPECT_LT(body.velocity().x, 0) << "shoved left";
      EXPECT_LT(body.velocity().y, 0) << "and down";
    }
  }
}

TEST_F(ClimbRules, TheGroundJudgesTheDescentLandingBySafeLanding) {
  for (bool safe : {true, false}) {
    open(1);
    start();
    // Set by hand, so that the ground treats the touch as the end of the descent.
    gm().IsMountainClimbed = true;
    gm().safelanding = safe;
    Contact touch;
    touch.other = &at("Climber");
    GroundScript::Instance->onTriggerEnter(touch);
    EXPECT_EQ(gc().gameWin, safe);
    EXPECT_EQ(gc().gameOver, !safe);
    EXPECT_EQ(gc().lossReason, safe ? LossReason::None : LossReason::Fell);
    EXPECT_TRUE(gm().hideController);
    // Either verdict freezes the climber and hides the controls; only the result differs.
    EXPECT_EQ(at("Climber").getComponent<RigidBody>()->constraints(), static_cast<int>(freezeAll));
  }
}

TEST_F(ClimbRules, AFallOffTheFaceEndsWithTheClimberCrumpledWhereItLands) {
  open(1);
  start();
  RigidBody* spine = at("Climber/Humanoid/Hips/Spine").getComponent<RigidBody>();
  ASSERT_TRUE(spine->isKinematic());
  gm().unStableState = true;  // past a "fall" volume
  GroundScript::Instance->once = false;  // off the ground since the start
  Contact touch;
  touch.other = &at("Climber");
  GroundScript::Instance->onTriggerEnter(touch);
  frames(2);
  EXPECT_TRUE(gc().gameOver);
  EXPECT_TRUE(ClimbCourse::Instance->crumpled());
  EXPECT_FALSE(animator().enabled()) << "the animation let go of the limbs";
  EXPECT_FALSE(spine->isKinematic());
  EXPECT_TRUE(at("Climber").getComponent<RigidBody>()->isKinematic()) << "the climber's own body stays put";
  // A landing without the fall only stops the climber.
  open(1);
  start();
  GroundScript::Instance->once = false;
  // Looked up again because open() loaded the scene anew, and the earlier pointer belongs to the
  // previous climber.
  touch.other = &at("Climber");
  GroundScript::Instance->onTriggerEnter(touch);
  frames(2);
  EXPECT_FALSE(ClimbCourse::Instance->crumpled());
  EXPECT_TRUE(animator().enabled());
}

TEST_F(ClimbRules, TheHoldCapsTheSpeedAndReleasingWhileHiddenKeepsIt) {
  open(1);
  start();
  RigidBody& body = *at("Climber").getComponent<RigidBody>();
  body.setKinematic(false);
  gc().stopPlayerFalling();
  // Far above the cap, so a single frame has to cut 20 down to 0.1; the small extra below allows
  // for float rounding.
  body.setVelocity({0, -20, 0});
  frames(1);
  EXPECT_LE(body.velocity().length(), 0.1f + 1e-4f);
  // The controls must be hidden before the release, since the case under test is a release that
  // arrives while they are hidden.
  gc().hideControls();
  gc().stopFallFunc();
  EXPECT_TRUE(gm().IsFalling);
}

}  // namespace
}  // namespace cc::test
