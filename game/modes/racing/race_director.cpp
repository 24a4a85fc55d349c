/*
 * Runs a race from the grid to the result panel. start() gathers the racers, holds them and notes
 * where they stand on the route; update() then releases each one when its delay is over, follows
 * its progress and ranks the field. The player's laps come from linePassed, the opponents' from
 * their own pass counters. The player's last lap calls finish(), which freezes the ranking, fills
 * in everybody's time and sets the outcome, and showOutcome opens the panel a little later.
 */
#include "game/modes/racing/race_director.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/vehicle/ai_driver.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/racing/active_horse_ai.hpp"
#include "game/modes/racing/save_time_and_ranks.hpp"
#include "game/modes/racing/start_delay.hpp"

namespace cc {

namespace {

// Works for both kinds of racer: whichever of the two components is absent is skipped.
void hold(Object& o, bool released) {
  if (auto* vc = o.getComponent<VehicleController>()) vc->setCanControl(released);
  if (auto* ai = o.getComponent<AiDriver>()) ai->setEnabled(released);
}

}  // namespace

// Negative and NaN times show as zero, and the cap of 5999 s shows as 99:59.0.
std::string RaceDirector::formatTime(float seconds) {
  if (!(seconds >= 0)) seconds = 0;
  if (seconds > 5999) seconds = 5999;
  // Rounded to tenths before splitting, so 59.97 s becomes 1:00.0 and not 0:60.0.
  const int tenths = static_cast<int>(std::lround(seconds * 10));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d.%d", tenths / 600, (tenths / 10) % 60, tenths % 10);
  return buf;
}

void RaceDirector::collect() {
  racers_.clear();
  auto add = [&](Object* o, bool isPlayer) {
    if (!o) return;
    Racer r;
    r.object = o;
    r.isPlayer = isPlayer;
    const std::size_t i = racers_.size();
    // The index counts racers actually added: the player has names[0] and the first opponent
    // names[1]. An empty reference takes up no name.
    r.name = i < names.size() ? names[i] : o->name();
    r.delay = o->getComponent<StartDelay>();
    r.horse = o->getComponent<activeHorseAI>();
    r.record = o->getComponent<saveTimeAndRanks>();
    racers_.push_back(std::move(r));
  };
  add(player.get(), true);
  for (const auto& ref : opponents) add(ref.get(), false);
}

void RaceDirector::start() {
  collect();
  if (!player.get()) engine().log().error("RaceDirector on \"" + object().path() + "\": no player vehicle", "racing");
  if (route_.empty()) engine().log().error("RaceDirector on \"" + object().path() + "\": no racing line", "racing");
  for (Racer& r : racers_) {
    hold(*r.object, false);
    const float s = route_.project(r.object->transform().position());
    r.hint = 0;
    // Projects again with the hint, so that track() starts its search from the grid position.
    route_.project(r.object->transform().position(), r.hint);
    r.lastS = s;
    // Behind the line on the grid: short of the lap's start.
    r.progress = s > route_.length() * 0.5f ? s - route_.length() : s;
    // On a 1000 m lap a car at 980 m starts at -20. finish() subtracts this to get the distance
    // really driven.
    r.startProgress = r.progress;
  }
  rank();
}

// Runs once per racer, as the flag is set before anything else. If the race ends before the
// player's delay does, the player stays held.
void RaceDirector::release(Racer& r) {
  r.released = true;
  if (over_ && r.isPlayer) return;
  hold(*r.object, true);
  // The player's controls and the map come up with the green light.
  if (r.isPlayer) {
    if (gameControler* gc = gameControler::Instance.get()) gc->showControls();
  }
}

void RaceDirector::track(Racer& r) {
  if (route_.empty()) return;
  const float s = route_.project(r.object->transform().position(), r.hint);
  float d = s - r.lastS;
  const float half = route_.length() * 0.5f;
  // Passing the lap's start makes the position jump by a whole lap. On 1000 m, going from 990 to 5
  // gives -985, corrected to 15; rolling back from 5 to 990 gives -15. This holds as long as a
  // racer moves less than half a lap between two calls.
  if (d > half) d -= route_.length();
  if (d < -half) d += route_.length();
  r.progress += d;
  r.lastS = s;
  if (!r.isPlayer) {
    const int passes = r.horse ? r.horse->increaseHorseLap : 0;
    // startPasses discounts the first passes over the line: with a value of 1, the third pass
    // makes two laps.
    r.laps = std::max(0, passes - startPasses);
    if (!r.finished && r.laps >= laps) {
      r.finished = true;
      r.finishTime = raceTime();
    }
  }
}

void RaceDirector::update() {
  clock_ += engine().clock().deltaTime;
  for (Racer& r : racers_) {
    if (!r.object.get()) continue;
    // A racer without a StartDelay is let go in the first update.
    if (!r.released && (!r.delay || r.delay->waitedOut())) release(r);
    // Tracking and ranking stop once the race is over, so the places handed out by finish() stay
    // as they are.
    if (!over_) track(r);
  }
  if (!over_) rank();
}

void RaceDirector::rank() {
  std::vector<Racer*> order;
  for (Racer& r : racers_) order.push_back(&r);
  // Finished racers come first, by time; the rest go by laps and then by distance. The sort is
  // stable, so equal racers keep their order on the grid.
  std::stable_sort(order.begin(), order.end(), [](const Racer* a, const Racer* b) {
    if (a->finished != b->finished) return a->finished;
    if (a->finished) return a->finishTime < b->finishTime;
    if (a->laps != b->laps) return a->laps > b->laps;
    return a->progress > b->progress;
  });
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->rank = static_cast<int>(i + 1);
}

// Accepts the player's object or a child of it, and just while the race is running; contacts by
// other racers are ignored.
void RaceDirector::linePassed(finishType type, Object* racerRoot) {
  Object* me0 = player.get();
  if (over_ || !running() || !racerRoot || !me0 || (racerRoot != me0 && !racerRoot->isChildOf(*me0))) return;
  Racer* me = nullptr;
  for (Racer& r : racers_) {
    if (r.isPlayer) me = &r;
  }
  if (!me) return;
  if (type == finishType::midline) {
    me->midline = true;
  } else if (type == finishType::finishLine && me->midline) {
    me->midline = false;
    ++me->laps;
    if (me->laps >= laps) {
      me->finished = true;
      me->finishTime = raceTime();
      finish();
    }
  }
}

void RaceDirector::finish() {
  // The end time and the final ranks are taken first, because the projected times below depend on
  // both.
  endTime_ = raceTime();
  rank();
  over_ = true;
  const float lapLength = route_.length();
  const float total = static_cast<float>(laps) * lapLength;
  std::vector<Racer*> order;
  for (Racer& r : racers_) order.push_back(&r);
  std::sort(order.begin(), order.end(), [](const Racer* a, const Racer* b) { return a->rank < b->rank; });
  float previous = 0;
  for (Racer* r : order) {
    float t = r->finishTime;
    bool projected = false;
    if (!r->finished) {
      // Still racing: the finish at the pace held so far, never ahead of the racer in front.
      const float covered = std::max(1.0f, r->progress - r->startProgress);
      // With 1820 m covered in 100 s the pace is 18.2 m/s, so 200 m still to go gives about 111 s,
      // shown as "~1:51.0". The lower limits avoid a division by zero for a racer that hardly
      // moved.
      const float pace = covered / std::max(endTime_, 0.1f);
      t = endTime_ + std::max(0.0f, total - r->progress) / std::max(pace, 1.0f);
      projected = true;
    }
    // A time cannot be shorter than that of the racer ranked in front, so the table rises with the
    // rank.
    t = std::max(t, previous);
    previous = t;
    r->time = (projected ? "~" : "") + formatTime(t);
    if (saveTimeAndRanks* rec = r->record.get()) rec->setRankAndTime(r->time, r->rank);
  }
  const Racer* me = playerRacer();
  playerRank_ = me ? me->rank : 0;
  if (me) hold(*me->object, false);
  gameControler* gc = gameControler::Instance.get();
  if (!gc) {
    engine().log().error("RaceDirector: no level controller to end the race", "racing");
    return;
  }
  // The flags are set at once, while the panel waits for resultsSeconds. Code that tests them,
  // such as activeHorseAI, sees the decision immediately.
  if (playerRank_ == 1) {
    gc->gameWin = true;
  } else {
    gc->gameOver = true;
  }
  gc->hideControls();
  // The string is the name under which registerType registers the method; change both together.
  invoke("showOutcome", resultsSeconds);
}

// Does nothing before the race is over, so an early call by name cannot end the level.
void RaceDirector::showOutcome() {
  gameControler* gc = gameControler::Instance.get();
  if (!gc || !over_) return;
  if (won()) {
    gc->gameWinFunc();
  } else {
    gc->gameOverFunc();
  }
}

const RaceDirector::Racer* RaceDirector::playerRacer() const {
  for (const Racer& r : racers_) {
    if (r.isPlayer) return &r;
  }
  return nullptr;
}

int RaceDirector::playerRank() const {
  const Racer* me = playerRacer();
  return me ? me->rank : 0;
}

// The lap being driven, counted from 1. After the last of three laps it stays at 3 instead of
// showing 4.
int RaceDirector::playerLap() const {
  const Racer* me = playerRacer();
  return me ? std::min(me->laps + 1, laps) : 1;
}

void RaceDirector::registerType(Registry& reg) {
  reg.add<RaceDirector>("RaceDirector")
      .field("player", &RaceDirector::player)
      .field("opponents", &RaceDirector::opponents)
      .field("names", &RaceDirector::names)
      .field("laps", &RaceDirector::laps)
      .field("greenAt", &RaceDirector::greenAt)
      .field("startPasses", &RaceDirector::startPasses)
      .field("resultsSeconds", &RaceDirector::resultsSeconds)
      .readOnly("over", [](const RaceDirector& d) { return d.over(); })
      .readOnly("won", [](const RaceDirector& d) { return d.won(); })
      .readOnly("raceTime", [](const RaceDirector& d) { return d.raceTime(); })
      .readOnly("playerRank", [](const RaceDirector& d) { return d.playerRank(); })
      .readOnly("playerLap", [](const RaceDirector& d) { return d.playerLap(); })
      .readOnly("lapLength", [](const RaceDirector& d) { return d.route().length(); })
      .readOnly("ranks", [](const RaceDirector& d) {
        std::vector<int> out;
        for (const auto& r : d.racers()) out.push_back(r.rank);
        return out;
      })
      .readOnly("times", [](const RaceDirector& d) {
        std::vector<std::string> out;
        for (const auto& r : d.racers()) out.push_back(r.time);
        return out;
      })
      .readOnly("lapsDone", [](const RaceDirector& d) {
        std::vector<int> out;
        for (const auto& r : d.racers()) out.push_back(r.laps);
        return out;
      })
      .method("showOutcome", &RaceDirector::showOutcome)
      .validate([](const RaceDirector& d) -> std::string {
        if (d.laps < 1) return "laps must be at least 1";
        if (d.resultsSeconds < 0 || d.greenAt < 0) return "greenAt and resultsSeconds must not be negative";
        return {};
      });
}

}  // namespace cc
