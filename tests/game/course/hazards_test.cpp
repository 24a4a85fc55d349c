/*
 * Drives the course's dangers and helpers: police hits, the fuel pump, water, falls, camera
 * volumes, traffic, the point chain, the finish and the story text. Contacts are dispatched
 * directly, and what follows is read from the level controller and the shared game record.
 * Outcomes are mostly delayed, so a test sets up a state, delivers the contact and checks on both
 * sides of the delay. The win and loss flags are set at once, while the matching pop-up comes
 * later, and several effects depend on those flags still being clear.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "engine/nav/nav_agent.hpp"
#include "game/level/book_reading_script.hpp"
#include "game/level/nav_follow_player.hpp"
#include "game/level/player_falling.hpp"
#include "game/level/count_points.hpp"
#include "game/level/fill_bar_value.hpp"
#include "game/level/police_and_fuel.hpp"
#include "game/level/pump_refill_sysystem.hpp"
#include "tests/game/course/course_fixture.hpp"

namespace cc::test {
namespace {

class HazardTest : public CourseTest {
 protected:
  // The truck receives the contact and the police car is the other side; swapping them would
  // address a different object's handlers.
  void hit() { dispatchContact(truck(), ContactEvent::CollisionEnter, contactFrom(obj("Police/PoliceCar1"))); }
  bool controlled() { return gc().TruckScipt->canControl(); }
};

TEST_F(HazardTest, ThreePoliceHitsTenSecondsApartLoseTheLevelOneSecondAfterTheThird) {
  load();
  const auto& lifes = gc().playerData.lifes;
  hit();
  EXPECT_EQ(gm().GameChances, 2);
  // Life icons go out from the highest index down: the first hit hides index 2, the second index
  // 1.
  EXPECT_FALSE(lifes[2]->activeSelf());
  EXPECT_TRUE(gc().playerData.healthPointText->activeSelf());
  EXPECT_TRUE(gm().isTruckHit);
  EXPECT_FALSE(gm().followTruck);

  advance(5);
  hit();  // inside the 10 s window: ignored
  EXPECT_EQ(gm().GameChances, 2);
  // Brings the time since the first hit to 10.1 s, just past the window, so the next hit counts.
  advance(5.1);
  EXPECT_FALSE(gm().isTruckHit);
  EXPECT_FALSE(gc().playerData.healthPointText->activeSelf());

  hit();
  EXPECT_EQ(gm().GameChances, 1);
  EXPECT_FALSE(lifes[1]->activeSelf());
  advance(10.1);
  hit();
  EXPECT_TRUE(gc().gameOver);
  // The third hit ends the level without hiding the last icon.
  EXPECT_TRUE(lifes[0]->activeSelf());
  EXPECT_FALSE(controlled());
  EXPECT_FALSE(popUp(2));
  advance(0.9);
  EXPECT_FALSE(popUp(2));
  advance(0.2);
  EXPECT_TRUE(popUp(2));
}

TEST_F(HazardTest, HitAfterTheLevelIsDecidedOnlyPausesTheChase) {
  load();
  gm().followTruck = true;
  // With the level already won, a hit still clears followTruck but costs no chance, so the count
  // stays at its starting 3.
  gc().gameWin = true;
  hit();
  EXPECT_FALSE(gm().followTruck);
  EXPECT_EQ(gm().GameChances, 3);
  // A hit by anything other than the police does nothing.
  gc().gameWin = false;
  // Cleared by hand so the flag can show whether the wall contact sets it.
  gm().isTruckHit = false;
  dispatchContact(truck(), ContactEvent::CollisionEnter, contactFrom(engine().scene().createObject("Wall")));
  EXPECT_FALSE(gm().isTruckHit);
}

TEST_F(HazardTest, PumpFromTenSecondsOfSixtyRefillsThenLocksForTwentySeconds) {
  load();
  gc().countdown.setFull(60);
  gc().countdown.setLeft(10);
  auto& pump = *obj("Levels/Level1/Pump").getComponent<pumpRefillSysystem>();
  trigger("Levels/Level1/Pump");
  EXPECT_FALSE(gc().countdown.running());
  EXPECT_FALSE(controlled());
  EXPECT_TRUE(engine().log().contains("Player"));
  float last = gc().countdown.left();
  int frames = 0;
  // A stopped countdown means the truck is held. The cap of 1000 frames, about 16.7 s, turns a
  // refill that never ends into a failure.
  while (!gc().countdown.running() && frames < 1000) {
    step(1);
    ++frames;
    // Tested again after the step: in the frame of release the countdown runs once more, so its
    // value may fall and the text is hidden.
    if (!gc().countdown.running()) {
      EXPECT_GE(gc().countdown.left(), last);  // only rises while held
      EXPECT_TRUE(gc().playerData.refillFuelText->activeSelf());
    }
    last = gc().countdown.left();
  }
  ASSERT_LT(frames, 1000);
  // Release comes within one second of full, so 59 of 60 is enough; the small margin allows for
  // countdown time already spent in that frame.
  EXPECT_GE(gc().countdown.left(), 59.0f - 0.05f);
  EXPECT_TRUE(controlled());
  EXPECT_FALSE(gc().playerData.refillFuelText->activeSelf());
  EXPECT_TRUE(pump.refillAfterSomeTime);
  const float distance = pump.Distance;
  EXPECT_GT(distance, 0.05f);

  // During the lock the pump still holds the truck but does not refill.
  advance(5);
  trigger("Levels/Level1/Pump");
  EXPECT_FALSE(gc().countdown.running());
  // The truck is held but locked out, so neither the fuel nor the pump's Distance may move. 5 + 10
  // s stay inside the 20 s lock and another 5.2 s end it.
  const float held = gc().countdown.left();
  advance(10);
  EXPECT_FLOAT_EQ(gc().countdown.left(), held);
  EXPECT_FLOAT_EQ(pump.Distance, distance);
  advance(5.2);
  EXPECT_FALSE(pump.refillAfterSomeTime);
  step(2);
  // The refill starts as soon as the lock ends, without a new contact, because the truck is still
  // held.
  EXPECT_GT(gc().countdown.left(), held);
}

TEST_F(HazardTest, PumpWithinOneSecondOfFullReleasesOnTheNextFrame) {
  load();
  gc().countdown.setFull(60);
  // Already above the 59 at which a refill ends. The contact still takes control away first, and
  // the release comes from the next frame's update; even this short stop starts the lock.
  gc().countdown.setLeft(59.5f);
  trigger("Levels/Level1/Pump");
  EXPECT_FALSE(controlled());
  step(1);
  EXPECT_TRUE(controlled());
  EXPECT_TRUE(gc().countdown.running());
  EXPECT_TRUE(obj("Levels/Level1/Pump").getComponent<pumpRefillSysystem>()->refillAfterSomeTime);
}

TEST_F(HazardTest, WaterOneSecondBeforeTheCountdownEndsLosesThroughTheWater) {
  load();
  // The countdown would run out after two seconds, before the three-second delay of the water's
  // loss. Since the level is already decided, its end must not add a second loss.
  gc().countdown.setLeft(2.0f);
  const int vibrations = engine().platform().vibrationCount();
  trigger("Levels/Level1/Water");
  EXPECT_TRUE(gc().gameOver);
  advance(2);
  EXPECT_FALSE(gc().vibOnce);  // the countdown's own loss never ran
  EXPECT_FALSE(popUp(2));
  EXPECT_EQ(engine().platform().vibrationCount(), vibrations);
  // 3.1 s after the contact, so the pop-up shown is the water's.
  advance(1.1);
  EXPECT_TRUE(popUp(2));
  // Water after the level is decided does nothing more.
  trigger("Levels/Level1/Water");
}

TEST_F(HazardTest, FallVolumeRightsTheTruckEvenDuringAResetAndRestartsIt) {
  load();
  resetCarFromStart(gc(), 1);
  advance(1.5);
  const Vec3 before = truck().transform().position();
  trigger("Levels/Level1/Fall");
  // The fall volume moves the truck although a reset is in progress, unlike a second
  // resetCarFromStart call, which is ignored during one.
  EXPECT_TRUE(gc().resetAgain);
  const Vec3 after = truck().transform().position();
  EXPECT_NEAR(after.y - before.y, 1.0f, 0.05f);
  EXPECT_GE(after.x - before.x, 0.5f - 1e-3f);
  EXPECT_LE(after.x - before.x, 0.7f + 1e-3f);
  // The first reset's end no longer applies: the restarted one runs its full 2.3 s.
  advance(1.5);
  EXPECT_TRUE(gc().resetAgain);
  // 2.4 s after the fall. The first reset alone would have ended 0.8 s after it, so still being in
  // a reset at 1.5 s shows that the timer started over.
  advance(0.9);
  EXPECT_FALSE(gc().resetAgain);
}

TEST_F(HazardTest, TwoResetsWithinTheirRoutineMoveTheTruckOnce) {
  load();
  // Turned by 90 degrees and tipped by 30: the reset has to keep the heading and remove the tilt.
  truck().transform().setRotation(Quat::euler(0, 90, 30));
  const Vec3 start = truck().transform().position();
  resetCarFromStart(gc(), 1);
  const Vec3 once = truck().transform().position();
  const Vec3 euler = truck().transform().eulerAngles();
  EXPECT_NEAR(euler.x, 0, 0.1f);
  EXPECT_NEAR(euler.y, 90, 0.1f);
  EXPECT_NEAR(euler.z, 0, 0.1f);
  // Rotation stays frozen during the reset, so physics cannot tip the truck again before it
  // settles.
  EXPECT_NE(truck().getComponent<RigidBody>()->constraints() & static_cast<int>(freezeRotation), 0);
  advance(1);
  resetCarFromStart(gc(), 1);
  const Vec3 now = truck().transform().position();
  EXPECT_LT(std::hypot(now.x - once.x, now.z - once.z), 0.05f);  // only gravity moved it since
  // The first call did move the truck, so the unchanged position above is not the result of two
  // calls that did nothing.
  EXPECT_GT(distance(once, start), 1.0f);
  // 2.4 s after the first call. Had the ignored second call extended the reset, it would last
  // until 3.3 s.
  advance(1.4);
  EXPECT_FALSE(gc().resetAgain);
  EXPECT_EQ(truck().getComponent<RigidBody>()->constraints() & static_cast<int>(freezeRotation), 0);
}

TEST_F(HazardTest, DangerZoneShowsTheWarningWhileInside) {
  load();
  EXPECT_FALSE(gc().warningMsg->activeSelf());
  trigger("Levels/Level1/DangerZone");
  EXPECT_TRUE(gc().warningMsg->activeSelf());
  // The warning has no timer; it is the exit contact that hides it.
  trigger("Levels/Level1/DangerZone", ContactEvent::TriggerExit);
  EXPECT_FALSE(gc().warningMsg->activeSelf());
}

TEST_F(HazardTest, CameraVolumesSwitchTopViewWithSlowMotionAndBack) {
  load();
  ChaseCamera& cam = *gc().playerData.playerCam;
  trigger("Levels/Level1/TopView");
  EXPECT_EQ(cam.mode, CameraMode::topView);
  EXPECT_FLOAT_EQ(engine().clock().timeScale, 0.7f);
  trigger("Levels/Level1/GroundView");
  EXPECT_EQ(cam.mode, CameraMode::thirdPerson);
  EXPECT_FLOAT_EQ(engine().clock().timeScale, 1.0f);
  // Paused: the camera changes, the frozen time stays.
  gc().pauseGame1();
  trigger("Levels/Level1/TopView");
  EXPECT_EQ(cam.mode, CameraMode::topView);
  // Writing 0.7 here would set the game moving behind the pause, so the volume has to leave a
  // stopped clock alone.
  EXPECT_FLOAT_EQ(engine().clock().timeScale, 0.0f);
}

TEST_F(HazardTest, RetaggingHappensOnceForTheTruckOnly) {
  load();
  // The police car goes first, to show that a foreign contact neither retags anything nor uses up
  // the single retagging meant for the truck.
  trigger(obj("Levels/Level1/RoadTag"), obj("Police/PoliceCar1"));
  EXPECT_NE(obj("Levels/Level1/Terrain").tag(), "Scene");
  trigger("Levels/Level1/RoadTag");
  EXPECT_EQ(obj("Levels/Level1/Terrain").tag(), "Scene");
  for (const auto& piece : obj("Levels/Level1/Road").children()) EXPECT_EQ(piece->tag(), "Scene");
}

TEST_F(HazardTest, FillBarRisesOneBarPerSecondUpToItsValue) {
  load();
  Object& bar = obj("Canvas/Bar");
  auto& fill = *bar.getComponent<fillBarValue>();
  fill.fillValue = 0.5f;
  // Switching the bar off and on restarts its fill from zero with the value just set.
  bar.setActive(false);
  bar.setActive(true);
  Image& img = *bar.getComponent<Image>();
  EXPECT_FLOAT_EQ(img.fillAmount, 0.0f);
  advance(0.25, 0.01f);
  EXPECT_NEAR(img.fillAmount, 0.25f, 0.02f);
  advance(1, 0.01f);
  EXPECT_GE(img.fillAmount, 0.5f);
  // The bar may pass its value by one step, and a step of 0.01 s adds 0.01, hence the allowance of
  // 0.011.
  EXPECT_LE(img.fillAmount, 0.5f + 0.011f);
}

TEST_F(HazardTest, ArrowTurnsOnlyAboutTheVerticalAxisTowardTheNextPoint) {
  load();
  Object& arrow = obj("Arrow");
  Object& target = engine().scene().createObject("Target");
  const Vec3 a = arrow.transform().position();
  // Mostly above the arrow: pointing straight at it would tilt the arrow steeply. With the height
  // ignored, the direction is purely along x, giving (1, 0, 0).
  target.transform().setPosition(a + Vec3{10, 50, 0});
  gm().pointName = &target;
  step(1);
  const Vec3 f = arrow.transform().forward();
  EXPECT_NEAR(f.x, 1, 1e-3f);
  EXPECT_NEAR(f.y, 0, 1e-3f);
}

TEST_F(HazardTest, TrafficBandsOfTheLevels) {
  struct Case {
    int level, band;
  };
  // The cases sit on the edges of the bands: 1 to 10, 11 and 12, 13 to 17, 18 to 20, and -1 for
  // level 21.
  for (Case c : {Case{1, 0}, Case{10, 0}, Case{11, 1}, Case{12, 1}, Case{13, 2}, Case{17, 2}, Case{18, 3}, Case{20, 3}, Case{21, -1}}) {
    EXPECT_EQ(trafficBand(c.level), c.band) << c.level;
  }
  for (Case c : {Case{10, 0}, Case{11, 1}, Case{17, 2}, Case{18, 3}, Case{20, 3}, Case{21, -1}}) {
    load(c.level);
    for (int b = 0; b < 4; ++b) {
      // For level 21 the band is -1, which matches no index, so every group is expected to be off.
      const bool on = b == c.band;
      EXPECT_EQ(gc().playerData.environments[b]->activeSelf(), on) << c.level << " " << b;
      EXPECT_EQ(gc().playerData.trafficManagers[b]->activeSelf(), on) << c.level << " " << b;
      EXPECT_EQ(gc().playerData.trafficSpawners[b]->activeSelf(), on) << c.level << " " << b;
    }
  }
}

TEST_F(HazardTest, PointChainCountsDownAndWinsNineSecondsAfterTheLast) {
  load();
  Text& target = *gc().targetText;
  EXPECT_EQ(target.text, "5");
  for (int i = 1; i <= 5; ++i) {
    Object& p = obj("Levels/Level1/Points/P" + std::to_string(i));
    ASSERT_TRUE(p.activeInHierarchy()) << i;
    // Read before the contact, since it is compared afterwards with the respawn position stored by
    // the collection.
    const Vec3 where = p.transform().position();
    trigger(p, truck());
    EXPECT_EQ(target.text, std::to_string(5 - i));
    EXPECT_FALSE(p.activeSelf());
    EXPECT_EQ(gm().hoverBoardRespawnPos, where);
    trigger(p, truck());  // collected: ignored
    EXPECT_EQ(gm().checkPointCounter, i);
    step(1);
  }
  EXPECT_NE(engine().find("Effect1"), nullptr);  // the first point's effect stays in the world
  EXPECT_TRUE(gc().gameWin);
  EXPECT_FALSE(gc().countdown.running());
  // The win is timed from the fifth point. The loop's last frame and these 8.9 s stay under nine
  // seconds, and the next 0.2 s go past it.
  advance(8.9);
  EXPECT_FALSE(popUp(0));
  advance(0.2);
  EXPECT_TRUE(popUp(0));
}

TEST_F(HazardTest, FinishNeedsACoupledTrailer) {
  load();
  Object& finish = obj("Levels/Level1/Finish");
  trigger(finish, truck());
  EXPECT_FALSE(gc().gameWin);
  EXPECT_TRUE(controlled());
  // Sets the flag directly in place of a real coupling, which needs physics; the finish decides by
  // this flag.
  gm().checkTrailerAttached = true;
  trigger(finish, truck());
  EXPECT_TRUE(gc().gameWin);
  EXPECT_FALSE(controlled());
  EXPECT_TRUE(gc().playerData.levelCompleteSound->isPlaying());
  advance(2.9);
  EXPECT_FALSE(popUp(0));
  advance(0.2);
  EXPECT_TRUE(popUp(0));
}

TEST_F(HazardTest, FinishAfterALossDoesNothing) {
  load();
  // With the trailer condition met, the earlier loss is the one thing left to block the win.
  gm().checkTrailerAttached = true;
  gc().gameOver = true;
  trigger("Levels/Level1/Finish");
  EXPECT_FALSE(gc().gameWin);
  EXPECT_TRUE(controlled());
}

TEST_F(HazardTest, TypewriterTypesTheMissionOneCharacterAtATimeAndAppends) {
  // Started is false, so the story panel stays open instead of being closed by the fixture.
  load(3, 0, false);
  Text& story = *gc().storyText;
  const std::string mission = "Link the container trailer and supply it.";
  // Restart from a known moment: enabling the panel starts a new typing after 0.1 s.
  Object& panel = *gc().Story;
  panel.setActive(false);
  // Typing appends to whatever the text holds, so leftovers from the first run have to go before
  // the panel is enabled again.
  story.text.clear();
  panel.setActive(true);
  advance(0.09, 0.01f);
  EXPECT_EQ(story.text, "");
  advance(0.02, 0.01f);  // 0.11 s
  EXPECT_EQ(story.text, "L");
  advance(0.05, 0.01f);  // 0.16 s
  EXPECT_EQ(story.text, "Li");
  advance(1.93, 0.01f);  // 2.09 s: the last character is due at 0.1 + 40 x 0.05
  // Character n is due at 0.1 + (n - 1) x 0.05 s. The sentence has 41 characters, so at 2.09 s the
  // full stop, due at 2.1 s, is still missing.
  EXPECT_EQ(story.text, mission.substr(0, 40));
  advance(0.02, 0.01f);
  EXPECT_EQ(story.text, mission);
  // Enabled again without clearing: the sentence twice. Time held still holds the typing.
  panel.setActive(false);
  panel.setActive(true);
  engine().setTimeScale(0);
  // A second of real time passes with the clock stopped: nothing is typed, and enabling the panel
  // has not erased the first sentence.
  advance(1);
  EXPECT_EQ(story.text, mission);
  engine().setTimeScale(1);
  advance(2.2, 0.01f);
  EXPECT_EQ(story.text, mission + mission);
}


TEST_F(HazardTest, NavigationAgentFollowsTheTruckFromFiveSecondsAndStopsAtTheEnd) {
  load();
  Object& agentObj = *gc().playerData.navAgent;
  auto* agent = agentObj.getComponent<NavAgent>();
  EXPECT_FALSE(agent->enabled());
  advance(5.1);
  ASSERT_TRUE(agent->enabled());
  EXPECT_TRUE(agentObj.getComponent<NavFollowPlayer>()->enabled());
  // Moves the truck far at once, so a destination close to it after two frames must have been
  // updated since.
  gc().TruckScipt->teleport({0, 0, 30}, Quat());
  step(2);
  EXPECT_LT(distance(agent->destination(), truck().transform().position()), 0.5f);
  EXPECT_FALSE(agent->isStopped());
  gc().gameOver = true;
  step(1);
  EXPECT_TRUE(agent->isStopped());
}

TEST_F(HazardTest, SmallHooks) {
  load();
  // The character's animation event reaches the controller's hold hook.
  obj("Vehicles/Truck").addComponent<PlayerFalling>().playerFalling();
  EXPECT_TRUE(gm().IsFalling);
  // The point's helicopter keys are written once.
  engine().store().setInt("hover3", 2);
  obj("Levels/Level1/Points/P1").getComponent<countPoints>()->playNewHeliAnim();
  EXPECT_EQ(engine().store().getInt("hover2"), 1);
  EXPECT_EQ(engine().store().getInt("hover3"), 2);
}


TEST_F(HazardTest, TheCourseSceneRunsWithoutErrorLines) {
  load();
  gc().TruckScipt->setDriverInput(1, 0.3f, 0);
  advance(8);
  // Reads the log from its beginning, so errors while loading count as well as those from the
  // drive. Lower levels such as warnings are accepted.
  for (const auto& e : engine().log().entries()) EXPECT_NE(e.level, LogLevel::Error) << e.category << ": " << e.text;
}

}  // namespace
}  // namespace cc::test
