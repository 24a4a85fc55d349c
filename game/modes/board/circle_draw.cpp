/*
 * Lays a LineRenderer's points along an ellipse when the object starts. start() finds the
 * renderer, sizes it and switches it to local coordinates before it calls CreatePoints(), which is
 * also a registered method, so the ring can be redrawn after a radius changes.
 */
#include "game/modes/board/circle_draw.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/render/line_renderer.hpp"

namespace cc {

void circleDraw::start() {
  line = object().getComponent<LineRenderer>();
  LineRenderer* l = line.get();
  if (!l) {
    engine().log().error("circleDraw: '" + object().path() + "' has no LineRenderer", "game");
    return;
  }
  // 50 segments need 51 points: steps of 7.2 degrees run from 20 to 380, where the ring closes.
  l->setPositionCount(segments + 1);
  l->useWorldSpace = false;
  CreatePoints();
}

void circleDraw::CreatePoints() {
  LineRenderer* l = line.get();
  if (!l) return;
  constexpr float kDegToRad = 3.14159265358979f / 180.0f;
  float a = 20;
  // The second bound matters when segments has grown since start() sized the line.
  for (int i = 0; i <= segments && i < l->positionCount(); ++i) {
    l->setPosition(i, Vec3{std::sin(a * kDegToRad) * xradius, 0, std::cos(a * kDegToRad) * yradius});
    a += 360.0f / static_cast<float>(segments);
  }
}

void circleDraw::registerType(Registry& reg) {
  reg.add<circleDraw>("circleDraw")
      .field("segments", &circleDraw::segments)
      .field("xradius", &circleDraw::xradius)
      .field("yradius", &circleDraw::yradius)
      .readOnly("line", [](const circleDraw& c) { return c.line; })
      .method("CreatePoints", &circleDraw::CreatePoints)
      .validate([](const circleDraw& c) -> std::string {
        if (c.segments > 100000) return "segments must be at most 100000";
        return {};
      });
}

}  // namespace cc
