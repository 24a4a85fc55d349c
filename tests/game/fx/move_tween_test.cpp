/*
 * Puts a moveTween on a car and checks when the move starts, which axes it changes and what
 * happens to the tag on the car's child. The fixture's constructor prepares the player, the
 * controller that leads to it and the road; makeCar then builds an inactive car, and each test
 * activates it and steps frames. A car with permission waits for the player to come near, one
 * without it starts on being enabled. Order matters throughout: values and start positions are set
 * before activation.
 */
#include "game/fx/move_tween.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/modules.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc {
namespace {

using M = moveTween;

// A crossing car under a road parent that sits off the origin (moves are in the parent's space),
// with a body child that carries the tag, and a player the controller knows.
struct MoveTweenTest : ::testing::Test, test::GameFixture {
  // The scene creates these objects and the fixture only points at them. Each makeCar call aims
  // car and body at a new pair, so a table test destroys the old car first.
  Object* road = nullptr;
  Object* car = nullptr;
  Object* body = nullptr;
  Object* player = nullptr;

  MoveTweenTest() {
    Scene& s = engine->scene();
    // The controller's object stays inactive: only its gamePlayer is read here.
    Object& ctl = s.createObject("Controller");
    ctl.setActive(false);
    auto& gc = ctl.addComponent<gameControler>();
    player = &s.createObject("Player");
    player->setTag("Player");
    gc.gamePlayer = player;
    gameControler::Instance = &gc;
    road = &s.createObject("Road");
    // With the road at x 100, a local target of 20 is 120 in the world. A move made in world space
    // would end at local -80 and fail the checks.
    road->transform().setPosition({100, 0, 0});
  }

