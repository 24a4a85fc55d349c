#pragma once
// Moves its object in the screen plane under the pointer and reports press, move and release
// through three events (calls bound in the scene, listeners added by code). The object always
// lands at z = 0, whatever depth it started at.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_call.hpp"

namespace cc {

class Registry;

class Drag : public Behaviour {
 public:
  Vec3 screenPoint{};  // only z is used: the depth of the screen-to-world conversion
  Vec3 offset{};
  UiEvent ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  void onPointerDown(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;

  static void registerType(Registry& reg);

 private:
  // The main camera's world point under the mouse at the depth of screenPoint; false without one.
  bool pointerWorld(Vec3& out) const;
  void raise(UiEvent& event);
};

}  // namespace cc
