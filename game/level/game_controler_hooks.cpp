// The level controller's operations bound from panels (fuel offer, repair), the climb course's
// hold-control and layout hooks, and its registration for scene data and automation.
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "engine/core/registry.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/level/police_and_fuel.hpp"
#include "game/level/screenshot_gallery.hpp"

namespace cc {

void gameControler::activeFuelWatchAdPopup() { cc::activeFuelWatchAdPopup(*this); }
void gameControler::FuelRefill() { cc::FuelRefill(*this); }
void gameControler::hideFuelPopup() { cc::hideFuelPopup(*this); }
void gameControler::hideInternetPopup() { cc::hideInternetPopup(*this); }
void gameControler::repairCar() { cc::repairCar(*this); }
void gameControler::resetCarFromStart(int n) { cc::resetCarFromStart(*this, n); }
void gameControler::GeneratePath() { cc::GeneratePath(*this); }

void gameControler::stopPlayerFalling() {
  if (gameWin || gameOver) return;
  GameManager& gm = GameManager::Instance();
  gm.IsFalling = true;
  if (level_ == 1) engine().setTimeScale(1);
  if (gm.downTriggerPassed) gm.safelanding = true;
}

void gameControler::stopFallFunc() {
  GameManager& gm = GameManager::Instance();
  if (gm.hideController) return;
  gm.IsFalling = false;
  if (!gm.downTriggerPassed) gm.safelanding = false;
}

void gameControler::resetRestartBool() { engine().setTimeScale(1); }

void gameControler::resetRestartBool1() { restartBool = false; }

void gameControler::makeRestart() { engine().store().setInt(gameConstants::levelRestarted, 2); }

void gameControler::setStringNull() {
  Store& store = engine().store();
  store.setInt(gameConstants::levelRestarted, 1);
  store.setInt(gameConstants::hurdleRegenerated, 1);
  store.setString("CaveAndBreakablePatches", "");
  store.setString("patchNo", "");
}

namespace {

// Runtime state: readable and writable by automation, not part of scene data.
template <class V>
void state(TypeBuilder<gameControler>& b, const char* name, V gameControler::*member) {
  b.property(
      name, [member](const gameControler& g) { return g.*member; }, [member](gameControler& g, V v) { g.*member = v; });
}

}  // namespace

void gameControler::registerType(Registry& reg) {
  using G = gameControler;
  if (reg.find("gameControler")) return;
  auto b = reg.add<G>("gameControler");
  b.field("LevelsParent", &G::LevelsParent)
      .field("Story", &G::Story)
      .field("playerCam", &G::playerCam)
      .field("gameCountText", &G::gameCountText)
      .field("timetxt", &G::timetxt)
      .field("levelTime", &G::levelTime)
      .field("gameCanvas", &G::gameCanvas)
      .field("popUps", &G::popUps)
      .field("fadingScript", &G::fadingScript)
      .field("playerData", &G::playerData)
      .field("gamePlayer", &G::gamePlayer)
      .field("swipeUpTutorial", &G::swipeUpTutorial)
      .field("targetText", &G::targetText)
      .field("startChances", &G::startChances)
      .field("storyText", &G::storyText)
      .field("warningMsg", &G::warningMsg)
      .field("rewardText", &G::rewardText)
      .field("unlockPopups", &G::unlockPopups)
      .field("once2", &G::once2);
  state(b, "restartBool", &G::restartBool);
  state(b, "menuPressed", &G::menuPressed);
  state(b, "starttime", &G::starttime);
  state(b, "Timer", &G::Timer);
  state(b, "totalTime", &G::totalTime);
  state(b, "vibOnce", &G::vibOnce);
  state(b, "playAnim", &G::playAnim);
  state(b, "stopReapeat", &G::stopReapeat);
  state(b, "gameOver", &G::gameOver);
  state(b, "timeOver", &G::timeOver);
  state(b, "gameWin", &G::gameWin);
  state(b, "gamePause", &G::gamePause);
  state(b, "IsNextLevelLoaded", &G::IsNextLevelLoaded);
  state(b, "oneTime1", &G::oneTime1);
  state(b, "score", &G::score);
  state(b, "randPoliceCarNum", &G::randPoliceCarNum);
  state(b, "resetAgain", &G::resetAgain);
  b.readOnly("gameLevels", [](const G& g) { return g.gameLevels; })
      .readOnly("bgAudio", [](const G& g) { return g.bgAudio; })
      .readOnly("TruckScipt", [](const G& g) { return g.TruckScipt; })
      .readOnly("policCarScript", [](const G& g) { return g.policCarScript; })
      .readOnly("files", [](const G& g) { return g.files; });
  b.method("Init", &G::Init)
      .method("GameStory", &G::GameStory)
      .method("hidegamestory", &G::hidegamestory)
      .method("hideControls", &G::hideControls)
      .method("showControls", &G::showControls)
      .method("setSteerController", &G::setSteerController)
      .method("HideTutorial", &G::HideTutorial)
      .method("setAgentActive", &G::setAgentActive)
      .method("counting", &G::beginCounting)
      .method("playAnimation", &G::beginPlayAnimation)
      .method("getVehicleSpeed", &G::getVehicleSpeed)
      .method("startGame", &G::startGame)
      .method("gameWinFunc", &G::gameWinFunc)
      .method("gameOverFunc", &G::gameOverFunc)
      .method("setGameOver", &G::setGameOver)
      .method("showLossAd", &G::showLossAd)
      .method("IncreaseLevel", &G::IncreaseLevel)
      .method("showWinPopup", &G::showWinPopup)
      .method("activeStars", &G::activeStars)
      .method("addScoreSlowly", &G::beginAddScoreSlowly)
      .method("nextLevel", &G::nextLevel)
      .method("restart", &G::restart)
      .method("menuBtn", &G::menuBtn)
      .method("pauseGame1", &G::pauseGame1)
      .method("resumeGame", &G::resumeGame)
      .method("showRewarded", &G::showRewarded)
      .method("successAd", &G::successAd)
      .method("failAd", &G::failAd)
      .method("hideFailPopup", &G::hideFailPopup)
      .method("rateUs", &G::rateUs)
      .method("notRate", &G::notRate)
      .method("timezero", &G::timezero)
      .method("activeFuelWatchAdPopup", &G::activeFuelWatchAdPopup)
      .method("FuelRefill", &G::FuelRefill)
      .method("hideFuelPopup", &G::hideFuelPopup)
      .method("hideInternetPopup", &G::hideInternetPopup)
      .method("repairCar", &G::repairCar)
      .method("resetCarFromStart", &G::resetCarFromStart)
      .method("GeneratePath", &G::GeneratePath)
      .method("stopPlayerFalling", &G::stopPlayerFalling)
      .method("stopFallFunc", &G::stopFallFunc)
      .method("resetRestartBool", &G::resetRestartBool)
      .method("resetRestartBool1", &G::resetRestartBool1)
      .method("makeRestart", &G::makeRestart)
      .method("setStringNull", &G::setStringNull)
      .method("popUpActive", &G::popUpActiveByIndex);
  b.validate([](const G& g) -> std::string {
    for (float t : g.levelTime) {
      if (!(t > 0)) return "levelTime: every level's time must be positive";
    }
    return {};
  });
}

}  // namespace cc
