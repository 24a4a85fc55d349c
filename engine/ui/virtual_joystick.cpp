/*
 * Turns the presses and drags of one finger into a stick value and two virtual axes. pointer_
 * holds the id of that finger, or -1 when the stick is free, and other fingers are ignored
 * meanwhile. Each change ends in apply, which keeps the value, the axes and the handle in step.
 */
#include "engine/ui/virtual_joystick.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input_service.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc {

void VirtualJoystick::onPointerDown(const PointerEvent& e) {
  if (pointer_ >= 0) return;  // another finger already holds it
  pointer_ = e.pointerId;
  moveTo(e.position);
}

void VirtualJoystick::onPointerDrag(const PointerEvent& e) {
  if (e.pointerId == pointer_) moveTo(e.position);
}

void VirtualJoystick::onPointerUp(const PointerEvent& e) {
  if (e.pointerId != pointer_) return;
  pointer_ = -1;
  apply({});
}

void VirtualJoystick::onDisable() {
  // Already at rest, so the axes are left alone.
  if (pointer_ < 0 && value_ == Vec2{}) return;
  pointer_ = -1;
  apply({});
}

void VirtualJoystick::moveTo(Vec2 windowPoint) {
  RectTransform* rt = object().getComponent<RectTransform>();
  UiService* ui = engine().service<UiService>();
  InputService* in = engine().service<InputService>();
  if (!rt || !rt->laidOut() || !ui || !in || !(radius > 0)) return;
  // Pointer hooks speak window pixels; the layout speaks the UI's drawable pixels.
  Vec2 is = in->input().screenSize(), us = ui->screenSize();
  Vec2 p{windowPoint.x * (is.x > 0 ? us.x / is.x : 1), windowPoint.y * (is.y > 0 ? us.y / is.y : 1)};
  const UiPlacement& place = rt->placement();
  Vec2 local = place.toLocal(p);
  // The rectangle's centre measured from its pivot, so the stick works with any pivot.
  Vec2 centre{(0.5f - place.pivot.x) * place.size.x, (0.5f - place.pivot.y) * place.size.y};
  Vec2 v = (local - centre) * (1.0f / radius);
  float len = v.length();
  // With a radius of 100, a finger 150 to the right gives 1.5, cut to 1; one 4 to the right gives
  // 0.04, which a dead zone of 0.05 turns into 0.
  if (len > 1) v = v * (1.0f / len);
  if (len < deadZone) v = {};
  apply(v);
}

void VirtualJoystick::apply(Vec2 v) {
  value_ = v;
  if (InputService* in = engine().service<InputService>()) {
    if (!horizontalAxis.empty()) in->input().setVirtualAxis(horizontalAxis, v.x);
    if (!verticalAxis.empty()) in->input().setVirtualAxis(verticalAxis, v.y);
  }
  if (RectTransform* h = handle.get()) h->anchoredPosition = v * radius;
}

}  // namespace cc
