/*
 * Pointer events only switch the automatic spin and mark a drag; update does the turning. While
 * the button is held it reads the speed from the camera axes and keeps a slow average of it, and
 * after release it starts from that average and fades to zero.
 */
#include "game/input/touch_control.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input_service.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/tween/auto_rotate.hpp"

namespace cc {

void TouchControl::setAutoSpin(bool on) {
  // Does nothing on an object without an AutoRotate.
  if (auto* spin = object().getComponent<AutoRotate>()) spin->setEnabled(on);
}

void TouchControl::onPointerDown(const PointerEvent&) {
  setAutoSpin(false);
  // Drops the restart left pending by an earlier release, which would otherwise switch the spin on
  // in the middle of this drag.
  cancelInvoke();
}

void TouchControl::onPointerDrag(const PointerEvent&) { isDragging = true; }

// The delayed call goes by name, so the string must stay equal to the method's name.
void TouchControl::onPointerUp(const PointerEvent&) { invoke("EnableScript", 4); }

void TouchControl::EnableScript() { setAutoSpin(true); }

void TouchControl::update() {
  const InputService* service = engine().service<InputService>();
  if (!service) return;
  const Input& in = service->input();
  const float dt = engine().clock().deltaTime;
  if (in.getMouseButton(0) && isDragging) {
    theSpeed = Vec3{-in.getAxis("Camera X"), in.getAxis("Camera Y"), 0};
    avgSpeed = lerp(avgSpeed, theSpeed, clamp01(0.1f * dt));
  } else {
    // Runs once per drag, on the first update after the button is up: the average replaces the
    // last reading, so one jerky frame does not set the coasting speed.
    if (isDragging) {
      isDragging = false;
      theSpeed = avgSpeed;
    }
    // With lerpSpeed 1 and a frame of 0.02 s, a speed of 10 drops to 9.8. The clamp keeps a long
    // frame from overshooting zero.
    theSpeed = lerp(theSpeed, Vec3{}, clamp01(lerpSpeed * dt));
  }
  // Upside down, a drag to the right still turns the near side to the right.
  const RenderService* render = engine().service<RenderService>();
  const Camera* cam = render ? render->mainCamera() : nullptr;
  const float upY = cam ? cam->object().transform().up().y : 1.0f;
  const float degrees = upY * theSpeed.x * rotationSpeed;
  if (degrees == 0) return;
  Transform& t = transform();
  // Multiplying from the left turns about the world's vertical axis, however the object is tilted;
  // normalizing stops rounding errors from building up.
  t.setRotation((Quat::angleAxis(degrees, Vec3::up()) * t.rotation()).normalized());
}

void TouchControl::registerType(Registry& reg) {
  reg.add<TouchControl>("TouchControl")
      .field("rotationSpeed", &TouchControl::rotationSpeed)
      .field("lerpSpeed", &TouchControl::lerpSpeed)
      .readOnly("theSpeed", [](const TouchControl& t) { return t.theSpeed; })
      .readOnly("avgSpeed", [](const TouchControl& t) { return t.avgSpeed; })
      .readOnly("isDragging", [](const TouchControl& t) { return t.isDragging; })
      .method("EnableScript", &TouchControl::EnableScript);
}

}  // namespace cc
