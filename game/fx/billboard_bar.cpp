#include "game/fx/billboard_bar.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"

namespace cc {

void BillboardBar::start() {
  if (m_Camera.get() || reported_) return;
  reported_ = true;
  engine().log().error("BillboardBar on \"" + object().path() + "\": no camera to face", "game");
}

// After the camera has moved for this frame, so the bar does not lag a frame behind it.
void BillboardBar::lateUpdate() {
  Camera* cam = m_Camera.get();
  if (!cam) return;
  const Transform& c = cam->transform();
  transform().lookAt(transform().position() + c.forward(), c.up());
}

}  // namespace cc
