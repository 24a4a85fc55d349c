// Whole races in the racing scene: the autopilot drives the player's car against the opponents
// on the vehicle AI, with real physics, from the lights to the end panel.
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_service.hpp"
#include "engine/vehicle/ai_driver.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/level/game_controler.hpp"
#include "engine/ui/ui_service.hpp"
#include "game/modes/racing/add_nos_value.hpp"
#include "game/modes/racing/change_racing_lights.hpp"
#include "game/modes/racing/race_director.hpp"
#include "game/modes/racing/race_track_builder.hpp"
#include "game/modes/racing/save_time_and_ranks.hpp"
#include "game/world/autopilot.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

// Looks up the director and the controller afresh on each call, because a test can cause the scene
// to be loaded again and a kept pointer would then belong to the old one.
struct RaceRun : WorldFixture {
  RaceDirector* director() { return engine->scene().findObjectOfType<RaceDirector>(true); }
  gameControler& gc() { return *gameControler::Instance.get(); }
  // Runs until the race is over (or the frame budget is spent); the frames run.
  int raceToTheEnd(int budget) {
    // Looks at the race once per 60 frames, so the count is a multiple of 60 and may pass the end
    // or the budget: a race over at frame 130 returns 180.
    int n = 0;
    while (n < budget && !director()->over()) {
      frames(60);
      n += 60;
    }
    return n;
  }
};

TEST_F(RaceRun, RacersHoldOnTheGridUntilTheirStartDelaysEnd) {
  open("racing", 1);
  // Without the autopilot nobody would drive the player's car, and it would still be on the grid
  // at the second check.
  setAutopilot(*engine, true);
  frames(1);
  RaceDirector* d = director();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->racers().size(), 5u);
  // Copies of the starting places, in the order of racers(), so that index i means the same car
  // later.
  std::vector<Vec3> grid;
  for (const auto& r : d->racers()) grid.push_back(r.object->transform().position());
  frames(4 * 60 + 50);  // 4.83 s
  for (std::size_t i = 0; i < grid.size(); ++i) {
    // With real physics a car may shift a little while it stands, so half a metre is allowed;
    // canControl() then shows that it is really being held.
    EXPECT_LT(distance(grid[i], d->racers()[i].object->transform().position()), 0.5f) << d->racers()[i].name;
    EXPECT_FALSE(d->racers()[i].object->getComponent<VehicleController>()->canControl());
  }
  frames(150);  // 7.3 s: everyone is away
  for (std::size_t i = 0; i < grid.size(); ++i) {
    EXPECT_TRUE(d->racers()[i].released) << d->racers()[i].name;
    // Being released is not enough: each car must also have moved, which a release without a
    // working driver would not bring about.
    EXPECT_GT(distance(grid[i], d->racers()[i].object->transform().position()), 2.0f) << d->racers()[i].name;
  }
  EXPECT_TRUE(d->running());
}

TEST_F(RaceRun, TheAutopilotFinishesEveryLapAndTheOutcomeFollowsItsPlace) {
  // Sets the race progress to a known value, so that a win must read exactly 2 below.
  store().setInt("RaceLevel", 1);
  open("racing", 1);  // the fixture puts the career at level 1 too
  setAutopilot(*engine, true);
  RaceDirector* d = director();
  ASSERT_NE(d, nullptr);
  const int laps = d->laps;
  // At 60 frames a second this is a budget of six minutes; the call returns earlier once the race
  // is over.
  raceToTheEnd(60 * 60 * 6);
  ASSERT_TRUE(d->over()) << "the race did not end in six minutes";
  const auto* me = d->playerRacer();
  EXPECT_EQ(me->laps, laps);
  // One counter per rank, with slot 0 unused because ranks start at 1. The two range checks in the
  // loop come before the counter is touched, so a wrong rank cannot index outside it.
  std::vector<int> seen(d->racers().size() + 1, 0);
  for (const auto& r : d->racers()) {
    ASSERT_GE(r.rank, 1);
    ASSERT_LE(r.rank, static_cast<int>(d->racers().size()));
    ++seen[static_cast<std::size_t>(r.rank)];
    auto* rec = r.object->getComponent<saveTimeAndRanks>();
    EXPECT_EQ(rec->getRank(), r.rank) << r.name;
    EXPECT_EQ(rec->getTime(), r.time) << r.name;
    EXPECT_NE(rec->getTime(), "1:00") << r.name;
  }
  // Five racers must share out ranks 1 to 5 with no tie and no gap, for example 3, 1, 2, 5, 4.
  for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k], 1) << "rank " << k;
  // The autopilot takes the canisters it passes; the opponents leave them.
  int taken = 0;
  // A taken canister is switched off rather than destroyed, so the search has to return inactive
  // objects as well for it to be counted.
  for (AddNosValue* n : engine->scene().findObjectsOfType<AddNosValue>(true)) taken += n->object().activeSelf() ? 0 : 1;
  EXPECT_GE(taken, 1);
  // The outcome panel follows after the results.
  frames(60 * 5);
  // The place is not fixed in advance, so either outcome passes as long as the flag and the panel
  // agree with it.
  if (d->won()) {
    EXPECT_TRUE(gc().gameWin);
    EXPECT_TRUE(find("Canvas/PopUps/LevelComplete")->activeSelf());
    // A race win unlocks the next race, never a career level.
    EXPECT_EQ(store().getInt("RaceLevel"), 2);
    EXPECT_EQ(store().getInt("Level"), 1);
  } else {
    EXPECT_TRUE(gc().gameOver);
    EXPECT_TRUE(find("Canvas/PopUps/GameOver")->activeSelf());
  }
  EXPECT_TRUE(find("Canvas/Results")->activeSelf());
  // Prints the result for the reader of the test log; nothing is checked here.
  std::printf("race: place %d of %zu in %s\n", d->playerRank(), d->racers().size(), me->time.c_str());
}

