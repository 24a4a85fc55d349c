#pragma once
// Builds the board course when scene 8 loads (awake, before the level controller sets the level
// up): every level of the board table as an inactive child of the levels parent, with its floating
// platforms, dropping platforms, ferries, walls, obstacles, rings and its chain of points over the
// water; hands the controller the levels' countdowns and puts the ball on the level's start.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "game/modes/board/board_table.hpp"

namespace cc {

class BoardFerry;
class gameControler;
class Registry;
class Scene;

class BoardCourseBuilder : public Behaviour {
 public:
  // Layers: the crash detector meets neither the ball nor the points and carry volumes.
  static constexpr int kDetectorLayer = 8;
  static constexpr int kPickupLayer = 9;

  std::string levelTable = "levels/board.json";
  Ref<Object> levelsParent;
  Ref<gameControler> controller;
  Ref<Object> ball;

  void awake() override;

  bool built() const { return built_; }
  const BoardTable& table() const { return table_; }
  // The level being played (1-based, within the table), and its spec.
  int playedLevel() const { return played_; }
  const BoardLevelSpec* playedSpec() const;
  // The ferries of the played level, in table order.
  std::vector<BoardFerry*> ferries() const;

  static void registerType(Registry& reg);

 private:
  void buildLevel(Scene& holding, Object& level, const BoardLevelSpec& spec);

  BoardTable table_;
  int played_ = 0;
  bool built_ = false;
  std::vector<Ref<Object>> levelObjects_;
};

}  // namespace cc
