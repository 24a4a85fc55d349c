#pragma once
// The board course's level table (assets/levels/board.json): per level its countdown, start, the
// floating pieces (platforms, dropping platforms, ferries, walls, obstacles, rings), the chain of
// points ending at the finish, and the route the autopilot rides.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

enum class BoardPieceKind { platform, drop, ferry, wall, obstacle, ring };

struct BoardPiece {
  BoardPieceKind kind = BoardPieceKind::platform;
  Vec3 at{};        // centre of the top face (platforms) or of the base (walls, obstacles)
  Vec3 size{4, 0.5f, 4};
  float yaw = 0;
  Vec3 to{};        // ferry: the other end
  float delay = 1;  // drop: seconds after the landing; ferry: pause at each end
  float time = 4;   // ferry: seconds per crossing; drop: seconds from falling to removal
  float radius = 3; // ring
};

struct BoardRouteStop {
  Vec3 at{};
  int ferry = -1;  // index among the level's ferries to wait for and ride (-1: ride on)
};

struct BoardLevelSpec {
  std::string name;
  float time = 120;
  Vec3 start{};
  float heading = 0;
  std::vector<BoardPiece> pieces;
  std::vector<Vec3> points;  // the last one is the finish
  std::vector<BoardRouteStop> route;
};

class BoardTable {
 public:
  // Empty on success, else one line naming the key ("levels[2].pieces[4].kind: unknown ...").
  std::string load(const Json& doc);
  const std::vector<BoardLevelSpec>& levels() const { return levels_; }

 private:
  std::vector<BoardLevelSpec> levels_;
};

}  // namespace cc
