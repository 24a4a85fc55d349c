#pragma once
// The racing levels as data (assets/levels/racing.json): circuits with their control points,
// road bridges and nitro pickups, the opponents' names and looks, and per level the circuit,
// laps, number of opponents and their skill.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

struct RaceTrackSpec {
  std::string name;
  float width = 14;
  std::vector<Vec2> points;       // control points of the closed racing line, in driving order
  std::vector<float> bridges;     // where a road crosses over, as fractions of the lap
  std::vector<float> nitro;       // nitro pickups, fractions of the lap
  float nosvalue = 3;             // seconds of boost per pickup
  Color ground{0.40f, 0.60f, 0.30f, 1};
};

struct RaceOpponentSpec {
  std::string name;
  int look = 0;
};

struct RaceLevelSpec {
  int track = 0;
  int laps = 2;
  int opponents = 4;
  float skill = 0.8f;  // 0..1: the opponents' pace
};

class RaceTable {
 public:
  // Empty on success, else one line naming the bad key.
  std::string load(const Json& doc);
  // Level n counted from 1; beyond the table the last level, below it the first.
  const RaceLevelSpec& level(int n) const;
  const RaceTrackSpec& track(int index) const { return tracks[static_cast<std::size_t>(index)]; }
  int levelCount() const { return static_cast<int>(levels.size()); }

  std::vector<RaceTrackSpec> tracks;
  std::vector<RaceOpponentSpec> opponents;
  std::vector<RaceLevelSpec> levels;
  std::string playerName = "You";
};

}  // namespace cc
