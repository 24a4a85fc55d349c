// The level controller's operations bound from panels (fuel offer, repair), the climb course's
// push, balance, hold, restart-at-height and layout hooks, and its registration for scene data and automation.
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_service.hpp"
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
#include "game/level/course_links.hpp"
#include "game/level/police_and_fuel.hpp"
#include "game/level/pose_rig.hpp"
#include "game/level/screenshot_gallery.hpp"

namespace cc {

// These seven one-line members hand the controller to free functions of the same name. The cc::
// qualifier is needed: inside a member the bare name finds the member itself, which takes no
// controller argument, and the call would not compile.
void gameControler::activeFuelWatchAdPopup() { cc::activeFuelWatchAdPopup(*this); }
void gameControler::FuelRefill() { cc::FuelRefill(*this); }
void gameControler::hideFuelPopup() { cc::hideFuelPopup(*this); }
void gameControler::hideInternetPopup() { cc::hideInternetPopup(*this); }
void gameControler::repairCar() { cc::repairCar(*this); }
void gameControler::resetCarFromStart(int n) { cc::resetCarFromStart(*this, n); }
void gameControler::GeneratePath() { cc::GeneratePath(*this); }

// After a continue the truck drives on where it stopped: a police stop is over, and a truck that
// sank is put back at the last gate it passed (or the start), upright and facing the next one.
void gameControler::recoverTruck() {
  Object* truck = truckObject();
  if (!truck) return;
  GameManager& gm = GameManager::Instance();
  // Cleared ahead of the sunk check, so a truck that stopped on land loses its police state too
  // but keeps its place.
  gm.isTruckHit = false;
  gm.followTruck = false;
  showObject(playerData.healthPointText, false);
  if (!truckSunk) return;
  truckSunk = false;
  // level_ counts from 1 and the list from 0, so level 3 reads entry 2. A number outside the list
  // gives no level and no gates, and the search falls through to TruckPos.
  Object* level = level_ >= 1 && static_cast<std::size_t>(level_) <= gameLevels.size() ? gameLevels[static_cast<std::size_t>(level_ - 1)].get() : nullptr;
  Object* gates = level ? level->findChild("CheckPoints") : nullptr;
  Object* from = nullptr;
  Object* toward = nullptr;
  // The counter is read as the number of gates passed. With five gates and a count of 2, child 1
  // is the place to return to and child 2 the one to face. At 0 no gate is passed, so TruckPos is
  // used and child 0 is faced; at 5 none lies ahead, so the rotation of child 4 is kept.
  const int passed = gm.checkPointCounter;
  if (gates && passed >= 1 && static_cast<std::size_t>(passed) <= gates->childCount()) from = gates->child(static_cast<std::size_t>(passed - 1));
  if (gates && passed >= 0 && static_cast<std::size_t>(passed) < gates->childCount()) toward = gates->child(static_cast<std::size_t>(passed));
  if (!from) from = engine().scene().findByName("TruckPos", true);
  if (!from) return;
  Vec3 at = from->transform().position() + Vec3{0, 1, 0};
  Quat facing = from->transform().rotation();
  if (toward) {
    Vec3 d = toward->transform().position() - from->transform().position();
    // The height is dropped so that a gate uphill or downhill does not pitch the truck. If the two
    // points then lie within 0.1 of each other there is no usable direction, and the marker's own
    // rotation stays.
    d.y = 0;
    if (d.length() > 0.1f) facing = Quat::lookRotation(d.normalized());
  }
  // A truck with a controller is moved through its teleport, which takes position and rotation
  // together; the bare transform is written only when no controller resolves.
  if (VehicleController* v = TruckScipt.get()) {
    v->teleport(at, facing);
  } else {
    truck->transform().setPosition(at);
    truck->transform().setRotation(facing);
  }
}

// Answers only while the raw vertical axis is below -0.1. It starts the jump, takes the rig off IK
// and may double the game speed; hidePlayerBtn later gives back the rig, the stable state and the
// speed.
void gameControler::PushPlayerUpwards() {
  auto* in = engine().service<InputService>();
  if (!in || !(in->input().getAxisRaw("Vertical") < -0.1f)) return;
  GameManager& gm = GameManager::Instance();
  if (gm.triggerPassed) gm.unStableState = true;
  if (Animator* a = playerAnimator.get()) a->setBool("jump", true);
  if (PoseRig* r = rigScript.get()) r->setIkActive(false);
  // Pause and a shown loss hold the time scale at 0. Without these checks a push would set time
  // running behind their panels.
  if (gm.addExtraForce && !gameOver && !gameWin && !gamePause) {
    gm.IsPowerOn = true;
    engine().setTimeScale(2);
  }
}

void gameControler::hidePlayerBtn() {
  GameManager& gm = GameManager::Instance();
  // Until a wall is detected nothing is undone: the doubled speed stays and the rig remains off
  // IK.
  if (!gm.wallDetected) return;
  gm.unStableState = false;
  // The speed returns to normal only in open play, since writing 1 here would release the 0 set by
  // pause or loss. The rig below is handed back in either case.
  if (!gameOver && !gameWin && !gamePause) {
    gm.IsPowerOn = false;
    engine().setTimeScale(1);
  }
  if (PoseRig* r = rigScript.get()) r->setIkActive(true);
}

void gameControler::restartFromTopHieght() {
  setPopUp(PopUp::RewardGranted, false);
  // The reward panel is closed and the wall check rearmed ahead of the guard below, so both happen
  // even when the restart is refused because the mountain is not climbed or the level is won.
  if (climbHooks.rearmWallCheck) climbHooks.rearmWallCheck();
  if (!GameManager::Instance().IsMountainClimbed || gameWin) return;
  engine().setTimeScale(1);
  playButtonSound();
  setPopUp(PopUp::GameOver, false);
  setPopUp(PopUp::TimeOver, false);
  if (climbHooks.resetAtTopHeight) climbHooks.resetAtTopHeight();
  GameManager::Instance().downTriggerPassed = false;
  // While this is set gameOverFunc returns early, so a loss still pending from setGameOver opens
  // no panel over the restarted climb.
  restartBool = true;
  invoke("resetRestartBool", 3);
}

// Begins a fall, which stopFallFunc ends. A won or lost level is left alone, so its time scale and
// landing state do not change. safelanding is raised only once the down trigger has been passed.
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
  // On the descent, with the down trigger passed, a safelanding raised by stopPlayerFalling
  // outlasts the end of the fall; before that it is dropped here.
  if (!gm.downTriggerPassed) gm.safelanding = false;
}

