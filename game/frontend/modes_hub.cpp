#include "game/frontend/modes_hub.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/core/game_constants.hpp"
#include "game/frontend/frontend_common.hpp"
#include "game/core/ui_access.hpp"

namespace cc {

bool modesHub::adTestPanelEnabled(Engine& engine) { return engine.service<AdTestPanelOption>() != nullptr; }

void modesHub::start() {
  btnPressed = false;
  engine().setTimeScale(1);
  frontend::unPauseListener(engine());
  ui::show(adTestButton.get(), adTestPanelEnabled(engine()));
  ui::show(adTestPanel.get(), false);
  ui::show(soonPopup.get(), false);
}

void modesHub::loadMode(int sceneNumber) {
  if (btnPressed) return;
  if (sceneNumber < 0 || sceneNumber >= engine().scenes().sceneCount()) {
    engine().log().error("modesHub: there is no scene " + std::to_string(sceneNumber), "frontend");
    return;
  }
  frontend::buttonSound(engine());
  SceneManager& scenes = engine().scenes();
  std::string text;
  const std::string missing = scenes.source() ? scenes.source()->read(scenes.sceneList()[static_cast<std::size_t>(sceneNumber)], text) : "";
  if (!missing.empty()) {
    engine().log().error("modesHub: " + missing, "frontend");
    ui::show(soonPopup.get(), true);
    return;
  }
  btnPressed = true;
  invoke("resetVar", 0.3f);
  gameConstants::loadSpecificScene(engine(), sceneNumber);
}

void modesHub::back() {
  if (btnPressed) return;
  btnPressed = true;
  invoke("resetVar", 0.3f);
  frontend::buttonSound(engine());
  gameConstants::loadSpecificScene(engine(), 0);
}

void modesHub::showAdTestPanel(int value) {
  frontend::buttonSound(engine());
  ui::show(adTestPanel.get(), value != 0 && adTestPanelEnabled(engine()));
}

void modesHub::resetVar() { btnPressed = false; }

}  // namespace cc
