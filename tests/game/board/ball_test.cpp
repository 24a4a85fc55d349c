// The ball board: jump requests, turn rates by board, throttle in the air, the ring, the carrying
// and dropping platforms and the follower.
#include <cmath>

#include "engine/render/line_renderer.hpp"
#include "game/fx/destroy_self.hpp"
#include "game/modes/board/circle_draw.hpp"
#include "game/modes/board/follow_ball_pos.hpp"
#include "game/modes/board/kin_false.hpp"
#include "game/modes/board/make_child.hpp"
#include "tests/game/board/board_fixture.hpp"

namespace cc::test {
namespace {

using BallTest = BoardFixture;

// The request lives in two flags. setJump sets both; jump1 is the pending jump and drops when a
// grounded step carries it out, while startJump stays set through the 1.2 s window and makes
// further calls do nothing.
TEST_F(BallTest, FirstJumpFreesTheBodyHidesTheHintAndGivesOneImpulsePerWindow) {
  ASSERT_TRUE(body->isKinematic());
  script->setJump();
  EXPECT_FALSE(body->isKinematic());
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_TRUE(script->jump1);
  EXPECT_TRUE(script->startJump);
  frames(1);  // the next grounded step carries it out
  EXPECT_FALSE(script->jump1);
  // The bound lies below the impulse of 2 so that gravity acting within the same frame cannot fail
  // the check.
  EXPECT_GT(body->velocity().y, 1.5f);

  advance(0.6);
  script->setJump();  // within 1.2 s of the first: ignored
  EXPECT_FALSE(script->jump1);
  advance(0.7);  // 1.3 s after the first request
  // startJump has to drop by itself with time. By now 1 + 36 + 42 = 79 frames have passed, about
  // 1.32 s, so the next request is accepted.
  EXPECT_FALSE(script->startJump);
  script->setJump();
  EXPECT_TRUE(script->jump1);
}

// The landing is recognised by jump1 going from set to clear, so the test needs no contact event
// of its own.
TEST_F(BallTest, JumpRequestedInTheAirHappensOnLanding) {
  body->setKinematic(false);
  ball->transform().setPosition({0, 4, 0});
  frames(1);
  script->setJump();
  float lastVy = 0;
  int landedFrame = -1;
  // The 120 frames are 2 s, ample for a fall of 3.5 from height 4 to the resting height of 0.5.
  // The loop ends early at the landing.
  for (int i = 0; i < 120 && landedFrame < 0; ++i) {
    // Read before the frame, so that a change during it shows. lastVy then keeps the speed of the
    // last frame in which the jump was still pending.
    const bool wasPending = script->jump1;
    frames(1);
    if (wasPending && !script->jump1) landedFrame = i;
    else lastVy = body->velocity().y;
  }
  ASSERT_GE(landedFrame, 0) << "the pending jump never happened";
  EXPECT_LT(lastVy, 0.0f);                  // it was still falling the frame before
  EXPECT_GT(body->velocity().y - lastVy, 1.5f);  // the impulse of 2 at the landing
  // The centre of a resting ball is at 0.5, so a height under 1 shows that the jump began at the
  // ground and not in mid-air.
  EXPECT_LT(ball->transform().position().y, 1.0f);
}

// One row: the board, the forward speed and the two inputs, then the turn rate and side push
// expected. Board 0 must not turn, yet is still pushed.
struct TurnCase {
  int gun;
  float speed;
  float h, v;
  float degreesPerSecond;
  bool pushRight;
};

TEST_F(BallTest, TurnRatesByBoardAndTheThrottleDrivenSidePush) {
  const TurnCase cases[] = {
      {2, 4, 1, 1, 72, true},   {2, 4, -1, 1, -72, false}, {1, 4, 1, 1, 50, true}, {3, 4, 0.3f, 1, 98, true},
      {1, 0, 1, 0, 64, false},  {2, 0.5f, -1, 0, -81, false}, {3, 0, 0.2f, 0, 100, false}, {0, 4, 1, 1, 0, true},
      {0, 0, -1, 0, 0, false},
  };
  body->setKinematic(false);
  // Without gravity the ball stays at height 0.5, just touching the slab, while Move and the step
  // are run by hand.
  body->setUseGravity(false);
  for (const TurnCase& c : cases) {
    SCOPED_TRACE("gunNum " + std::to_string(c.gun) + " speed " + std::to_string(c.speed) + " h " + std::to_string(c.h));
    gm().gunNum = c.gun;
    ball->transform().setPosition({0, 0.5f, 0});
    ball->transform().setEulerAngles({0, 0, 0});
    // Move adds to this angle, and all rows share one ball. Starting from zero makes the value
    // after one call the turn of a single step.
    script->playerYValue = 0;
    body->setVelocity({0, 0, c.speed});
    script->Move({}, false, c.h, c.v);
    const float dt = engine->clock().fixedDeltaTime;
    // Dividing one step's angle by the step length gives the rate. With a step of 0.02 s, for
    // example, 72 degrees per second would be 1.44 degrees.
    EXPECT_NEAR(script->playerYValue / dt, c.degreesPerSecond, 0.01f);
    float yaw = ball->transform().eulerAngles().y;
    // Brings a left turn back to a negative angle: a yaw read as 358.56 becomes -1.44 and can be
    // compared with playerYValue.
    if (yaw > 180) yaw -= 360;
    EXPECT_NEAR(yaw, script->playerYValue, 1e-3f);  // the heading is imposed
    // One physics step shows the push: right of 4 (speed times throttle), or none.
    body->setVelocity({0, 0, c.speed});
    // The velocity was put back to straight ahead after Move, so any sideways speed read below
    // comes from this step, in which the push takes effect.
    engine->service<PhysicsService>()->fixedStep(dt);
    const float sideways = body->velocity().x;
    if (c.pushRight) EXPECT_GT(sideways, 0.05f);
    else EXPECT_LT(std::fabs(sideways), 0.02f);
  }
}

TEST_F(BallTest, ThrottleInTheAirChangesDragOnly) {
  body->setKinematic(false);
  body->setUseGravity(false);
  ball->transform().setPosition({0, 6, 0});
  for (float v : {1.0f, -1.0f}) {
    body->setVelocity({0, 0, 3});
    script->Move({}, false, 0, v);
    EXPECT_FLOAT_EQ(body->drag(), v > 0 ? 0.5f : 1.0f);
    engine->service<PhysicsService>()->fixedStep(engine->clock().fixedDeltaTime);
    // The upper bound rules out a forward push in the air and the lower one a brake; only the
    // small loss from drag fits between them.
    EXPECT_LE(body->velocity().z, 3.0f);
    EXPECT_GT(body->velocity().z, 2.9f);
  }
  // With no throttle neither the drag nor the speed is touched by the board.
  body->setDrag(0.25f);
  script->Move({}, false, 0, 0);
  // 0.25 is neither of the two values the throttle sets, so finding it unchanged shows that drag
  // was not written.
  EXPECT_FLOAT_EQ(body->drag(), 0.25f);
}

// Steps are 360 / segments, here 90 degrees, and one extra point repeats the first to close the
// ring. The unequal radii would expose x and z being swapped.
TEST_F(BallTest, RingOfFourSegmentsHasFivePointsFrom20Degrees) {
  Object& ring = make("Ring", {10, 2, 0});
  ring.addComponent<LineRenderer>();
  auto& c = ring.addComponent<circleDraw>();
  c.segments = 4;
  c.xradius = 5;
  c.yradius = 3;
  frames(1);
  // The ring object stands at {10, 2, 0}, yet the points are expected around zero: they are local,
  // which is why useWorldSpace must be off.
  const auto& pts = ring.getComponent<LineRenderer>()->positions;
  ASSERT_EQ(pts.size(), 5u);
  EXPECT_FALSE(ring.getComponent<LineRenderer>()->useWorldSpace);
  const float degrees[] = {20, 110, 200, 290, 380};
  for (int i = 0; i < 5; ++i) {
    const float a = degrees[i] * 3.14159265f / 180;
    EXPECT_NEAR(pts[static_cast<std::size_t>(i)].x, std::sin(a) * 5, 1e-4f) << i;
    EXPECT_FLOAT_EQ(pts[static_cast<std::size_t>(i)].y, 0) << i;
    EXPECT_NEAR(pts[static_cast<std::size_t>(i)].z, std::cos(a) * 3, 1e-4f) << i;
  }
  EXPECT_NEAR(pts[4].x, pts[0].x, 1e-4f);  // closed
}

TEST_F(BallTest, CarryingPlatformTakesTheRiderAlongAndLetsGoOnLeaving) {
  Object& holder = make("OldParent", {});
  ball->transform().setParent(&holder.transform(), true);
  Object& platform = make("Platform", {0, 0, 0});
  platform.addComponent<makeChild>();
  frames(1);
  dispatchContact(platform, ContactEvent::TriggerStay, contactWith(*ball));
  frames(1);
  ASSERT_EQ(ball->parent(), &platform);
  const Vec3 before = ball->transform().position();
  platform.transform().translate({3, 0, 0});
  // No frame runs between the move and this check, so the ball follows purely through being a
  // child of the platform.
  EXPECT_NEAR(ball->transform().position().x - before.x, 3, 1e-4f);
  dispatchContact(platform, ContactEvent::TriggerExit, contactWith(*ball));
  frames(1);
  // Leaving clears the parent altogether; the ball does not go back to OldParent, which held it
  // before the ride.
  EXPECT_EQ(ball->parent(), nullptr);
  // Others are not carried.
  Object& box = make("Crate", {});
  dispatchContact(platform, ContactEvent::TriggerStay, contactWith(box));
  frames(1);
  EXPECT_EQ(box.parent(), nullptr);
}

// Two delays run in turn. The player's contact starts kinFalseTime, whose end frees the body and
// enables destroySelf, and only then does waitingTimeToHide count: free after about 1 s, gone
// after about 4 s.
TEST_F(BallTest, DroppingPlatformFallsAfterItsDelayAndGoes) {
  Object& platform = make("Drop", {0, 5, 30});
  platform.setActive(false);  // configured before it wakes, as a scene file does
  auto& rb = platform.addComponent<RigidBody>();
  rb.setKinematic(true);
  platform.addComponent<BoxCollider>().size = {4, 0.5f, 4};
  auto& timer = platform.addComponent<destroySelf>();
  timer.waitingTimeToHide = 3;
  // Switched off before the platform wakes, or its countdown would start at once instead of with
  // the fall.
  timer.setEnabled(false);
  auto& drop = platform.addComponent<kinFalse>();
  drop.kinFalseTime = 1;
  // This reference turns empty when the object is destroyed. After that the plain references
  // platform, rb and timer must not be used.
  Ref<Object> alive = &platform;
  platform.setActive(true);
  frames(1);
  dispatchContact(platform, ContactEvent::CollisionEnter, contactWith(make("Crate", {})));
  // Longer than the 1 s delay, so a drop wrongly started by the crate would show.
  advance(1.5);
  EXPECT_TRUE(rb.isKinematic());  // only the player drops it
  dispatchContact(platform, ContactEvent::CollisionEnter, contactWith(*ball));
  advance(0.9);
  EXPECT_TRUE(rb.isKinematic());
  advance(0.2);
  EXPECT_FALSE(rb.isKinematic());
  EXPECT_TRUE(timer.enabled());
  EXPECT_LT(platform.transform().position().y, 5.0f + 1e-3f);
  advance(3.1);
  EXPECT_FALSE(alive);
}

TEST_F(BallTest, DestroyTimerRestartsWithEachEnablingAndStopsWhenSwitchedOff) {
  Object& o = make("Smoke", {});
  o.setActive(false);
  o.addComponent<destroySelf>().waitingTimeToHide = 2;
  Ref<Object> alive = &o;
  o.setActive(true);
  advance(1.5);
  o.setActive(false);  // the pending timer stops
  advance(1);
  // 2.5 s have passed since the first enabling, more than the delay of 2, so a timer that kept
  // running would have destroyed it.
  EXPECT_TRUE(alive);
  o.setActive(true);  // a fresh full delay
  advance(1.9);
  // Had the timer resumed with its remaining 0.5 s, the object would be gone by now.
  EXPECT_TRUE(alive);
  advance(0.2);
  EXPECT_FALSE(alive);
}

TEST_F(BallTest, FollowerCopiesPositionAndHeadingButNotTilt) {
  Object& rider = make("Rider", {});
  rider.addComponent<followBallPos>().Ball = ball;
  ball->transform().setPosition({4, 2, -3});
  ball->transform().setEulerAngles({30, 75, 10});
  frames(1);
  const Vec3 p = rider.transform().position();
  EXPECT_NEAR(p.x, 4, 1e-3f);
  EXPECT_NEAR(p.z, -3, 1e-3f);
  const Vec3 e = rider.transform().eulerAngles();
  // Compared with the ball's heading after the frame, not with the 75 set above, so a change to
  // the ball during that frame does not matter.
  EXPECT_NEAR(e.y, ball->transform().eulerAngles().y, 1e-2f);
  EXPECT_NEAR(e.x, 0, 1e-2f);
  EXPECT_NEAR(e.z, 0, 1e-2f);
}

}  // namespace
}  // namespace cc::test
