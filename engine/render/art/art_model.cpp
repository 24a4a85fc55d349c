/*
 * Collects coloured parts and bakes them into a single mesh on request; nothing is cached, so
 * bounds() merges all parts again at each call.
 */
#include "engine/render/art/art_model.hpp"

namespace cc {

ArtPart& ArtModel::add(std::string partName, Mesh mesh, Color color, Mat4 local, Glow glow, ArtRole role) {
  parts.push_back({std::move(partName), std::move(mesh), color, local, glow, role});
  // The reference points into parts and holds only until the next add().
  return parts.back();
}

Mesh ArtModel::merged(bool includeWheels, int slot) const {
  Mesh out;
  for (const ArtPart& p : parts) {
    if (!includeWheels && p.role == ArtRole::Wheel) continue;
    if (slot >= 0 && p.slot != slot) continue;
    out.append(p.mesh, p.local, p.color, p.glow);
  }
  if (out.colors.size() < out.positions.size()) out.colors.resize(out.positions.size(), Color::white());
  return out;
}

Bounds ArtModel::bounds() const { return merged(true).bounds(); }

// Highest slot plus one, not the number of slots in use: parts in slots 0 and 3 give 4, and an
// empty model gives 1.
int ArtModel::slotCount() const {
  int n = 1;
  for (const ArtPart& p : parts) n = std::max(n, p.slot + 1);
  return n;
}

size_t ArtModel::count(ArtRole role) const {
  size_t n = 0;
  for (const ArtPart& p : parts) n += p.role == role;
  return n;
}

}  // namespace cc