  // The car starts inactive so the configured values are in place before it is enabled.
  M& makeCar(M::permission p, M::movementType m, M::movingType d, Vec3 target, bool assignTag = true) {
    car = &engine->scene().createObject("Car", road);
    car->setActive(false);
    body = &engine->scene().createObject("Body", car);
    body->setTag("Car");
    auto& mt = car->addComponent<M>();
    mt.permissionType = p;
    mt.movement = m;
    mt.direction = d;
    mt.pos = target;
    // A move lasts 2 s, so a linear one towards 20 is at 10 after one second.
    mt.timeTaken = 2;
    mt.assignTag = assignTag;
    return mt;
  }
  void run(float seconds) {
    // Rounded, not cut off: 2.1f * 60 lands just under 126, and truncation would lose a frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine->frame(1.0f / 60.0f);
  }
  Vec3 local() const { return car->transform().localPosition(); }
};

TEST_F(MoveTweenTest, WithoutPermissionMovesOnEnableFarFromThePlayerAndTagsOnlyAtTheEnd) {
  player->transform().setPosition({5000, 0, 0});
  makeCar(M::permission::withOut, M::movementType::linear, M::movingType::x, {20, 0, 0});
  car->setActive(true);
  run(1);
  EXPECT_NEAR(local().x, 10, 0.2f);
  EXPECT_EQ(body->tag(), "Car");  // not changed at the start
  run(1.1f);
  EXPECT_NEAR(local().x, 20, 1e-3f);
  EXPECT_EQ(body->tag(), "Untagged");
}

TEST_F(MoveTweenTest, EnablingResetsDistanceOnceAndTag) {
  auto& mt = makeCar(M::permission::with, M::movementType::linear, M::movingType::x, {20, 0, 0});
  // All three values set here differ from what enabling must put in their place.
  mt.distance = 50;
  mt.once = true;
  mt.newTag = "other";
  car->setActive(true);
  EXPECT_EQ(mt.distance, 10);
  EXPECT_FALSE(mt.once);
  EXPECT_EQ(mt.newTag, "runningCar");
  // 30 units away: inside the configured 50, outside the 10 that counts.
  player->transform().setPosition({130, 0, 0});
  run(1);
  EXPECT_FALSE(mt.once);
  EXPECT_NEAR(local().x, 0, 1e-4f);
}

TEST_F(MoveTweenTest, PlayerApproachTriggersBelowTenUnitsOnlyAndOncePerEnabling) {
  struct Case {
    float gap;
    bool moves;
  };
  // The limit is strict: a gap of exactly 10 does not start the move, 9.99 does.
  for (const Case c : {Case{10.0f, false}, Case{10.01f, false}, Case{9.99f, true}, Case{0.0f, true}}) {
    SCOPED_TRACE(c.gap);
    auto& mt = makeCar(M::permission::with, M::movementType::linear, M::movingType::z, {0, 0, 30});
    car->setActive(true);
    // No frame runs between enabling and this placement, so the player's position from the
    // previous row cannot set the car off.
    player->transform().setPosition(car->transform().position() + Vec3{0, 0, -c.gap});
    run(0.5f);
    EXPECT_EQ(mt.once, c.moves);
    EXPECT_EQ(local().z > 0, c.moves);
    EXPECT_EQ(body->tag(), c.moves ? "runningCar" : "Car");
    if (c.moves) {
      // 2.5 s in all, past the end of the 2 s move.
      run(2);
      EXPECT_NEAR(local().z, 30, 1e-3f);
      EXPECT_EQ(body->tag(), "Untagged");
      // Still near the player after arriving: no second move. Moving it back shows none starts.
      car->transform().setLocalPosition({0, 0, 0});
      player->transform().setPosition(car->transform().position());
      run(1);
      EXPECT_NEAR(local().z, 0, 1e-4f);
      // Re-enabling re-arms it.
      car->setActive(false);
      car->setActive(true);
      run(0.5f);
      EXPECT_GT(local().z, 0);
    }
    engine->destroyNow(*car);
  }
}

TEST_F(MoveTweenTest, PingPongGoesBackAndForthForEverAndKeepsTheRunningTag) {
  auto& mt = makeCar(M::permission::with, M::movementType::pinpong, M::movingType::x, {20, 0, 0});
  car->setActive(true);
  player->transform().setPosition(car->transform().position());
  run(1);
  EXPECT_TRUE(mt.once);
  EXPECT_NEAR(local().x, 10, 0.3f);
  // One round trip takes 4 s. The checks fall at 1, 3, 4 and 65 s, and 65 is sixteen round trips
  // plus 1 s, so x is 10 again. The margin of 0.3 covers one frame of travel, about 0.17.
  run(2);  // at 3 s it is half-way back
  EXPECT_NEAR(local().x, 10, 0.3f);
  run(1);
  EXPECT_NEAR(local().x, 0, 0.3f);
  run(61);
  EXPECT_EQ(body->tag(), "runningCar");
  EXPECT_NEAR(local().x, 10, 0.3f);
}

TEST_F(MoveTweenTest, EachDirectionMovesOnlyItsAxes) {
  struct Case {
    M::movingType d;
    Vec3 expected;
  };
  // Start and target differ on every axis, so an axis moved by mistake shows. The value 7 names no
  // direction and must leave the car at its start.
  const Vec3 start{1, 2, 3};
  const Case cases[] = {
      {M::movingType::x, {5, 2, 3}},  {M::movingType::y, {1, 7, 3}},  {M::movingType::z, {1, 2, 9}},
      {M::movingType::xy, {5, 7, 3}}, {M::movingType::xz, {5, 2, 9}}, {M::movingType::yz, {1, 7, 9}},
      {M::movingType::xyz, {5, 7, 9}}, {static_cast<M::movingType>(7), start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.d));
    makeCar(M::permission::withOut, M::movementType::linear, c.d, {5, 7, 9}, false);
    car->transform().setLocalPosition(start);
    car->setActive(true);
    run(2.1f);
    EXPECT_NEAR(local().x, c.expected.x, 1e-3f);
    EXPECT_NEAR(local().y, c.expected.y, 1e-3f);
    EXPECT_NEAR(local().z, c.expected.z, 1e-3f);
    engine->destroyNow(*car);
  }
}

TEST_F(MoveTweenTest, WaitingForAPlayerWithoutAControllerSaysSoOnceAndStaysPut) {
  gameControler::Instance = nullptr;
  makeCar(M::permission::with, M::movementType::linear, M::movingType::x, {20, 0, 0});
  // Only lines logged from here on count, so the single line expected covers enabling and all 60
  // frames of waiting.
  const auto mark = engine->log().nextIndex();
  car->setActive(true);
  run(1);
  EXPECT_NEAR(local().x, 0, 1e-4f);
  const auto lines = engine->log().since(mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("no level controller"), std::string::npos);
}

}  // namespace
}  // namespace cc
