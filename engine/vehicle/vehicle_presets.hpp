#pragma once
// The named vehicle settings VehicleController.preset, TrailerHitch.preset and
// TrafficManager.models refer to. The engine has none of its own: the game registers its
// vehicles at start. An empty name means the first preset registered with an engine (for a
// controller) or without one (for a trailer).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/vehicle/vehicle_settings.hpp"

namespace cc {

class VehiclePresets {
 public:
  // Adds or replaces a preset.
  void add(std::string name, VehicleSettings settings);
  // Null for an unknown name; "" gives the default of its sort (see above).
  const VehicleSettings* find(std::string_view name, bool trailer = false) const;
  std::vector<std::string> names() const;
  // "" when `name` is usable, else a one-line reason naming what there is.
  std::string check(std::string_view name, bool trailer = false) const;

 private:
  std::vector<std::pair<std::string, VehicleSettings>> presets_;
};

}  // namespace cc
