/*
 * Holds the presets in a list searched from the front. Registration order counts, because an empty
 * name picks the first entry of the wanted kind.
 */
#include "engine/vehicle/vehicle_presets.hpp"

namespace cc {

void VehiclePresets::add(std::string name, VehicleSettings settings) {
  for (auto& [n, s] : presets_) {
    if (n == name) {
      // Replaced in place, so a preset keeps its rank as a possible default.
      s = std::move(settings);
      return;
    }
  }
  presets_.emplace_back(std::move(name), std::move(settings));
}

const VehicleSettings* VehiclePresets::find(std::string_view name, bool trailer) const {
  for (const auto& [n, s] : presets_) {
    // An empty torque curve marks a trailer. The flag matters only for an empty name; a given name
    // matches either kind.
    if (name.empty() ? s.torqueCurve.empty() == trailer : n == name) return &s;
  }
  return nullptr;
}

std::vector<std::string> VehiclePresets::names() const {
  std::vector<std::string> out;
  for (const auto& [n, s] : presets_) out.push_back(n);
  return out;
}

std::string VehiclePresets::check(std::string_view name, bool trailer) const {
  if (find(name, trailer)) return {};
  std::string known;
  for (const auto& [n, s] : presets_) known += (known.empty() ? "" : ", ") + n;
  if (known.empty()) known = "none registered";
  if (name.empty()) return std::string("no default ") + (trailer ? "trailer" : "vehicle") + " preset (" + known + ")";
  return "unknown preset \"" + std::string(name) + "\" (" + known + ")";
}

}  // namespace cc
