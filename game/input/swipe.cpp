/*
 * Each update first takes presses and releases from the mouse, then from the first touch, then
 * measures the distance from startTouch and decides. isDragging ties these steps together: a press
 * sets it, while a release or a finished swipe clears it through Reset.
 */
#include "game/input/swipe.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/input/input_service.hpp"

namespace cc {

void Swipe::update() {
  swipeUp = false;
  const InputService* service = engine().service<InputService>();
  if (!service) return;
  const Input& in = service->input();

  if (in.getMouseButtonDown(0)) {
    isDragging = true;
    startTouch = in.mousePosition();
  } else if (in.getMouseButtonUp(0)) {
    isDragging = false;
    Reset();
  }

  // Read after the mouse, so a touch that begins in the same frame replaces the mouse's start
  // point.
  if (in.touchCount() > 0) {
    const Touch& t = in.getTouch(0);
    if (t.phase == TouchPhase::Began) {
      isDragging = true;
      startTouch = t.position;
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      isDragging = false;
      Reset();
    }
  }

  swipeDelta = Vec2{0, 0};
  // A release has already cleared isDragging, so the distance in that frame is zero: a swipe must
  // pass the threshold before the finger lifts.
  if (isDragging) {
    if (in.touchCount() > 0) swipeDelta = in.getTouch(0).position - startTouch;
    else if (in.getMouseButton(0)) swipeDelta = in.mousePosition() - startTouch;
  }

  // A move of (30, 60) is about 67 long and counts as up; (60, 40) is about 72 long but mostly
  // sideways, so it only ends the gesture. Reset leaves swipeUp alone, so the result survives
  // until the next update.
  if (swipeDelta.length() > 50.0f) {
    if (swipeDelta.y > 0 && std::fabs(swipeDelta.x) <= std::fabs(swipeDelta.y)) swipeUp = true;
    Reset();
  }
}

void Swipe::Reset() {
  startTouch = Vec2{0, 0};
  swipeDelta = Vec2{0, 0};
  isDragging = false;
}

void Swipe::registerType(Registry& reg) {
  reg.add<Swipe>("Swipe")
      .readOnly("swipeUp", [](const Swipe& s) { return s.swipeUp; })
      .readOnly("startTouch", [](const Swipe& s) { return s.startTouch; })
      .readOnly("swipeDelta", [](const Swipe& s) { return s.swipeDelta; })
      .readOnly("isDragging", [](const Swipe& s) { return s.isDragging; })
      .readOnly("SwipeUp", [](const Swipe& s) { return s.SwipeUp(); })
      .readOnly("SwipeDelta", [](const Swipe& s) { return s.SwipeDelta(); })
      .method("Reset", &Swipe::Reset);
}

}  // namespace cc
