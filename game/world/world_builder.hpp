#pragma once
// Builds the career world when the driving scene loads (awake, before the level controller sets
// the level up): terrain, roads, water, ramps and volumes, scenery, pumps and the trailer yard
// from the world table; the seven trucks, the police cars and the traffic bands on the scene's
// own objects; and every level of the career table as an inactive child of the levels parent.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "game/world/career_table.hpp"
#include "game/world/world_layout.hpp"

namespace cc {

class BookReadingScript;
class Registry;
class ComponentMaker;
class gameControler;
class Scene;

class WorldBuilder : public Behaviour {
 public:
  std::string worldTable = "levels/world.json";
  std::string careerTable = "levels/career.json";
  std::string truckTable = "levels/trucks.json";
  Ref<Object> levelsParent;
  Ref<Object> truckPos;
  Ref<Object> playerCam;  // its chase camera follows the chosen truck
  // Given each level's time, speed limit, traffic band and story from the table at load: the
  // table is their only source.
  Ref<gameControler> levelController;
  Ref<BookReadingScript> storyReader;
  std::vector<Ref<Object>> playerCars;
  std::vector<Ref<Object>> policeCars;
  std::vector<Ref<Object>> trafficManagers;
  std::vector<Ref<Object>> trafficSpawners;
  std::vector<Ref<Object>> environments;
  // Free drive: every level holds a loop of re-arming checkpoints (the table level's route).
  bool freeMode = false;
  // The driving school: every level object holds the table's first level (this many of them).
  int repeatFirstLevel = 0;
  static constexpr int kMaxRepeatedLevels = 100;  // each copy is a built level
  bool scenery = true;

  void awake() override;

  bool built() const { return built_; }
  const WorldLayout& layout() const { return layout_; }
  const CareerTable& career() const { return career_; }
  const std::vector<TruckSpec>& trucks() const { return trucks_; }
  // The level table entry a level object holds (the first one in every slot when repeated).
  const LevelSpec* levelSpec(int level) const;

  static void registerType(Registry& reg);

 private:
  bool loadTables();
  std::string readTables(WorldLayout& layout, CareerTable& career, std::vector<TruckSpec>& trucks) const;
  void buildGeometry(Scene& holding, Object& root, ComponentMaker& make);
  void buildScenery(Scene& holding, Object& root);
  void buildVehicles(ComponentMaker& make);
  void buildTraffic();
  void buildLevels(Scene& holding, ComponentMaker& make);
  void buildLevel(Object& level, const LevelSpec& spec, ComponentMaker& make);
  void buildFreeLevel(Object& level, const LevelSpec& spec, ComponentMaker& make);
  void placeStart();
  void writeLevelData();

  WorldLayout layout_;
  CareerTable career_;
  std::vector<TruckSpec> trucks_;
  bool built_ = false;
};

}  // namespace cc
