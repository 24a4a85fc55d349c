/*
 * Keeps one process-wide list of the buttons that are pressed, from which heldIn picks those of a
 * single engine. Press, release, disabling and destruction all go through setHeld, which changes
 * the flag and the list together.
 */
#include "game/input/drive_button.hpp"

#include <algorithm>

#include "engine/core/registry.hpp"

namespace cc {

// Takes a button destroyed while pressed off the list, which would otherwise keep a dangling
// pointer.
DriveButton::~DriveButton() { setHeld(false); }

std::vector<DriveButton*>& DriveButton::allHeld() {
  static std::vector<DriveButton*> held;
  return held;
}

void DriveButton::setHeld(bool on) {
  // A button is listed exactly when held_ is true. This return prevents double entries and
  // guarantees that the find below succeeds, as erasing end() is undefined.
  if (on == held_) return;
  held_ = on;
  auto& all = allHeld();
  if (on) all.push_back(this);
  else all.erase(std::find(all.begin(), all.end(), this));
}

std::vector<const DriveButton*> DriveButton::heldIn(const Engine& e) {
  std::vector<const DriveButton*> out;
  for (const DriveButton* b : allHeld())
    if (&b->engine() == &e) out.push_back(b);
  return out;
}

void DriveButton::onPointerDown(const PointerEvent& e) {
  setHeld(true);
  startX_ = e.position.x;
  wheel_ = 0;
}

void DriveButton::onPointerUp(const PointerEvent&) {
  setHeld(false);
  wheel_ = 0;
}

void DriveButton::onPointerDrag(const PointerEvent& e) {
  // With a travel of 120, a drag of 60 pixels right gives 0.5 and one of 300 is cut to 1. The test
  // avoids dividing by zero.
  if (wheelTravel > 0) wheel_ = std::clamp((e.position.x - startX_) / wheelTravel, -1.0f, 1.0f);
}

void DriveButton::onDisable() {
  setHeld(false);
  wheel_ = 0;
}

void DriveButton::registerType(Registry& reg) {
  reg.add<DriveButton>("DriveButton").field("action", &DriveButton::action).field("wheelTravel", &DriveButton::wheelTravel)
      .readOnly("held", [](const DriveButton& b) { return b.held(); });
}

}  // namespace cc
