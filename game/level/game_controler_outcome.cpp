// The level controller's end of a level: win and loss with their panels, the unlock, the coin
// reward and its count-up, the rating prompt, pause and resume, and leaving the level.
#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

namespace {

void setActive(const Ref<Object>& o, bool on) {
  if (Object* obj = o.get()) obj->setActive(on);
}

// The least time a continue offers; LevelCountdown::grant still caps it at a full gauge.
constexpr float kContinueSeconds = 30;

// Null when no ad manager exists, so each caller checks before use.
MobAdsNetwork* ads() { return MobAdsNetwork::instance.get(); }

}  // namespace

// ---- win -------------------------------------------------------------------------------------

void gameControler::gameWinFunc() {
  // The caller must have set gameWin first. A paused or already lost level cannot turn into a win
  // here.
  if (gamePause || gameOver || timeOver || !gameWin) return;
  GameManager& gm = GameManager::Instance();
  // From a count of 0, two wins raise it to 2 and the third may open the prompt, if the stored
  // value is 1. rateUs stores 2, which ends the prompt; notRate only zeroes the count, so it can
  // return after two more wins.
  if (gm.countRates <= 1) {
    gm.countRates += 1;
  } else if (engine().store().getInt(gameConstants::rateText) == 1) {
    setPopUp(PopUp::RateUs, true);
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

// Only the scene's own key is raised: the career's "Level", a mode's key, or none (the tutorial).
// A mode's key reads 0 as 1; the career's is written at the first start.
void gameControler::IncreaseLevel() {
  if (progressKey.empty()) return;
  Store& store = engine().store();
  const int current = store.getInt(gameConstants::currentLevel);
  int unlocked = store.getInt(progressKey);
  if (unlocked == 0 && progressKey != gameConstants::Level) unlocked = 1;
  // Only a win on the highest unlocked level opens another. With 10 levels and 4 unlocked, winning
  // level 4 stores 5, while replaying level 2 changes nothing; at 10 the key stays.
  if (current == unlocked && unlocked < levelCount() && unlocked >= 0) store.setInt(progressKey, unlocked + 1);
}

void gameControler::showWinPopup() {
  const int current = engine().store().getInt(gameConstants::currentLevel);
  // The last level, and any number outside the range, gets the closing panel, which stands in for
  // one that leads on to another level.
  if (current > 0 && current < levelCount()) {
    setPopUp(PopUp::LevelComplete, true);
  } else {
    setPopUp(PopUp::LastLevelComplete, true);
  }
  if (!unlockPopups.empty()) setActive(unlockPopups[0], false);
}

void gameControler::activeStars() {
  // The count-up is display only. The whole 80 goes to updateCurrency at once, so leaving the
  // panel early does not cut the reward short.
  startRoutine(addScoreSlowly(80));
  gameConstants::updateCurrency(engine(), 80);
}

// Each run adds one point and starts the next run until the reward is reached: from a score of 0,
// 80 runs. The buffer is ample, as an int needs at most 11 characters.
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
  setPopUp(PopUp::RateUs, false);
}

void gameControler::notRate() {
  playButtonSound();
  GameManager::Instance().countRates = 0;
  setPopUp(PopUp::RateUs, false);
}

// ---- loss ------------------------------------------------------------------------------------

std::string_view lossReasonLine(LossReason reason) {
  switch (reason) {
    case LossReason::None: return "";
    case LossReason::OutOfFuel: return "Out of fuel";
    case LossReason::OutOfTime: return "Out of time";
    case LossReason::CaughtThreeTimes: return "Caught three times";
    case LossReason::InTheWater: return "In the water";
    case LossReason::Fell: return "Fell";
    case LossReason::CrashedTwice: return "Crashed twice";
    case LossReason::PrisonerEscaped: return "The prisoner escaped";
    case LossReason::TargetKilled: return "A target was killed";
  }
  // Reached only by a value outside the enumeration, which reads as no reason.
  return "";
}

void gameControler::setLossReason(LossReason reason) {
  // The first cause wins: a truck that runs out of fuel and then rolls into water still reports
  // the fuel. continueAfterReward resets it to None so that a second loss can name its own.
  if (lossReason == LossReason::None) lossReason = reason;
}

void gameControler::gameOverFunc() {
  // Checked when the delayed call fires, not when setGameOver schedules it, so a restart or a
  // press of the menu button within those two seconds still suppresses the loss.
  if (gamePause || gameWin || restartBool || menuPressed) return;
  if (gameConstants::playBgSound) {
    if (AudioSource* s = playerData.levelFailSound.get()) s->play();
  }
  if (Text* t = lossReasonText.get()) t->text = lossReasonLine(lossReason);
  // If both flags are set, the game-over panel takes precedence over the time-over one.
  if (gameOver) {
    setPopUp(PopUp::GameOver, true);
  } else if (timeOver) {
    setPopUp(PopUp::TimeOver, true);
  }
  hideControls();
  vibrate();
  engine().store().setInt(gameConstants::levelRestarted, 2);
  countdown.stop();
  invoke("showLossAd", 0.5f);
}

void gameControler::setGameOver() { invoke("gameOverFunc", 2.0f); }

void gameControler::showLossAd() {
  if (gameConstants::showAds) {
    if (MobAdsNetwork* m = ads()) m->ShowInterstitial();
  }
  // Time freezes even with ads off. This runs half a second after the loss panel opens, and
  // continueAfterReward has to cancel it if it is still pending.
  engine().setTimeScale(0);
}

// ---- pause -----------------------------------------------------------------------------------

void gameControler::pauseGame1() {
  if (gameWin || gamePause || gameOver || timeOver) return;
  // One panel at a time: the refuel offer (and its no-connection note) is answered first.
  const Object* offer = playerData.fuelWatchAdPopup.get();
  const Object* noNet = playerData.noInternetPopup.get();
  if ((offer && offer->activeSelf()) || (noNet && noNet->activeSelf())) return;
  playButtonSound();
  gamePause = true;
  hideControls();
  countdown.stop();
  setPopUp(PopUp::Pause, true);
  setAudioPaused(true);
  engine().setTimeScale(0);
}

void gameControler::resumeGame() {
  if (!gamePause) return;
  // A level lost while paused stays frozen and cannot be resumed into play.
  if (timeOver || gameOver) return;
  setPopUp(PopUp::Pause, false);
  gamePause = false;
  setAudioPaused(false);
  showControls();
  // The clock runs again only in mode 0; other modes resume with it stopped.
  if (GameManager::Instance().gameMode == 0) countdown.start();
  engine().setTimeScale(1);
  playButtonSound();
}

void gameControler::timezero() { engine().setTimeScale(0); }

// ---- leaving ---------------------------------------------------------------------------------

void gameControler::nextLevel() {
  playButtonSound();
  engine().setTimeScale(1);
  // A second press before the new scene arrives would otherwise raise the stored level twice and
  // skip one.
  if (IsNextLevelLoaded) return;
  IsNextLevelLoaded = true;
  Store& store = engine().store();
  // A stored level of INT_MAX stays there (its scene plays its last level) instead of wrapping.
  const int level = store.getInt(gameConstants::currentLevel);
  store.setInt(gameConstants::currentLevel, level < std::numeric_limits<int>::max() ? level + 1 : level);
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
  // Set before the waits in loadingProcessForAd, so that neither a loss panel nor a continue can
  // cut in while the menu is loading.
  menuPressed = true;
  setPopUp(PopUp::Loading, true);
  startRoutine(loadingProcessForAd());
}

Routine gameControler::loadingProcessForAd() {
  co_await waitSeconds(2);
  if (gameConstants::showAds) {
    if (MobAdsNetwork* m = ads()) m->ShowInterstitial();
  }
  co_await waitSeconds(2);
  // A pause or loss may have left the scale at 0, so it is restored before scene 0 loads.
  engine().setTimeScale(1);
  gameConstants::loadSpecificScene(engine(), 0);
}

// ---- rewarded offer --------------------------------------------------------------------------

void gameControler::showRewarded() {
  playButtonSound();
  if (!gameConstants::showAds) return;
  if (continued_) {
    engine().log().debug("gameControler: the continue of this level is spent", "game");
    return;
  }
  MobAdsNetwork* m = ads();
  if (!m) {
    engine().log().error("gameControler: no ad manager; the rewarded ad cannot be shown", "game");
    failAd();
    return;
  }
  // The ad may finish after this controller is gone. The callbacks hold a Ref and test it, where a
  // captured this could dangle.
  Ref<gameControler> self = this;
  m->ShowRewardedAd([self] { if (gameControler* c = self.get()) c->successAd(); },
                    [self] { if (gameControler* c = self.get()) c->failAd(); });
}

void gameControler::continueAfterReward() {
  // Closed ahead of the guard, so the panel goes away even when the continue is refused.
  setPopUp(PopUp::RewardGranted, false);
  if ((!gameOver && !timeOver) || gameWin || continued_ || menuPressed) return;
  continued_ = true;
  playButtonSound();
  // A pending showLossAd would set the time scale back to 0 after play resumes, and a pending
  // gameOverFunc could act on the continued run.
  cancelInvoke("showLossAd");
  cancelInvoke("gameOverFunc");
  setPopUp(PopUp::GameOver, false);
  setPopUp(PopUp::TimeOver, false);
  showObject(continueButton, false);
  gameOver = false;
  timeOver = false;
  lossReason = LossReason::None;
  vibOnce = false;
  // A quarter of the gauge, at least 30 s (never more than a full gauge): enough to reach a pump
  // or the next gate.
  countdown.grant(std::max(0.25f * countdown.full(), kContinueSeconds));
  recoverTruck();
  setAudioPaused(false);
  showControls();
  setTruckControl(true);
  engine().setTimeScale(1);
}

void gameControler::successAd() { setPopUp(PopUp::RewardGranted, true); }

void gameControler::failAd() { setPopUp(PopUp::RewardFailed, true); }

void gameControler::hideFailPopup() { setPopUp(PopUp::RewardFailed, false); }

}  // namespace cc
