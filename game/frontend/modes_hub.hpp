#pragma once
// Our own screen between the main menu and the side modes: a button per mode, back to the menu,
// and the ad test panel when the game was started with it.
#include <vector>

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
  // The level picker of a side mode: a page of tiles, each with a "Label" text and a "Lock" child.
  Ref<Object> levelPanel;
  Ref<Object> levelTitle;
  Ref<Object> prevPage;
  Ref<Object> nextPage;
  std::vector<Ref<Object>> levelTiles;
  int pickerMode = -1;  // hub scene of the mode shown in the picker, -1 when closed
  int pickerPage = 0;

  void start() override;

  // Loads the scene of that number (a side mode or one of its selection screens); a mode whose
  // scene file is missing shows soonPopup instead of a load that would fail.
  void loadMode(int sceneNumber);
  void back();
  // Opens the picker of the side mode whose button leads to that scene (see sideModes).
  void openLevels(int hubScene);
  // Tile `index` of the page: writes "currentLevel" and loads the mode when it is unlocked.
  void pickLevel(int index);
  void turnPage(int delta);
  void closeLevels();
  void showAdTestPanel(int value);
  void resetVar();

  static bool adTestPanelEnabled(Engine& engine);

 private:
  // False (with the coming-soon pop-up) when the scene's file is not in this build.
  bool sceneInBuild(int sceneNumber);
  int pageSize() const;
  void showPage();
};

}  // namespace cc
