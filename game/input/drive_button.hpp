#pragma once
// One on-screen driving control, shared by every mode that drives or rides: "left", "right",
// "gas", "brake" are held while pressed; "wheel" turns with the drag across it.
#include <string>

#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class DriveButton : public Behaviour {
 public:
  std::string action = "gas";
  float wheelTravel = 120;  // pixels of drag for a full lock

  bool held() const { return held_; }
  float wheel() const { return wheel_; }
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;
  void onDisable() override;

  static void registerType(Registry& reg);

 private:
  bool held_ = false;
  float wheel_ = 0;
  float startX_ = 0;
};

}  // namespace cc
