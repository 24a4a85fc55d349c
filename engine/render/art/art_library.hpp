#pragma once
// Builds the game's procedural low-poly models by name. Names (N a number):
//   truck:N (garage vehicles 0..6)   police_car   car:N (traffic colours 0..7)   trailer:N (0..2)
//   tree:N (0 pine, 1 round, 2 birch)   building:N (0..4)   gate, gate:finish, arch   fuel_pump
//   water   board:N (ride boards 0..5)   sign   character:N (0..3)   cone   barrier
//   wheel:truck, wheel:car
// Vehicles take a ":body" suffix for the model without its wheels (the vehicle turns its own).
#include <string>
#include <string_view>
#include <vector>
#include "engine/render/art/art_model.hpp"

namespace cc {

class ArtLibrary {
 public:
  // False with a one-line reason for an unknown name or number out of range.
  static bool build(std::string_view name, ArtModel& out, std::string* error = nullptr);
  // Every buildable name (each look once), for previews and data checks.
  static std::vector<std::string> names();
};

}  // namespace cc
