#include "game/modes/racing/race_director.hpp"

#include "game/modes/racing/active_horse_ai.hpp"
#include "game/modes/racing/active_player_horse.hpp"
#include "game/modes/racing/save_time_and_ranks.hpp"
#include "tests/game/racing/racing_fixture.hpp"

namespace cc::test {
namespace {

// A loop through a 200 x 200 m square, the finish line at (0, 0) heading along +z; racers are plain objects
// moved by hand, so laps and ranks follow only what the director sees.
struct Director : RacingFixture {
  RaceDirector* d = nullptr;
  Object* player = nullptr;
  std::vector<Object*> ai;

  void build(int opponents, int laps) {
    Object& o = make("RaceDirector", nullptr, false);
    d = &o.addComponent<RaceDirector>();
    RaceRoute route;
    route.build({{0, 0}, {0, 100}, {-200, 100}, {-200, -100}, {0, -100}}, 2);
    d->setRoute(route);
    d->laps = laps;
    d->resultsSeconds = 1000;  // the level controller's panels are the whole-race test's
    player = &racer("Player", "Player", true);
    d->player = player;
    d->names.push_back("You");
    for (int i = 0; i < opponents; ++i) {
      ai.push_back(&racer("AI" + std::to_string(i), "Enemy", false));
      d->opponents.emplace_back(ai.back());
      d->names.push_back("AI" + std::to_string(i));
    }
    o.setActive(true);
  }
  Object& racer(const std::string& name, const char* tag, bool isPlayer) {
    Object& o = make(name, nullptr, false);
    o.setTag(tag);
    o.transform().setPosition({0, 0, -10});  // on the grid, behind the line
    if (isPlayer) {
      o.addComponent<activePlayerHorse>().waitTime = 4.5f;
    } else {
      o.addComponent<activeHorseAI>().waitTime = 5;
    }
    o.addComponent<saveTimeAndRanks>();
    o.setActive(true);
    return o;
  }
  // Moves a racer to a distance along the route (and one frame on).
  void at(Object& o, float s) {
    o.transform().setPosition(d->route().pointAt(s));
    runTo(now() + 1.0 / 60.0);
  }
  // Drives a racer forward along the route to s in 20 m steps, as a car would.
  void driveTo(Object& o, float from, float to) {
    for (float s = from; s < to; s += 20) at(o, s);
    at(o, to);
  }
  activeHorseAI& horse(int i) { return *ai[static_cast<std::size_t>(i)]->getComponent<activeHorseAI>(); }
};

TEST_F(Director, PlayerLapsCountAtTheFinishOnlyAfterTheMidline) {
  build(1, 2);
  runTo(5.1);
  ASSERT_TRUE(d->running());
  const float L = d->route().length();
  struct Step {
    finishType line;
    int laps;
  };
  // The start crossing, a second finish without the midline, then midline and finish twice.
  for (const Step s : {Step{finishType::finishLine, 0}, Step{finishType::finishLine, 0}, Step{finishType::midline, 0},
                       Step{finishType::midline, 0}, Step{finishType::finishLine, 1}, Step{finishType::finishLine, 1}}) {
    d->linePassed(s.line, player);
    EXPECT_EQ(d->playerRacer()->laps, s.laps);
  }
  EXPECT_EQ(d->playerLap(), 2);
  // An opponent at a line counts nothing here; its laps are its latch's.
  d->linePassed(finishType::midline, ai[0]);
  d->linePassed(finishType::finishLine, ai[0]);
  EXPECT_EQ(d->racers()[1].laps, 0);
  d->linePassed(finishType::midline, player);
  d->linePassed(finishType::finishLine, player);
  EXPECT_TRUE(d->over());
  EXPECT_GT(L, 100);
}

TEST_F(Director, LinesBeforeTheGreenLightCountNothing) {
  build(1, 1);
  runTo(4.0);
  d->linePassed(finishType::midline, player);
  runTo(5.1);
  d->linePassed(finishType::finishLine, player);
  EXPECT_FALSE(d->over());
  EXPECT_EQ(d->raceTime() < 0.2f, true);
}

TEST_F(Director, RanksByLapsThenDistanceAlongTheLine) {
  build(3, 3);
  runTo(5.1);
  const float L = d->route().length();
  // Opponent 0 far ahead on its first lap, 1 a lap up but near the line, 2 level with the player.
  driveTo(*ai[0], 0, L * 0.8f);
  horse(1).increaseHorseLap = 2;  // the start pass and one lap
  driveTo(*ai[1], 0, 30);
  driveTo(*player, 0, L * 0.5f);
  driveTo(*ai[2], 0, L * 0.4f);
  runTo(now() + 0.1);
  std::vector<int> ranks;
  for (const auto& r : d->racers()) ranks.push_back(r.rank);
  EXPECT_EQ(ranks, (std::vector<int>{3, 2, 1, 4}));  // player, AI0, AI1, AI2
  EXPECT_EQ(d->playerRank(), 3);
  // Passing over the line without a counted lap does not put the player ahead: distance does.
  driveTo(*player, L * 0.5f, L * 0.95f);
  EXPECT_EQ(d->playerRank(), 2);
}

TEST_F(Director, FirstPlaceWinsAndEveryRacerGetsARankAndATime) {
  build(2, 1);
  runTo(5.1);
  const float L = d->route().length();
  driveTo(*ai[1], 0, L * 0.3f);
  driveTo(*ai[0], 0, L * 0.6f);
  driveTo(*player, 0, L * 0.7f);
  d->linePassed(finishType::midline, player);
  driveTo(*player, L * 0.7f, L + 5);
  d->linePassed(finishType::finishLine, player);
  ASSERT_TRUE(d->over());
  EXPECT_TRUE(d->won());
  EXPECT_TRUE(gc->gameWin);
  EXPECT_FALSE(gc->gameOver);
  const auto& rs = d->racers();
  EXPECT_EQ(rs[0].rank, 1);
  EXPECT_EQ(rs[1].rank, 2);
  EXPECT_EQ(rs[2].rank, 3);
  EXPECT_EQ(rs[0].time, RaceDirector::formatTime(d->raceTime()));
  // The others are still racing: their finish is projected from their pace, behind the player's.
  for (std::size_t i = 1; i < rs.size(); ++i) {
    EXPECT_EQ(rs[i].time[0], '~');
    auto& rec = *rs[i].object->getComponent<saveTimeAndRanks>();
    EXPECT_EQ(rec.getRank(), rs[i].rank);
    EXPECT_EQ(rec.getTime(), rs[i].time);
  }
  EXPECT_EQ(player->getComponent<saveTimeAndRanks>()->getTime(), rs[0].time);
  // The ranks hold once the race is over, whatever the cars do afterwards.
  driveTo(*ai[1], L * 0.3f, L * 2);
  EXPECT_EQ(d->racers()[2].rank, 3);
}

TEST_F(Director, AnyOtherPlaceLosesAndAFinishedOpponentKeepsItsTime) {
  build(2, 1);
  runTo(5.1);
  const float L = d->route().length();
  driveTo(*ai[0], 0, L + 10);
  horse(0).increaseHorseLap = 2;  // start pass and the lap
  runTo(now() + 2);
  driveTo(*player, 0, L * 0.6f);
  d->linePassed(finishType::midline, player);
  driveTo(*player, L * 0.6f, L + 5);
  d->linePassed(finishType::finishLine, player);
  ASSERT_TRUE(d->over());
  EXPECT_FALSE(d->won());
  EXPECT_EQ(d->playerRank(), 2);
  EXPECT_TRUE(gc->gameOver);
  EXPECT_FALSE(gc->gameWin);
  EXPECT_NE(d->racers()[1].time[0], '~');
  EXPECT_LT(d->racers()[1].time, d->racers()[0].time);
}

TEST_F(Director, TimesReadMinutesSecondsAndTenths) {
  struct Case {
    float s;
    const char* text;
  };
  for (const Case c : {Case{0, "0:00.0"}, Case{59.96f, "1:00.0"}, Case{83.44f, "1:23.4"}, Case{-3, "0:00.0"}, Case{1e9f, "99:59.0"}}) {
    EXPECT_EQ(RaceDirector::formatTime(c.s), c.text);
  }
}

}  // namespace
}  // namespace cc::test
