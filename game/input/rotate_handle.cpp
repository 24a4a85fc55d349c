#include "game/input/rotate_handle.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input_service.hpp"

namespace cc {

void rotateHandle::onPointerDrag(const PointerEvent&) {
  const InputService* input = engine().service<InputService>();
  const float v = input ? input->input().getAxis("Mouse Y") : 0.0f;
  Transform& t = transform();
  t.rotate({v * rotSpeed * 57.29578f, 0, 0});
  // The Euler x reads 0 to 360: a handle pushed just past 0 is clamped to the low end.
  const float x = std::clamp(t.localEulerAngles().x, 275.0f, 340.0f);
  t.setLocalEulerAngles({x, 0, 0});
}

void rotateHandle::registerType(Registry& reg) {
  reg.add<rotateHandle>("rotateHandle").field("rotSpeed", &rotateHandle::rotSpeed);
}

}  // namespace cc
