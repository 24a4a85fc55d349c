#include "game/input/drive_button.hpp"

#include <algorithm>

#include "engine/core/registry.hpp"

namespace cc {

void DriveButton::onPointerDown(const PointerEvent& e) {
  held_ = true;
  startX_ = e.position.x;
  wheel_ = 0;
}

void DriveButton::onPointerUp(const PointerEvent&) {
  held_ = false;
  wheel_ = 0;
}

void DriveButton::onPointerDrag(const PointerEvent& e) {
  if (wheelTravel > 0) wheel_ = std::clamp((e.position.x - startX_) / wheelTravel, -1.0f, 1.0f);
}

void DriveButton::onDisable() {
  held_ = false;
  wheel_ = 0;
}

void DriveButton::registerType(Registry& reg) {
  reg.add<DriveButton>("DriveButton").field("action", &DriveButton::action).field("wheelTravel", &DriveButton::wheelTravel)
      .readOnly("held", [](const DriveButton& b) { return b.held(); });
}

}  // namespace cc
