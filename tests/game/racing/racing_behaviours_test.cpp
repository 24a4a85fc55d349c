/*
 * Exercises the racing behaviours one at a time on a bare engine and checks when they act and
 * which contacts they accept. Timed tests build an object inactive, set its fields, activate it,
 * then step to just before and just after the expected moment. The target given to runTo is an
 * absolute time on the fixture's clock, not a duration, and that clock never goes back, so the
 * rows of a step table must stay in ascending order. Contact tests use touch, which hands a
 * trigger event straight to the target object, so the objects need no colliders.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_service.hpp"
#include "game/modes/racing/active_anim_paths.hpp"
#include "game/modes/racing/active_horse_ai.hpp"
#include "game/modes/racing/active_object.hpp"
#include "game/modes/racing/active_player_horse.hpp"
#include "game/modes/racing/active_start_and_finish.hpp"
#include "game/modes/racing/add_nos_value.hpp"
#include "game/modes/racing/change_racing_lights.hpp"
#include "game/modes/racing/g8_finish_line.hpp"
#include "game/modes/racing/nitro_boost.hpp"
#include "game/modes/racing/save_time_and_ranks.hpp"
#include "game/modes/racing/start_ai_car.hpp"
#include "tests/game/racing/racing_fixture.hpp"

namespace cc::test {
namespace {

struct Lights : RacingFixture {
  std::shared_ptr<Material> red, green;
  MeshRenderer* rend = nullptr;
  Lights() {
    auto* render = engine->service<RenderService>();
    Material g("green");
    green = render->sharedMaterial("green", &g);
    red = std::make_shared<Material>("red");
    Object& o = make("Lights", nullptr, false);
    rend = &o.addComponent<MeshRenderer>();
    rend->setSharedMaterials({std::make_shared<Material>("housing"), red});
    o.addComponent<changeRacingLights>().greenMat = "green";
    o.setActive(true);
  }
  // Compares pointers, not names: the slot must hold the very instance the render service shares
  // under "green", and an equal copy would fail.
  bool isGreen() { return rend->sharedMaterials()[1] == green; }
};

TEST_F(Lights, TurnGreenOnceFiveSecondsInAndNeverWhileTheTimeScaleIsZero) {
  runTo(4.95);
  EXPECT_FALSE(isGreen());
  // Held for ten real seconds at time scale 0 from 4.95 s: no change.
  engine->setTimeScale(0);
  // runTo counts real frames whatever the time scale, so ten seconds pass here while scaled time
  // stays at 4.95 s. The 0.1 s run after the scale returns to 1 brings it to 5.05 s, just past the
  // switch.
  runTo(14.95);
  EXPECT_FALSE(isGreen());
  engine->setTimeScale(1);
  runTo(15.05);
  EXPECT_TRUE(isGreen());
  EXPECT_EQ(rend->sharedMaterials()[0]->name(), "housing");
  // Once: the routine has ended, a later change of the list stays.
  rend->setSharedMaterials({rend->sharedMaterials()[0], red});
  runTo(40);
  EXPECT_FALSE(isGreen());
}

TEST_F(RacingFixture, RouteMarkersComeOnEvery1_3SecondsAndTheirHolderGoesOffAt5_4) {
  Object& holder = make("Markers", nullptr, false);
  auto& paths = holder.addComponent<activeAnimPaths>();
  Object* m[3];
  for (int i = 0; i < 3; ++i) {
    m[i] = &make("M" + std::to_string(i), &holder, false);
    paths.paths.emplace_back(m[i]);
  }
  holder.setActive(true);
  struct Step {
    double at;
    int on;
    bool holder;
  };
  // The switches fall at 1.3, 2.6 and 3.9 s, and the holder follows 1.5 s after the last, at 5.4
  // s. runTo rounds up to whole frames, so 1.28 becomes 77 frames or 1.283 s, still short of 1.3;
  // a margin under one frame could land on the wrong side.
  for (const Step s : {Step{1.28, 0, true}, Step{1.32, 1, true}, Step{2.58, 1, true}, Step{2.62, 2, true}, Step{3.88, 2, true},
                       Step{3.92, 3, true}, Step{5.38, 3, true}, Step{5.42, 3, false}}) {
    runTo(s.at);
    int on = 0;
    // activeSelf reads an object's own flag, so the markers still count as three in the last row
    // although their parent is off by then.
    for (Object* o : m) on += o->activeSelf() ? 1 : 0;
    EXPECT_EQ(on, s.on) << "at " << s.at;
    EXPECT_EQ(holder.activeSelf(), s.holder) << "at " << s.at;
  }
}

TEST_F(RacingFixture, WithNoMarkersTheHolderGoesOffAfter1_5Seconds) {
  Object& holder = make("Markers", nullptr, false);
  holder.addComponent<activeAnimPaths>();
  holder.setActive(true);
  runTo(1.48);
  EXPECT_TRUE(holder.activeSelf());
  runTo(1.52);
  EXPECT_FALSE(holder.activeSelf());
}

TEST_F(RacingFixture, DelayedSwitchOnLeavesItsOwnObjectButTheGateSwitchesItselfOff) {
  Object& target1 = make("T1", nullptr, false);
  Object& target2 = make("T2", nullptr, false);
  Object& a = make("A", nullptr, false);
  auto& ao = a.addComponent<activeObject>();
  ao.waitTime = 2;
  ao.Target = &target1;
  Object& g = make("Gate", nullptr, false);
  auto& gate = g.addComponent<activeStartAndFinish>();
  gate.waitTime = 2;
  gate.Target = &target2;
  // Both objects are activated before any frame runs, so the two waits start together and one pair
  // of steps checks both.
  a.setActive(true);
  g.setActive(true);
  runTo(1.98);
  EXPECT_FALSE(target1.activeSelf());
  EXPECT_FALSE(target2.activeSelf());
  runTo(2.02);
  EXPECT_TRUE(target1.activeSelf());
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(target2.activeSelf());
  EXPECT_FALSE(g.activeSelf());
}

TEST_F(RacingFixture, StartDelaysWaitOutTheirTime) {
  struct Case {
    const char* name;
    double before, after;
  };
  Object& p = make("Player", nullptr, false);
  auto& player = p.addComponent<activePlayerHorse>();
  player.waitTime = 2;
  Object& c = make("Car", nullptr, false);
  auto& car = c.addComponent<startAICar>();
  car.waitTime = 2;
  Object& h = make("Horse", nullptr, false);
  auto& horse = h.addComponent<activeHorseAI>();
  horse.waitTime = 3;
  for (Object* o : {&p, &c, &h}) o->setActive(true);
  struct Step {
    const StartDelay* delay;
    Case c;
  };
  // Sorted by expected moment, not by declaration: 2 s, then 0.5 + 2 = 2.5 s, then 3 s. A later
  // row placed first would carry the clock past the "before" time of the others.
  const Step steps[] = {{&car, {"AI car", 1.98, 2.02}}, {&player, {"player: half a second, then its wait", 2.48, 2.52}},
                        {&horse, {"opponent", 2.98, 3.02}}};
  for (const Step& s : steps) {
    runTo(s.c.before);
    EXPECT_FALSE(s.delay->waitedOut()) << s.c.name;
    runTo(s.c.after);
    EXPECT_TRUE(s.delay->waitedOut()) << s.c.name;
  }
}

// An opponent with a finish line and a kerb to touch. The car is tagged before it is activated,
// and a few frames run so that the behaviour is up before the first contact.
struct LapLatch : RacingFixture {
  Object* finish = nullptr;
  Object* other = nullptr;
  activeHorseAI* horse = nullptr;
  LapLatch() {
    finish = &make("FinishLine");
    finish->setTag("Finish");
    other = &make("Kerb");
    Object& car = make("Opponent", nullptr, false);
    car.setTag("Enemy");
    horse = &car.addComponent<activeHorseAI>();
    car.setActive(true);
    runTo(0.1);
  }
  void pass(double at, Object* line = nullptr) {
    runTo(at);
    touch(horse->object(), line ? *line : *finish);
  }
};

TEST_F(LapLatch, CountsOnePassInAnyFortySeconds) {
  struct Step {
    double at;
    int laps;
  };
  // The pass at 1 s closes the count until 41 s, so 20 and 40.9 are ignored and 41.2 counts; that
  // one closes it until 81.2, so 60 is ignored and 82 counts. An ignored pass does not extend the
  // wait, or 41.2 would fail as well.
  for (const Step s : {Step{1, 1}, Step{20, 1}, Step{40.9, 1}, Step{41.2, 2}, Step{60, 2}, Step{82, 3}}) {
    pass(s.at);
    EXPECT_EQ(horse->increaseHorseLap, s.laps) << "pass at " << s.at;
  }
  // Only the finish counts.
  pass(130, other);
  // This pass came 48 s after the last counted one, so the forty-second wait was over and only the
  // kerb's missing tag can have kept the count at 3.
  EXPECT_EQ(horse->increaseHorseLap, 3);
  EXPECT_EQ(horse->GameControler.get(), gc);
}

TEST_F(LapLatch, AfterTheLevelIsDecidedTheNextPassCountsAndNoneAfterIt) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    gc->gameWin = won;
    gc->gameOver = !won;
    // One horse serves both rounds and ends the first with once set, so the count and the latch
    // are both put back by hand.
    horse->increaseHorseLap = 0;
    horse->once = false;
    const double t = now();
    pass(t + 1);
    EXPECT_EQ(horse->increaseHorseLap, 1);
    // These passes come 49 and 50 s after the one before, beyond the forty-second wait, so only
    // the decided level can hold the count at 1.
    pass(t + 50);
    pass(t + 100);
    EXPECT_EQ(horse->increaseHorseLap, 1);
    EXPECT_TRUE(horse->once);
  }
}

struct Nitro : RacingFixture {
  Object* pickup = nullptr;
  Object* sound = nullptr;
  Nitro() {
    sound = &make("CollectSound");
    sound->addComponent<AudioSource>().clip = "coin_pickup";
    pickup = &make("Nitro");
    pickup->addComponent<AddNosValue>().nosvalue = 3;
  }
};

TEST_F(Nitro, CollectedThroughAWheelOfThePlayerAndLeftForAnOpponent) {
  Object& aiRoot = make("Opponent");
  aiRoot.setTag("Enemy");
  Object& aiWheel = make("Wheel", &make("Axle", &aiRoot));
  // The opponent goes first because the player's touch switches the pickup off.
  touch(*pickup, aiWheel);
  EXPECT_TRUE(pickup->activeSelf());
  EXPECT_FALSE(sound->getComponent<AudioSource>()->isPlaying());

  Object& root = make("Car");
  root.setTag("Player");
  Object& wheel = make("Wheel", &make("Axle", &root));
  // The wheel itself is untagged and two levels below the car, so the pickup has to recognise the
  // player by the contact's root.
  wheel.setTag("Untagged");
  touch(*pickup, wheel);
  EXPECT_FALSE(pickup->activeSelf());
  EXPECT_TRUE(sound->getComponent<AudioSource>()->isPlaying());
}

TEST_F(Nitro, ThePlayersBoostGainsEachPickupOnceUpToItsCapacity) {
  Object& car = make("Car", nullptr, false);
  car.setTag("Player");
  auto& boost = car.addComponent<NitroBoost>();
  boost.capacity = 5;
  car.setActive(true);
  // Here the car is the target of the contact and the pickup the other side, the reverse of the
  // test above, so it is the boost that receives the event.
  touch(car, *pickup);
  touch(car, *pickup);  // a second collider of the same car
  EXPECT_FLOAT_EQ(boost.seconds, 3);
  Object& second = make("Nitro2");
  second.addComponent<addbikeNos>().nosvalue = 3;
  touch(car, second);
  // 3 + 3 would be 6, but the capacity of 5 caps it. The second pickup carries addbikeNos, so the
  // boost has to accept that type as well as AddNosValue.
  EXPECT_FLOAT_EQ(boost.seconds, 5);
  EXPECT_FLOAT_EQ(boost.fill(), 1);
  // An opponent's car gains nothing.
  Object& ai = make("Opponent", nullptr, false);
  ai.setTag("Enemy");
  auto& aiBoost = ai.addComponent<NitroBoost>();
  ai.setActive(true);
  touch(ai, make("Nitro3"));
  touch(ai, second);
  EXPECT_FLOAT_EQ(aiBoost.seconds, 0);
}

TEST_F(RacingFixture, OnlyThePlayerAtAFinishLineIsLoggedOncePerContact) {
  struct Case {
    finishType type;
    const char* tag;
    std::size_t lines;
  };
  const Case cases[] = {{finishType::finishLine, "Player", 1}, {finishType::finishLine, "Enemy", 0}, {finishType::midline, "Player", 0},
                        {finishType::reseter, "Player", 0},    {finishType::postFinish, "Player", 0}};
  for (const Case& c : cases) {
    Object& line = make("Line", nullptr, false);
    line.addComponent<G8_FinishLine>().colType = c.type;
    line.setActive(true);
    runTo(now() + 0.05);
    Object& car = make("Car");
    car.setTag(c.tag);
    // The log keeps growing across the cases, so counting starts from this index.
    const auto mark = engine->log().nextIndex();
    touch(line, car);
    touch(line, car, ContactEvent::TriggerStay);
    // The whole text is compared, so the spelling must match the logged line exactly. The
    // TriggerStay sent before must add nothing.
    EXPECT_EQ(lines("Finsih Point", mark), c.lines) << static_cast<int>(c.type) << " " << c.tag;
    touch(line, car);
    // A new enter logs again: two lines for the player at finishLine, and still none in the other
    // cases.
    EXPECT_EQ(lines("Finsih Point", mark), 2 * c.lines);
    EXPECT_EQ(line.getComponent<G8_FinishLine>()->mainScript.get(), gc);
  }
}

TEST_F(RacingFixture, ARecordReadsOneAndOneMinuteUntilSet) {
  Object& o = make("Racer", nullptr, false);
  auto& rec = o.addComponent<saveTimeAndRanks>();
  // Values other than the defaults are set before activation, so the checks prove that starting
  // overwrites them.
  rec.ObjectRank = 4;
  rec.objectReachedTime = "stale";
  o.setActive(true);
  runTo(0.05);
  EXPECT_EQ(rec.getTime(), "1:00");
  EXPECT_EQ(rec.getRank(), 1);
  rec.setRankAndTime("2:03.4", 3);
  EXPECT_EQ(rec.getTime(), "2:03.4");
  EXPECT_EQ(rec.getRank(), 3);
}

}  // namespace
}  // namespace cc::test
