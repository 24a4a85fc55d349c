#pragma once
// The career levels (assets/levels/career.json) and the garage trucks (assets/levels/trucks.json)
// read into plain records and checked against the world's road nodes.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/value_codec.hpp"
#include "game/core/asset_json.hpp"
#include "game/world/world_layout.hpp"

namespace cc {

enum class LevelEnd { Final, Points, Trailer };

struct LevelHazard {
  std::string kind;  // danger, top, ground, fall
  Vec2 at;
  Vec3 size{10, 6, 10};
};

struct LevelTrailer {
  Vec2 at;
  float heading = 0;
  int kind = 0;  // trailer model 0..2
  std::vector<std::string> deliver;  // road nodes from the pick-up to the finish
};

struct LevelSpec {
  int level = 0;
  std::string name, story;
  float time = 0;        // seconds on a full gauge
  float speedLimit = 0;  // km/h
  int traffic = 0;
  std::string start;
  // Where the truck stands and faces at the start; unset: a few metres into the first leg.
  std::optional<Vec2> startAt;
  float startHeading = 0;
  std::vector<std::string> route;
  LevelEnd end = LevelEnd::Final;
  std::vector<std::string> pumps;
  std::vector<LevelHazard> hazards;
  std::optional<LevelTrailer> trailer;

  // Every node driven through, start first: the route, then the delivery of a trailer level.
  std::vector<std::string> stops() const;
};

struct TruckSpec {
  std::string name, art;
  float mass = 9000, topSpeedKmh = 100, enginePower = 1, brakeForce = 30000, maxSteerDeg = 32;
  int power = 300;     // shown in the garage (hp)
  int handling = 3;    // shown in the garage, 1..5
};

class CareerTable {
 public:
  // A table longer than this is refused: each level becomes objects at load, each stop a route search.
  static constexpr std::size_t kMaxLevels = 200;
  static constexpr std::size_t kMaxRouteStops = 64;
  // Reads and checks the level table against the world; an error names the bad key.
  std::string load(const Json& doc, const WorldLayout& world);
  const std::vector<LevelSpec>& levels() const { return levels_; }
  const LevelSpec* level(int number) const;
  std::vector<float> times() const;
  std::vector<float> speedLimits() const;

  // The road-node chain driven from the start through every stop of a level.
  static std::vector<std::string> drivenChain(const LevelSpec& spec, const WorldLayout& world);
  // Lengths in metres of the legs between the start, each pump on the way and the end.
  static std::vector<float> legsBetweenPumps(const LevelSpec& spec, const WorldLayout& world);

 private:
  std::vector<LevelSpec> levels_;
};

// Reads the garage trucks; an error names the bad key.
std::string loadTrucks(const Json& doc, std::vector<TruckSpec>& out);

}  // namespace cc
