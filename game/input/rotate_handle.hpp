#pragma once
// Tilts a handle about its own x axis by vertical pointer motion while it is dragged, and keeps
// it between 275 and 340 degrees with no yaw or roll.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class rotateHandle : public Behaviour {
 public:
  float rotSpeed = 0.1f;  // radians per unit of the "Mouse Y" axis

  void onPointerDrag(const PointerEvent& e) override;

  static void registerType(Registry& reg);
};

}  // namespace cc
