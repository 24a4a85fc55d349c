/*
 * Holds a polyline, hands out a world-space copy of it for drawing, and stays registered with the
 * render service from enable until disable or destroy.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/world_matrix.hpp"

namespace cc {

// An index outside the list is ignored rather than growing it, so the count has to be set first.
void LineRenderer::setPosition(int i, Vec3 p) {
  if (i >= 0 && i < positionCount()) positions[static_cast<size_t>(i)] = p;
}

Vec3 LineRenderer::getPosition(int i) const {
  return i >= 0 && i < positionCount() ? positions[static_cast<size_t>(i)] : Vec3{};
}

LineStrip LineRenderer::worldStrip() const {
  LineStrip s;
  s.startWidth = startWidth;
  s.endWidth = endWidth;
  s.startColor = startColor;
  s.endColor = endColor;
  s.loop = loop;
  if (useWorldSpace) {
    s.points = positions;
  } else {
    // Only the points go through the object's matrix; the widths above are passed on unscaled.
    const Mat4 m = worldMatrix(transform());
    s.points.reserve(positions.size());
    for (const Vec3& p : positions) s.points.push_back(m.transformPoint(p));
  }
  return s;
}

void LineRenderer::onEnable() {
  if (RenderService* s = engine().service<RenderService>()) {
    s->add(this);
    registeredWith_ = s;
  }
}

void LineRenderer::onDisable() {
  if (registeredWith_) registeredWith_->remove(this);
  // Clearing the pointer makes the second call, from onDestroy after a disable, do nothing.
  registeredWith_ = nullptr;
}

void LineRenderer::onDestroy() { onDisable(); }

}  // namespace cc
