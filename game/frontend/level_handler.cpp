/*
 * Drives the level picker from stored progress: start() reads how far the player has come and the
 * last chosen level, hides the matching locks and highlights the choice. selectLevel() stores a
 * tapped level only when it is open, and levelLoad() starts the routine whose async load update()
 * shows on the bar. The page arrows share rightCounter and entry; entry blocks both from a page
 * turn until onCompletelvlMove() clears it.
 */
#include "game/frontend/level_handler.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/screen_notice.hpp"
#include "game/frontend/frontend_common.hpp"
#include "game/core/ui_access.hpp"

namespace cc {

namespace {
// Gives null for an index outside the list instead of reading past it; the signed index lets a
// value such as -1 be caught too.
Object* at(const std::vector<Ref<Object>>& v, int i) {
  return (i >= 0 && i < static_cast<int>(v.size())) ? v[static_cast<std::size_t>(i)].get() : nullptr;
}
}  // namespace

void levelHandler::start() {
  Engine& e = engine();
  Store& s = e.store();
  startBar = false;
  e.setTimeScale(1);
  if (gameConstants::showAds) {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->showBanner();
  }
  frontend::unPauseListener(e);
  frontend::setListenerVolume(e, s.getFloat(gameConstants::gameVolume));
  if (gameConstants::playBgSound) {
    bgAudio = frontend::musicSource(e);
    if (AudioSource* a = bgAudio.get()) {
      // Keeps music on its own setting: the listener volume set above from gameVolume no longer
      // scales it.
      a->ignoreListenerVolume = true;
      a->volume = s.getFloat(gameConstants::bgVolume);
    }
  }
  startLoading = false;
  // A stored 0 means no progress yet; level 1 is opened and chosen, so openLocks() below hides one
  // lock.
  if (s.getInt(gameConstants::Level) == 0) {
    s.setInt(gameConstants::Level, 1);
    s.setInt(gameConstants::currentLevel, 1);
  }
  // A stored level outside the buttons (a damaged or edited store) selects the first one.
  selectedLevel = s.getInt(gameConstants::currentLevel);
  if (selectedLevel < 1 || selectedLevel > static_cast<int>(std::max(locks.size(), highlighter.size()))) selectedLevel = 1;
  openLocks(s.getInt(gameConstants::Level));
  // The first page is showing, so there is nothing to the left. btnLCheck repeats the button's
  // state because left() tests the flag, not the button.
  ui::setInteractable(e.scene().findByName("leftBtn", true), false, "levelHandler");
  btnLCheck = true;
  checkHighlighter(selectedLevel - 1);
}

void levelHandler::update() {
  if (!startLoading) return;
  AsyncLoad* l = load.get();
  if (!l || l->isDone) return;
  ui::setFill(bar.get(), l->progress, "levelHandler");
}

void levelHandler::selectLevel(int selectedLevelNum) {
  Store& s = engine().store();
  if (selectedLevelNum < 1) return;  // no such button; the stored level stays
  // Set before the lock test on purpose of order: with Level 3, a tap on 5 leaves the stored level
  // and highlight alone, but selectedLevel becomes 5 and levelLoad() then refuses to start.
  selectedLevel = selectedLevelNum;
  if (s.getInt(gameConstants::Level) < selectedLevelNum) return;
  if (gameConstants::playBgSound) {
    if (AudioSource* a = btnSound.get()) a->play();
  }
  s.setInt(gameConstants::currentLevel, selectedLevel);
  // Buttons count from 1, the highlighter list from 0.
  checkHighlighter(selectedLevel - 1);
}

void levelHandler::levelLoad() {
  Store& s = engine().store();
  if (s.getInt(gameConstants::Level) < selectedLevel) return;
  frontend::buttonSound(engine());
  ui::show(levelSelection.get(), false);
  ui::show(loading.get(), true);
  s.setInt(gameConstants::currentLevel, selectedLevel);
  startRoutine(startLoadingScene());
}

// Takes three seconds before loading: two with the panel, then the interstitial if ads are on,
// then one more. startLoading is set only here, so update() leaves the bar alone until there is a
// load to follow.
Routine levelHandler::startLoadingScene() {
  co_await waitSeconds(2);
  if (gameConstants::showAds) {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
  }
  co_await waitSeconds(1);
  startBar = true;
  startLoading = true;
  load = gameConstants::loadNextLevelwithAsync(engine(), object().scene().buildIndex());
}

void levelHandler::showPage(int page, bool on) { ui::show(at(levelParts, page), on); }

void levelHandler::right() {
  // Page 1 is the last one. A move from 0 to 1 shows page 1, hides page 0, disables the right
  // arrow and enables the left one.
  if (rightCounter < 0 || entry || btnRCheck) return;
  frontend::buttonSound(engine());
  entry = true;
  rightCounter += 1;
  showPage(rightCounter, true);
  showPage(rightCounter - 1, false);
  Scene& sc = engine().scene();
  if (rightCounter == 1) {
    ui::setInteractable(sc.findByName("rightBtn", true), false, "levelHandler");
    btnRCheck = true;
  }
  if (rightCounter > 0) {
    ui::setInteractable(sc.findByName("leftBtn", true), true, "levelHandler");
    btnLCheck = false;
  }
  // The string names the method that clears entry; without that call both arrows would stay
  // blocked.
  invoke("onCompletelvlMove", 1.0f);
}

void levelHandler::left() {
  if (rightCounter > 1 || btnLCheck || entry) return;
  frontend::buttonSound(engine());
  entry = true;
  rightCounter -= 1;
  showPage(rightCounter, true);
  showPage(rightCounter + 1, false);
  Scene& sc = engine().scene();
  if (rightCounter == 0) {
    ui::setInteractable(sc.findByName("leftBtn", true), false, "levelHandler");
    btnLCheck = true;
  }
  if (rightCounter <= 0) {
    ui::setInteractable(sc.findByName("rightBtn", true), true, "levelHandler");
    btnRCheck = false;
  }
  invoke("onCompletelvlMove", 1.0f);
}

void levelHandler::onCompletelvlMove() { entry = false; }

void levelHandler::openLocks(int num) {
  // Limits the count to the list: Level 12 with 10 locks hides all 10.
  int n = std::min(num, static_cast<int>(locks.size()));
  for (int i = 0; i < n; ++i) ui::show(at(locks, i), false);
}

// Switches every entry, so the previous highlight goes off in the same pass; a number outside the
// list leaves none lit.
void levelHandler::checkHighlighter(int num) {
  for (int i = 0; i < static_cast<int>(highlighter.size()); ++i) ui::show(at(highlighter, i), i == num);
}

void levelHandler::goBack() {
  frontend::buttonSound(engine());
  gameConstants::loadSpecificScene(engine(), object().scene().buildIndex() - 2);
}

void levelHandler::PrivacyPolicy() { ui::show(privacyBox.get(), true); }

void levelHandler::acceptBtn() {
  frontend::buttonSound(engine());
  gameConstants::setPrivacy(engine(), 2);
  ui::show(privacyBox.get(), false);
}

void levelHandler::declineBtn() {
  frontend::buttonSound(engine());
  ui::show(privacyBox.get(), false);
}

void levelHandler::visiSite() {
  frontend::buttonSound(engine());
  ScreenNotice::openAddress(engine(), privacyPolicyUrl);
  ui::show(privacyBox.get(), false);
}

}  // namespace cc