void gameControler::resetRestartBool() { engine().setTimeScale(1); }

void gameControler::resetRestartBool1() { restartBool = false; }

// Stores the same 2 that gameOverFunc writes on a loss; setStringNull writes 1 to this key.
void gameControler::makeRestart() { engine().store().setInt(gameConstants::levelRestarted, 2); }

// The values go to the store and not to the controller, so they are still there after the scene is
// loaded again. Level progress is not touched.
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
  // The lambdas capture the member pointer by value, so they stay valid after this helper returns.
  // A write goes straight to the member: setting gamePause this way, for instance, opens no panel
  // and stops no clock.
  b.property(
      name, [member](const gameControler& g) { return g.*member; }, [member](gameControler& g, V v) { g.*member = v; });
}

}  // namespace

void gameControler::registerType(Registry& reg) {
  using G = gameControler;
  // A second call finds the type and leaves, so nothing is bound twice.
  if (reg.find("gameControler")) return;
  auto b = reg.add<G>("gameControler");
  // The strings are the names scene data uses, so a member can be renamed freely as long as its
  // string stays.
  b.field("LevelsParent", &G::LevelsParent)
      .field("Story", &G::Story)
      .field("playerCam", &G::playerCam)
      .field("gameCountText", &G::gameCountText)
      .field("timetxt", &G::timetxt)
      .field("levelTime", &G::levelTime)
      .field("levelTraffic", &G::levelTraffic)
      .field("gameCanvas", &G::gameCanvas)
      .field("popUps", &G::popUps)
      .field("fadingScript", &G::fadingScript)
      .field("playerData", &G::playerData)
      .field("gamePlayer", &G::gamePlayer)
      .field("swipeUpTutorial", &G::swipeUpTutorial)
      .field("playerAnimator", &G::playerAnimator)
      .field("rigScript", &G::rigScript)
      .field("targetText", &G::targetText)
      .field("startChances", &G::startChances)
      .field("storyText", &G::storyText)
      .field("warningMsg", &G::warningMsg)
      .field("rewardText", &G::rewardText)
      .field("unlockPopups", &G::unlockPopups)
      .field("once2", &G::once2)
      .field("progressKey", &G::progressKey)
      .field("sceneGameMode", &G::sceneGameMode)
      .field("continueButton", &G::continueButton)
      .field("fuelOfferShare", &G::fuelOfferShare)
      .field("lossReasonText", &G::lossReasonText);
  state(b, "restartBool", &G::restartBool);
  state(b, "menuPressed", &G::menuPressed);
  // The clock's values are private to the countdown, so these three go through its accessors. They
  // are independent: writing Timer does not start the clock, and writing totalTime leaves the
  // seconds left as they were.
  b.property(
      "starttime", [](const G& g) { return g.countdown.running(); }, [](G& g, bool v) { g.countdown.setRunning(v); });
  b.property(
      "Timer", [](const G& g) { return g.countdown.left(); }, [](G& g, float v) { g.countdown.setLeft(v); });
  b.property(
      "totalTime", [](const G& g) { return g.countdown.full(); }, [](G& g, float v) { g.countdown.setFull(v); });
  state(b, "truckSunk", &G::truckSunk);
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
  // Results of play that can be inspected but not set. The loss reason is given as its display
  // line, copied into a string because lossReasonLine returns only a view.
  b.readOnly("gameLevels", [](const G& g) { return g.gameLevels; })
      .readOnly("bgAudio", [](const G& g) { return g.bgAudio; })
      .readOnly("TruckScipt", [](const G& g) { return g.TruckScipt; })
      .readOnly("policCarScript", [](const G& g) { return g.policCarScript; })
      .readOnly("files", [](const G& g) { return g.files; })
      .readOnly("continueUsed", [](const G& g) { return g.continueUsed(); })
      .readOnly("levelCount", [](const G& g) { return g.levelCount(); })
      .readOnly("lossReason", [](const G& g) { return std::string(lossReasonLine(g.lossReason)); });
  // Four bound names differ from their members: counting, playAnimation and addScoreSlowly lead to
  // the begin functions, and popUpActive to the version that takes an index.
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
      .method("continueAfterReward", &G::continueAfterReward)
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
      .method("PushPlayerUpwards", &G::PushPlayerUpwards)
      .method("hidePlayerBtn", &G::hidePlayerBtn)
      .method("restartFromTopHieght", &G::restartFromTopHieght)
      .method("stopPlayerFalling", &G::stopPlayerFalling)
      .method("stopFallFunc", &G::stopFallFunc)
      .method("resetRestartBool", &G::resetRestartBool)
      .method("resetRestartBool1", &G::resetRestartBool1)
      .method("makeRestart", &G::makeRestart)
      .method("setStringNull", &G::setStringNull)
      .method("popUpActive", &G::popUpActiveByIndex);
  b.validate([](const G& g) -> std::string {
    for (float t : g.levelTime) {
      // Written as a negated comparison so that a value that is not a number fails along with zero
      // and negatives. An empty list passes, and the empty string returned below means no error.
      if (!(t > 0)) return "levelTime: every level's time must be positive";
    }
    return {};
  });
}

}  // namespace cc
