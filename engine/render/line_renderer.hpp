#pragma once
// A polyline drawn as a ribbon that faces the camera, with widths and colours blended from start
// to end. Points are world positions, or local to the object when useWorldSpace is off.
#include <algorithm>
#include <vector>
#include "engine/core/component.hpp"
#include "engine/render/render_types.hpp"

namespace cc {

class RenderService;

class LineRenderer : public Component {
 public:
  static constexpr int kMaxPoints = 10000;  // the most points a line takes

  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::white(), endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions.size()); }
  void setPositionCount(int n) { positions.resize(static_cast<size_t>(std::clamp(n, 0, kMaxPoints))); }
  void setPosition(int index, Vec3 p);
  Vec3 getPosition(int index) const;
  void setPositions(std::vector<Vec3> p) { positions = std::move(p); }
  // The strip in world space for this frame.
  LineStrip worldStrip() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  RenderService* registeredWith_ = nullptr;
};

}  // namespace cc
