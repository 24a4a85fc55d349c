// The level controller's end of a level: win and loss with their panels, the unlock, the coin
// reward and its count-up, the rating prompt, pause and resume, and leaving the level.
#include <charconv>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

namespace {

void setActive(const Ref<Object>& o, bool on) {
  if (Object* obj = o.get()) obj->setActive(on);
}

MobAdsNetwork* ads() { return MobAdsNetwork::instance.get(); }

}  // namespace

// ---- win -------------------------------------------------------------------------------------

void gameControler::gameWinFunc() {
  if (gamePause || gameOver || timeOver || !gameWin) return;
  GameManager& gm = GameManager::Instance();
  if (gm.countRates <= 1) {
    gm.countRates += 1;
  } else if (engine().store().getInt(gameConstants::rateText) == 1) {
    setPopUp(5, true);
  }
  hideControls();
  IncreaseLevel();
  showWinPopup();
  vibrate();
  setAudioPaused(true);
  if (gameConstants::showAds) {
    if (MobAdsNetwork* m = ads()) m->ShowInterstitial();
  }
  activeStars();
}

void gameControler::IncreaseLevel() {
  Store& store = engine().store();
  const int current = store.getInt(gameConstants::currentLevel);
  const int unlocked = store.getInt(gameConstants::Level);
  if (current == unlocked && static_cast<std::size_t>(unlocked) < gameLevels.size() && unlocked >= 0) {
    store.setInt(gameConstants::Level, unlocked + 1);
  }
}

void gameControler::showWinPopup() {
  const int current = engine().store().getInt(gameConstants::currentLevel);
  if (current > 0 && static_cast<std::size_t>(current) < gameLevels.size()) {
    setPopUp(0, true);
  } else {
    setPopUp(4, true);
  }
  if (!unlockPopups.empty()) setActive(unlockPopups[0], false);
}

void gameControler::activeStars() {
  startRoutine(addScoreSlowly(80));
  gameConstants::updateCurrency(engine(), 80);
}

Routine gameControler::addScoreSlowly(int reward) {
  co_await waitSeconds(0.001);
  score += 1;
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, score);
  const std::string_view shown(buf, static_cast<std::size_t>(r.ptr - buf));
  for (std::size_t i = 0; i < 2 && i < rewardText.size(); ++i) {
    if (Text* t = rewardText[i].get()) t->text.assign(shown.data(), shown.size());
  }
  if (score < reward) startRoutine(addScoreSlowly(reward));
}

void gameControler::rateUs() {
  playButtonSound();
  engine().store().setInt(gameConstants::rateText, 2);
  GameManager::Instance().countRates = 0;
  if (MobAdsNetwork* m = ads()) m->RateUs();
  setPopUp(5, false);
}

void gameControler::notRate() {
  playButtonSound();
  GameManager::Instance().countRates = 0;
  setPopUp(5, false);
}

// ---- loss ------------------------------------------------------------------------------------

void gameControler::gameOverFunc() {
  if (gamePause || gameWin || restartBool || menuPressed) return;
  if (gameConstants::playBgSound) {
    if (AudioSource* s = playerData.levelFailSound.get()) s->play();
  }
  if (gameOver) {
    setPopUp(2, true);
  } else if (timeOver) {
    setPopUp(1, true);
  }
  hideControls();
  vibrate();
  engine().store().setInt(gameConstants::levelRestarted, 2);
  starttime = false;
  invoke("showLossAd", 0.5f);
}

void gameControler::setGameOver() { invoke("gameOverFunc", 2.0f); }

void gameControler::showLossAd() {
  if (gameConstants::showAds) {
    if (MobAdsNetwork* m = ads()) m->ShowInterstitial();
  }
  engine().setTimeScale(0);
}

// ---- pause -----------------------------------------------------------------------------------

void gameControler::pauseGame1() {
  if (gameWin || gamePause || gameOver || timeOver) return;
  playButtonSound();
  gamePause = true;
  hideControls();
  starttime = false;
  setPopUp(3, true);
  setAudioPaused(true);
  engine().setTimeScale(0);
}

void gameControler::resumeGame() {
  if (!gamePause) return;
  if (timeOver || gameOver) return;
  setPopUp(3, false);
  gamePause = false;
  setAudioPaused(false);
  showControls();
  if (GameManager::Instance().gameMode == 0) starttime = true;
  engine().setTimeScale(1);
  playButtonSound();
}

void gameControler::timezero() { engine().setTimeScale(0); }

// ---- leaving ---------------------------------------------------------------------------------

void gameControler::nextLevel() {
  playButtonSound();
  engine().setTimeScale(1);
  if (IsNextLevelLoaded) return;
  IsNextLevelLoaded = true;
  Store& store = engine().store();
  store.setInt(gameConstants::currentLevel, store.getInt(gameConstants::currentLevel) + 1);
  gameConstants::loadSpecificScene(engine(), scene().buildIndex());
}

void gameControler::restart() {
  engine().setTimeScale(1);
  playButtonSound();
  gameConstants::loadSpecificScene(engine(), scene().buildIndex());
}

void gameControler::menuBtn() {
  playButtonSound();
  setAudioPaused(false);
  menuPressed = true;
  setPopUp(6, true);
  startRoutine(loadingProcessForAd());
}

Routine gameControler::loadingProcessForAd() {
  co_await waitSeconds(2);
  if (gameConstants::showAds) {
    if (MobAdsNetwork* m = ads()) m->ShowInterstitial();
  }
  co_await waitSeconds(2);
  engine().setTimeScale(1);
  gameConstants::loadSpecificScene(engine(), 0);
}

// ---- rewarded offer --------------------------------------------------------------------------

void gameControler::showRewarded() {
  playButtonSound();
  if (!gameConstants::showAds) return;
  MobAdsNetwork* m = ads();
  if (!m) {
    engine().log().error("gameControler: no ad manager; the rewarded ad cannot be shown", "game");
    failAd();
    return;
  }
  Ref<gameControler> self = this;
  m->ShowRewardedAd([self] { if (gameControler* c = self.get()) c->successAd(); },
                    [self] { if (gameControler* c = self.get()) c->failAd(); });
}

void gameControler::successAd() { setPopUp(7, true); }

void gameControler::failAd() { setPopUp(8, true); }

void gameControler::hideFailPopup() { setPopUp(8, false); }

}  // namespace cc
