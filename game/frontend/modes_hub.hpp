#pragma once
// Our own screen between the main menu and the side modes: a button per mode, back to the menu,
// and the ad test panel when the game was started with it.
#include "engine/core/behaviour.hpp"
#include "engine/core/service.hpp"

namespace cc {

class Engine;

// Present when the game runs with --ad-test-panel.
class AdTestPanelOption : public Service {};

class modesHub : public Behaviour {
 public:
  Ref<Object> adTestButton;
  Ref<Object> adTestPanel;
  Ref<Object> soonPopup;  // shown for a mode whose scene is not in this build yet
  bool btnPressed = false;  // a tap within 0.3 s of the last is ignored

  void start() override;

  // Loads the scene of that number (a side mode or one of its selection screens); a mode whose
  // scene file is missing shows soonPopup instead of a load that would fail.
  void loadMode(int sceneNumber);
  void back();
  void showAdTestPanel(int value);
  void resetVar();

  static bool adTestPanelEnabled(Engine& engine);
};

}  // namespace cc
