/*
 * Leads to the side modes, either straight through loadMode() or by a paged level picker.
 * openLevels() checks the mode and opens the picker, showPage() fills the tiles, and pickLevel()
 * stores the level and hands over to loadMode(). pickerMode holds the hub scene of the open mode,
 * or -1 when closed, and pickerPage counts from 0. showPage() and pickLevel() must turn page and
 * tile into a level by the same sum.
 */
#include "game/frontend/modes_hub.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/core/game_constants.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/frontend_common.hpp"
#include "game/core/ui_access.hpp"
#include "game/frontend/side_modes.hpp"

namespace cc {

// The mere presence of the service is the switch; nothing in it is read.
bool modesHub::adTestPanelEnabled(Engine& engine) { return engine.service<AdTestPanelOption>() != nullptr; }

void modesHub::start() {
  btnPressed = false;
  engine().setTimeScale(1);
  frontend::unPauseListener(engine());
  ui::show(adTestButton.get(), adTestPanelEnabled(engine()));
  ui::show(adTestPanel.get(), false);
  ui::show(soonPopup.get(), false);
  closeLevels();
}

// A number outside the scene list is only logged, while a listed scene that is missing also brings
// up the popup.
bool modesHub::sceneInBuild(int sceneNumber) {
  if (sceneNumber < 0 || sceneNumber >= engine().scenes().sceneCount()) {
    engine().log().error("modesHub: there is no scene " + std::to_string(sceneNumber), "frontend");
    return false;
  }
  const std::string missing = frontend::missingScene(engine(), sceneNumber);
  if (!missing.empty()) {
    engine().log().error("modesHub: " + missing, "frontend");
    ui::show(soonPopup.get(), true);
    return false;
  }
  return true;
}

void modesHub::loadMode(int sceneNumber) {
  if (btnPressed) return;
  frontend::buttonSound(engine());
  // Tested before btnPressed is set, so a refused scene leaves the other buttons usable.
  if (!sceneInBuild(sceneNumber)) return;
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

void modesHub::openLevels(int hubScene) {
  if (btnPressed) return;
  const SideMode* mode = sideModeByHubScene(hubScene);
  if (!mode) {
    engine().log().error("modesHub: no side mode leads to scene " + std::to_string(hubScene), "frontend");
    return;
  }
  frontend::buttonSound(engine());
  if (!sceneInBuild(mode->playScene) || !sceneInBuild(mode->hubScene)) return;
  std::string error;
  // A count of 0 is treated as a failure, with the reason in error; the picker stays closed.
  if (sideModeLevelCount(engine(), *mode, &error) == 0) {
    engine().log().error("modesHub: " + error, "frontend");
    ui::show(soonPopup.get(), true);
    return;
  }
  pickerMode = hubScene;
  // Opens on the page of the highest unlocked level: with 12 tiles and 13 unlocked, (13 - 1) / 12
  // gives page 1, the second.
  pickerPage = (sideModeUnlocked(engine(), *mode, sideModeLevelCount(engine(), *mode)) - 1) / pageSize();
  ui::setText(levelTitle.get(), std::string(mode->title), "modesHub");
  ui::show(levelPanel.get(), true);
  showPage();
}

// At least 1, because the page sums divide by it and the tile list may be empty.
int modesHub::pageSize() const { return std::max<int>(1, static_cast<int>(levelTiles.size())); }

void modesHub::showPage() {
  const SideMode* mode = sideModeByHubScene(pickerMode);
  if (!mode) return;
  const int count = sideModeLevelCount(engine(), *mode);
  const int unlocked = sideModeUnlocked(engine(), *mode, count);
  // Rounds up: 25 levels on 12 tiles give (25 + 11) / 12 = 3 pages.
  const int pages = (count + pageSize() - 1) / pageSize();
  // Lets turnPage() add its step unchecked; going past either end stays on the last valid page.
  pickerPage = std::clamp(pickerPage, 0, std::max(pages - 1, 0));
  for (std::size_t i = 0; i < levelTiles.size(); ++i) {
    Object* tile = levelTiles[i].get();
    if (!tile) continue;
    // With 12 tiles, the first tile of page 1 is level 13. Tiles past the last level are hidden
    // below.
    const int level = pickerPage * pageSize() + static_cast<int>(i) + 1;
    tile->setActive(level <= count);
    if (level > count) continue;
    const bool open = level <= unlocked;
    ui::setInteractable(tile, open, "modesHub");
    if (Object* label = tile->findChild("Label")) ui::setText(label, std::to_string(level), "modesHub");
    if (Object* lock = tile->findChild("Lock")) lock->setActive(!open);
  }
  ui::show(prevPage.get(), pickerPage > 0);
  ui::show(nextPage.get(), pickerPage + 1 < pages);
}

void modesHub::pickLevel(int index) {
  const SideMode* mode = sideModeByHubScene(pickerMode);
  if (!mode || btnPressed || index < 0 || index >= pageSize()) return;
  const int level = pickerPage * pageSize() + index + 1;
  const int count = sideModeLevelCount(engine(), *mode);
  // Repeats the lock test of showPage(), so a locked level is refused even if its tile passes on a
  // tap.
  if (level > count || level > sideModeUnlocked(engine(), *mode, count)) return;
  // The level course keeps its choice under this same key, so a pick here replaces that one.
  engine().store().setInt(gameConstants::currentLevel, level);
  loadMode(mode->hubScene);
}

// With the picker closed, showPage() finds no mode for -1 and returns without touching the tiles.
void modesHub::turnPage(int delta) {
  frontend::buttonSound(engine());
  pickerPage += delta;
  showPage();
}

void modesHub::closeLevels() {
  pickerMode = -1;
  ui::show(levelPanel.get(), false);
}

void modesHub::showAdTestPanel(int value) {
  frontend::buttonSound(engine());
  // A value of 0 hides the panel; any other shows it only when the option service is present.
  ui::show(adTestPanel.get(), value != 0 && adTestPanelEnabled(engine()));
}

void modesHub::resetVar() { btnPressed = false; }

}  // namespace cc
