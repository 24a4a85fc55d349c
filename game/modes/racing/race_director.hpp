#pragma once
// Runs a race: holds every racer until its start delay has waited out, counts the player's laps
// at the finish line (a midline passed in between) and the opponents' through their lap latch,
// ranks everyone by laps and distance along the racing line, and when the player completes the
// laps writes every rank and time and decides the level: first place wins, any other loses.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "game/modes/racing/g8_finish_line.hpp"
#include "game/modes/racing/race_route.hpp"

namespace cc {

class Registry;
class StartDelay;
class activeHorseAI;
class saveTimeAndRanks;

class RaceDirector : public Behaviour {
 public:
  struct Racer {
    Ref<Object> object;
    std::string name;
    bool isPlayer = false;
    Ref<StartDelay> delay;
    Ref<activeHorseAI> horse;
    Ref<saveTimeAndRanks> record;
    bool released = false;
    int laps = 0;          // completed
    bool midline = false;  // the player passed the midline since the last counted lap
    float progress = 0;    // metres along the racing line since the finish line, laps included
    float startProgress = 0;
    float lastS = 0;
    std::size_t hint = 0;
    bool finished = false;
    float finishTime = 0;
    int rank = 0;
    std::string time;  // as written to the record
  };

  Ref<Object> player;
  std::vector<Ref<Object>> opponents;
  std::vector<std::string> names;  // player first, then the opponents
  int laps = 2;
  float greenAt = 5;  // the lights turn green: the race clock starts
  // Passes over the finish an opponent makes before its first lap (its grid is behind the line).
  int startPasses = 1;
  float resultsSeconds = 4;  // results shown this long before the level controller's panel

  void setRoute(RaceRoute route) { route_ = std::move(route); }
  const RaceRoute& route() const { return route_; }

  // The director last woken, so the autopilot need not search every scene for one each frame.
  static inline Ref<RaceDirector> Instance;

  void awake() override { Instance = this; }
  void start() override;
  void update() override;

  // A racer's vehicle (or a part of it) crossed a line of that type.
  void linePassed(finishType type, Object* racerRoot);
  void showOutcome();

  bool running() const { return clock_ >= greenAt && !over_; }
  bool over() const { return over_; }
  bool won() const { return over_ && playerRank_ == 1; }
  float raceTime() const { return clock_ > greenAt ? (over_ ? endTime_ : clock_ - greenAt) : 0; }
  float clock() const { return clock_; }
  int playerRank() const;
  int playerLap() const;  // the lap being driven, 1..laps
  const std::vector<Racer>& racers() const { return racers_; }
  const Racer* playerRacer() const;

  static std::string formatTime(float seconds);
  static void registerType(Registry& reg);

 private:
  void collect();
  void release(Racer& r);
  void track(Racer& r);
  void rank();
  void finish();

  RaceRoute route_;
  std::vector<Racer> racers_;
  float clock_ = 0, endTime_ = 0;
  bool over_ = false;
  int playerRank_ = 0;
};

}  // namespace cc
