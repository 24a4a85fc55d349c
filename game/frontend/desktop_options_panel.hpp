#pragma once
// The desktop half of the settings screen: window or full screen, resolution, vsync, frame cap,
// UI scale, the driving keys, and music and effect volume sliders ("bgVolume" and "Volume": 0 is
// off; the on/off buttons beside them switch between full volume and off). Every change is
// stored at once.
#include <string>

#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class DesktopOptionsPanel : public Behaviour {
 public:
  void start() override;
  void update() override;

  void toggleFullscreen();
  void nextResolution();
  void toggleVsync();
  void nextFrameCap();
  void nextUiScale();
  // Waits for the next key press and binds it to action i (gas, brake, left, right); Escape
  // cancels.
  void rebindKey(int action);
  void setMusicVolume(float v);
  void setEffectsVolume(float v);

  static void registerType(Registry& reg);

 private:
  void refresh();
  void label(const char* child, const std::string& text);
  int waitingFor_ = -1;
  float shownMusic_ = -1, shownEffects_ = -1;
};

}  // namespace cc
