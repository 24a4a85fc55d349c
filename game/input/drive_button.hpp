#pragma once
// One on-screen driving control, shared by every mode that drives or rides: "left", "right",
// "gas", "brake" are held while pressed; "wheel" turns with the drag across it.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace cc {

class Engine;
class Registry;

class DriveButton : public Behaviour {
 public:
  std::string action = "gas";
  float wheelTravel = 120;  // pixels of drag for a full lock

  ~DriveButton() override;
  bool held() const { return held_; }
  // The buttons of this engine held down now: the drivers read these every physics step rather
  // than search the scene for buttons.
  static std::vector<const DriveButton*> heldIn(const Engine& engine);
  float wheel() const { return wheel_; }
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;
  void onDisable() override;

  static void registerType(Registry& reg);

 private:
  void setHeld(bool on);
  static std::vector<DriveButton*>& allHeld();
  bool held_ = false;
  float wheel_ = 0;
  float startX_ = 0;
};

}  // namespace cc
