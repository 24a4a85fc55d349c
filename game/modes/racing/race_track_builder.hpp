#pragma once
// Builds the race of the current level when the racing scene loads (awake, before the level
// controller sets up): the circuit from the level table (ground, track, kerbs, barriers, start
// gantry with its lights, start and finish arches, finish line and midline, route chevrons,
// nitro pickups, road bridges with their crossing traffic, scenery), the player's car and the
// opponents on the grid, and hands the racing line, racers and laps to the race director.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "game/modes/racing/race_route.hpp"
#include "game/modes/racing/race_table.hpp"

namespace cc {

class RaceDirector;
class RaceHud;
class Registry;
class Scene;
class gameControler;

class RaceTrackBuilder : public Behaviour {
 public:
  std::string table = "levels/racing.json";
  Ref<gameControler> controller;
  Ref<RaceDirector> director;
  Ref<RaceHud> hud;
  Ref<Object> levelsParent;
  Ref<Object> truckPos;
  Ref<Object> playerCam;
  bool scenery = true;

  void awake() override;

  bool built() const { return built_; }
  const RaceTable& races() const { return table_; }
  const RaceLevelSpec& level() const { return table_.level(levelNumber_); }
  const RaceRoute& route() const { return route_; }
  // The lane the autopilot and the opponents drive: the racing line moved `offset` metres right.
  std::vector<Vec3> lane(float offset) const;
  // Where racer `slot` (0 the front row's left) stands on the grid, behind the line.
  Vec3 gridPosition(int slot) const;

  static void registerType(Registry& reg);

 private:
  void buildGround(Scene& s, Object& root, const RaceTrackSpec& t);
  void buildTrack(Scene& s, Object& root, const RaceTrackSpec& t);
  void buildStart(Scene& s, Object& root, const RaceTrackSpec& t);
  void buildLines(Scene& s, Object& root, const RaceTrackSpec& t);
  void buildPickups(Scene& s, Object& root, const RaceTrackSpec& t);
  void buildBridges(Scene& s, Object& root, const RaceTrackSpec& t);
  void buildScenery(Scene& s, Object& root, const RaceTrackSpec& t);
  void buildRacers(Scene& s, Object& root, const RaceLevelSpec& l);
  void configureController();

  RaceTable table_;
  RaceRoute route_;
  int levelNumber_ = 1;
  bool built_ = false;
  Ref<Object> playerCar_;
  std::vector<Ref<Object>> opponents_;
};

}  // namespace cc
