#pragma once
// A small procedural model: coloured parts (mesh + local transform), merged into one vertex-
// coloured mesh for drawing so a whole truck is one instanced draw. Blink parts carry a glow group
// that the shader alternates (police light bars), so they need no per-frame work.
#include <string>
#include <vector>
#include "engine/render/mesh.hpp"

namespace cc {

enum class ArtRole : std::uint8_t { Body, Wheel, Glass, Light };

struct ArtPart {
  std::string name;
  Mesh mesh;
  Color color = Color::white();
  Mat4 local;
  Glow glow = Glow::None;
  ArtRole role = ArtRole::Body;
  int slot = 0;  // material slot of the renderer that draws it
};

struct ArtModel {
  std::string name;
  std::vector<ArtPart> parts;
  // Vehicles: wheel centres in model space (left-front, right-front, then rear axles) and radius.
  std::vector<Vec3> wheelPositions;
  float wheelRadius = 0;

  ArtPart& add(std::string partName, Mesh mesh, Color color, Mat4 local, Glow glow = Glow::None,
               ArtRole role = ArtRole::Body);
  // One mesh with the part colours baked into vertex colours; slot >= 0 keeps only that slot.
  Mesh merged(bool includeWheels = true, int slot = -1) const;
  int slotCount() const;
  Bounds bounds() const;
  size_t count(ArtRole role) const;
};

}  // namespace cc