TEST_F(RaceRun, TheStartLampsAreDrawnInTheirOwnSlotAndTurnGreenOnce) {
  open("racing", 1);
  auto* lamps = engine->scene().findObjectOfType<changeRacingLights>(true);
  ASSERT_NE(lamps, nullptr);
  auto* r = lamps->object().getComponent<MeshRenderer>();
  auto* render = engine->service<RenderService>();
  ASSERT_TRUE(r && render);
  const MeshEntry* mesh = r->resolveMesh(*render);
  ASSERT_NE(mesh, nullptr);
  // Housing and lamps: a renderer's second material only shows on a mesh with a second slot.
  ASSERT_EQ(mesh->slots.size(), 2u);
  EXPECT_NE(mesh->slots[0], kNoMesh);
  EXPECT_NE(mesh->slots[1], kNoMesh);
  ASSERT_EQ(r->sharedMaterials().size(), 2u);
  EXPECT_EQ(r->sharedMaterials()[1], render->findMaterial("race_lamp_red"));
  // 305 frames are 5.08 s, just past the five seconds after which the lamps have to be green.
  frames(5 * 60 + 5);
  EXPECT_EQ(r->sharedMaterials()[1], render->findMaterial("race_lamp_green"));
}

TEST_F(RaceRun, TheRewardPanelsControlRunsTheRaceAgainFromTheGrid) {
  open("racing", 2);
  frames(2);
  // Kept only to be compared with the later instance; it must not be dereferenced once the scene
  // has been loaded again.
  gameControler* first = &gc();
  first->gameOver = true;
  // Called directly, so the reward is granted without an ad being played.
  first->successAd();
  frames(1);
  Object* panel = find("Canvas/PopUps/RewardGranted");
  ASSERT_TRUE(panel && panel->activeInHierarchy());
  Object* button = find("Canvas/PopUps/RewardGranted/Box/Continue");
  ASSERT_NE(button, nullptr);
  std::string why;
  // On failure the click writes its reason into `why`, which becomes the message of the assertion.
  ASSERT_TRUE(engine->service<UiService>()->click(*button, why)) << why;
  frames(2);
  ASSERT_NE(gameControler::Instance.get(), nullptr);
  EXPECT_NE(gameControler::Instance.get(), first) << "the race scene was loaded again";
  EXPECT_FALSE(gc().gameOver);
  EXPECT_FALSE(find("Canvas/PopUps/RewardGranted")->activeInHierarchy());
  EXPECT_EQ(store().getInt("currentLevel"), 2);
  auto* builder = engine->scene().findObjectOfType<RaceTrackBuilder>(true);
  ASSERT_NE(builder, nullptr);
  // Compares addresses, so the builder must be using the table's own entry for level 2 and not
  // merely one with equal values.
  EXPECT_EQ(&builder->level(), &builder->races().level(2));
}

TEST_F(RaceRun, ALevelBeyondTheTablePlaysTheLastOneAndSaysSo) {
  open("racing", 99);
  auto* b = engine->scene().findObjectOfType<RaceTrackBuilder>(true);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->built());
  // Levels are numbered from 1, so levelCount() is also the number of the last one: with six
  // levels, 99 plays level 6.
  EXPECT_EQ(&b->level(), &b->races().level(b->races().levelCount()));
  EXPECT_TRUE(engine->log().contains("racing: level 99 is beyond the 6 racing levels; playing the last one"));
}

}  // namespace
}  // namespace cc::test
