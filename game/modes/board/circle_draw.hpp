#pragma once
// A ring drawn as a closed line: segments + 1 points on an ellipse in the object's horizontal
// plane, starting at 20 degrees, the last one on the first.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class LineRenderer;
class Registry;

class circleDraw : public Behaviour {
 public:
  int segments = 50;
  float xradius = 5;
  float yradius = 5;
  Ref<LineRenderer> line;

  void start() override;
  void CreatePoints();

  static void registerType(Registry& reg);
};

}  // namespace cc
