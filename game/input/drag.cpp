/*
 * On each pointer event, turns the mouse position into a world point and lets the object follow
 * it. The press stores the distance from that point to the object in offset, and every drag adds
 * it back, so the object does not jump to the pointer when grabbed. Press, drag and release each
 * end by raising their own event, whether or not a world point was found.
 */
#include "game/input/drag.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input_service.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc {

bool Drag::pointerWorld(Vec3& out) const {
  const RenderService* render = engine().service<RenderService>();
  const InputService* input = engine().service<InputService>();
  const Camera* cam = render ? render->mainCamera() : nullptr;
  if (!cam || !input) return false;
  // The mouse counts from the bottom-left, camera pixels from the top-left.
  const Vec2 mouse = input->input().mousePosition();
  const float height = render->screenSize().y;
  // Flips y between the two origins: on a screen 1080 high, a mouse y of 200 becomes 880.
  out = cam->screenToWorldPoint({mouse.x, height - mouse.y, screenPoint.z});
  return true;
}

// With neither bound calls nor listeners the event is not invoked, so no resolver or error sink is
// fetched.
void Drag::raise(UiEvent& event) {
  if (event.calls.empty() && event.listenerCount() == 0) return;
  event.invoke(UiService::resolverFor(*this), UiService::errorSinkFor(*this));
}

void Drag::onPointerDown(const PointerEvent&) {
  Vec3 p;
  // Without a camera or input the offset keeps its previous value.
  if (pointerWorld(p)) offset = transform().position() - p;
  raise(ActionDownEvent);
}

void Drag::onPointerDrag(const PointerEvent&) {
  Vec3 p;
  // Only x and y of the offset count here, since z is written as 0.
  if (pointerWorld(p)) transform().setPosition({p.x + offset.x, p.y + offset.y, 0});
  raise(ActionMoveEvent);
}

void Drag::onPointerUp(const PointerEvent&) {
  engine().platform().setCursorVisible(true);
  raise(ActionUpEvent);
}

void Drag::registerType(Registry& reg) {
  reg.add<Drag>("Drag")
      .field("screenPoint", &Drag::screenPoint)
      .readOnly("offset", [](const Drag& d) { return d.offset; })
      .property(
          "ActionDownEvent", [](const Drag& d) { return d.ActionDownEvent.calls; },
          [](Drag& d, const std::vector<UiCall>& v) { d.ActionDownEvent.calls = v; }, true)
      .property(
          "ActionMoveEvent", [](const Drag& d) { return d.ActionMoveEvent.calls; },
          [](Drag& d, const std::vector<UiCall>& v) { d.ActionMoveEvent.calls = v; }, true)
      .property(
          "ActionUpEvent", [](const Drag& d) { return d.ActionUpEvent.calls; },
          [](Drag& d, const std::vector<UiCall>& v) { d.ActionUpEvent.calls = v; }, true);
}

}  // namespace cc
