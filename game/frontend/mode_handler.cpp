/*
 * Lets the player choose between the level course and the free mode. selectLevel() writes the
 * choice to the GameManager, and levelLoad() reads it back and checks it against the stored lock.
 * The course loads directly, while the free mode goes through loadNextScene(), whose async load
 * update() turns into a percentage. start() opens the lock in the store once the career level is
 * high enough.
 */
#include "game/frontend/mode_handler.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/frontend_common.hpp"
#include "game/core/ui_access.hpp"

namespace cc {

void modeHandler::start() {
  Engine& e = engine();
  Store& s = e.store();
  if (gameConstants::showAds) {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->showBanner();
  }
  frontend::setListenerVolume(e, s.getFloat(gameConstants::gameVolume));
  if (gameConstants::playBgSound) {
    bgAudio = frontend::musicSource(e);
    if (AudioSource* a = bgAudio.get()) {
      a->ignoreListenerVolume = true;
      a->volume = s.getFloat(gameConstants::bgVolume);
    }
  }
  // The lock value is 0 when unset, 1 while locked and 2 once open.
  if (s.getInt(gameConstants::freeModeLock) == 0) s.setInt(gameConstants::freeModeLock, 1);
  // The free mode is earned in the career.
  if (s.getInt(gameConstants::freeModeLock) != 2 && s.getInt(gameConstants::Level) >= freeModeUnlockLevel) {
    // The 2 stays in the store, so the test above skips this on later starts. With the default
    // unlock level of 5, Level 4 keeps the lock and Level 5 opens it.
    s.setInt(gameConstants::freeModeLock, 2);
  }
  e.setTimeScale(1);
  frontend::unPauseListener(e);
  if (s.getInt(gameConstants::freeModeLock) == 2) ui::show(freeModeLock.get(), false);
  selectedLevel = 0;
  checkHighlighter(0);
}

void modeHandler::update() {
  if (!startloading) return;
  if (AsyncLoad* l = load.get()) {
    // The cast cuts off the fraction: a progress of 0.459 shows as 45%.
    ui::setText(perText.get(), std::to_string(static_cast<int>(l->progress * 100.0f)) + "%", "modeHandler");
  }
}

void modeHandler::selectLevel(int selectedLevelNum) {
  if (selectedLevelNum < 1) return;  // no such button
  frontend::buttonSound(engine());
  selectedLevel = selectedLevelNum;
  GameManager& gm = GameManager::Instance();
  if (selectedLevel == 2) {
    // Set even while the free mode is locked; the popup only informs, and the lock test in
    // levelLoad() is what stops the load.
    gm.gameMode = 1;
    if (engine().store().getInt(gameConstants::freeModeLock) != 2) ui::show(warningPopup.get(), true);
  } else if (selectedLevel == 1) {
    gm.gameMode = 0;
  }
  checkHighlighter(selectedLevel - 1);
}

void modeHandler::levelLoad() {
  frontend::buttonSound(engine());
  int mode = GameManager::Instance().gameMode;
  int lock = engine().store().getInt(gameConstants::freeModeLock);
  if (mode == 0) {
    // The level course may not be in this build yet: say so rather than load nothing.
    const int course = object().scene().buildIndex() + 1;
    // An empty text means nothing is missing; otherwise the text goes to the log and the player
    // sees the popup.
    if (const std::string missing = frontend::missingScene(engine(), course); !missing.empty()) {
      engine().log().error("modeHandler: " + missing, "frontend");
      ui::show(soonPopup.get(), true);
      return;
    }
    // Free mode with a lock other than 2 matches neither branch, so Play then does nothing beyond
    // its sound.
    gameConstants::loadSpecificScene(engine(), course);
  } else if (mode == 1 && lock == 2) {
    startRoutine(loadNextScene());
  }
}

// Waits three seconds in all, with the interstitial after the second one. startloading and load
// are set in the same step, so update() has a load to report as soon as it starts.
Routine modeHandler::loadNextScene() {
  ui::show(loading.get(), true);
  co_await waitSeconds(2);
  if (gameConstants::showAds) {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
  }
  co_await waitSeconds(1);
  startloading = true;
  load = engine().scenes().loadAsync(object().scene().buildIndex() + 3);
}

void modeHandler::checkHighlighter(int num) {
  // Clearing all entries first means a number outside the list leaves none lit.
  for (int i = 0; i < static_cast<int>(highlighter.size()); ++i) ui::show(highlighter[static_cast<std::size_t>(i)].get(), false);
  if (num >= 0 && num < static_cast<int>(highlighter.size())) ui::show(highlighter[static_cast<std::size_t>(num)].get(), true);
}

void modeHandler::goBack() {
  frontend::buttonSound(engine());
  gameConstants::loadSpecificScene(engine(), object().scene().buildIndex() - 2);
}

}  // namespace cc
