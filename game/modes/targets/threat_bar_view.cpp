/*
 * Copies the threat found on the parent into the fill quad's width, position and colour after the
 * frame's updates; shown_ starts at -1, so the first pass always draws.
 */
#include "game/modes/targets/threat_bar_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/modes/targets/threat_bar_handler.hpp"

namespace cc {

void threatBarView::start() {
  threat_ = object().getComponentInParent<threatBarHandler>();
  if (Object* f = fill.get()) fillRenderer_ = f->getComponent<MeshRenderer>();
}

void threatBarView::lateUpdate() {
  const threatBarHandler* t = threat_.get();
  Object* f = fill.get();
  if (!t || !f) return;
  const float v = std::clamp(t->threat, 0.0f, 1.0f);
  if (std::abs(v - shown_) < 0.004f) return;  // a visible change only: most frames touch nothing
  shown_ = v;
  const float w = std::max(v * width, 0.001f);
  Vec3 s = f->transform().localScale();
  f->transform().setLocalScale({w, s.y, s.z});
  Vec3 p = f->transform().localPosition();
  // Shifting by half the missing width keeps the left edge still: at threat 0.5 and width 0.8, w
  // is 0.4 and x is -0.2.
  f->transform().setLocalPosition({(w - width) * 0.5f, p.y, p.z});
  if (MeshRenderer* r = fillRenderer_.get()) r->setColor(Color{std::min(1.0f, v * 2), std::min(1.0f, 2 - v * 2), 0.1f, 1});
}

}  // namespace cc
