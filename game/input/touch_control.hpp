#pragma once
// Spins a showcase object about the vertical axis by dragging on it, with inertia, and hands it
// back to its automatic spin (the object's AutoRotate) four seconds after the finger is lifted.
// The spin is in degrees per frame, as the drag axes report motion per frame.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace cc {

class Registry;

class TouchControl : public Behaviour {
 public:
  float rotationSpeed = 1;
  float lerpSpeed = 1;
  Vec3 theSpeed{};
  Vec3 avgSpeed{};
  bool isDragging = false;

  void onPointerDown(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void update() override;

  // Switches the automatic spin back on.
  void EnableScript();

  static void registerType(Registry& reg);

 private:
  void setAutoSpin(bool on);
};

}  // namespace cc
