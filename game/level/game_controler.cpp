/*
 * Runs a level from set-up through its frame loop. awake clears shared state, picks the level and
 * places the truck; start then opens the story panel with the clock stopped, and hidegamestory
 * starts the clock and brings the controls back. From there update advances the countdown,
 * refreshes the HUD and checks police, fuel and window focus. The flags gameOver, gameWin,
 * gamePause, timeOver and resetAgain decide which of these steps run, and course objects such as
 * finalPoint set some of them from outside. start relies on awake having set level_ and the
 * countdown.
 */
#include "game/level/game_controler.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/bg_sound_controller.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/level/police_and_fuel.hpp"

namespace cc {

namespace {

// An empty reference is skipped, so a scene may leave a canvas out without a check at each call.
void enable(const Ref<Canvas>& c, bool on) {
  if (Canvas* canvas = c.get()) canvas->setEnabled(on);
}

void setActive(const Ref<Object>& o, bool on) {
  if (Object* obj = o.get()) obj->setActive(on);
}

}  // namespace

// Pairs each member of PlayerData with its configuration name; a member added to the struct needs
// its own entry here.
void gameControler::PlayerData::describe(RecordFields<PlayerData>& f) {
  using P = PlayerData;
  f.add("PlayerCars", &P::PlayerCars)
      .add("fading", &P::fading)
      .add("playerCam", &P::playerCam)
      .add("pointsText", &P::pointsText)
      .add("CamRef", &P::CamRef)
      .add("TutorialCanvas", &P::TutorialCanvas)
      .add("steerImage", &P::steerImage)
      .add("buttonImage", &P::buttonImage)
      .add("tiltImage", &P::tiltImage)
      .add("steerOnOffSprite", &P::steerOnOffSprite)
      .add("buttonOnOffSprite", &P::buttonOnOffSprite)
      .add("checkPointSound", &P::checkPointSound)
      .add("LevelSpeedLimits", &P::LevelSpeedLimits)
      .add("speedLimitText", &P::speedLimitText)
      .add("truckSpeed", &P::truckSpeed)
      .add("fuelBar", &P::fuelBar)
      .add("refillFuelText", &P::refillFuelText)
      .add("fuelWatchAdPopup", &P::fuelWatchAdPopup)
      .add("noInternetPopup", &P::noInternetPopup)
      .add("PoliceCars", &P::PoliceCars)
      .add("navAgent", &P::navAgent)
      .add("lifes", &P::lifes)
      .add("trafficManagers", &P::trafficManagers)
      .add("trafficSpawners", &P::trafficSpawners)
      .add("environments", &P::environments)
      .add("map", &P::map)
      .add("mapScript", &P::mapScript)
      .add("healthPointText", &P::healthPointText)
      .add("gamePlaySound", &P::gamePlaySound)
      .add("levelCompleteSound", &P::levelCompleteSound)
      .add("levelFailSound", &P::levelFailSound)
      .add("mapIcons", &P::mapIcons);
}

// ---- set-up ----------------------------------------------------------------------------------

void gameControler::awake() {
  Instance = this;
  restartBool = false;
  menuPressed = false;

  // GameManager is shared and outlives the scene, so values from the previous level must be
  // cleared here. A checkTrailerAttached left true, for instance, would let finalPoint accept a
  // truck that has no trailer.
  GameManager& gm = GameManager::Instance();
  gm.pointName = nullptr;
  gm.pointsCounter = 0;
  gm.wallDetected = false;
  gm.IsFalling = false;
  gm.IsMountainClimbed = false;
  gm.hideController = false;
  gm.IsPowerOn = false;
  gm.unStableState = false;
  gm.triggerPassed = false;
  gm.downTriggerPassed = false;
  gm.safelanding = false;
  gm.pointScore = 5;
  gm.totalLevelPointScore = 0;
  gm.countHurdlesParent = 0;
  gm.patchCounter = 0;

  engine().platform().setTargetFrameRate(60);

  GameManager2::Instance().deadTargets = 0;
  gm.timeStarter = 30;
  gm.isTruckHit = false;
  gm.GameChances = startChances;
  gm.checkTrailerAttached = false;
  gm.followTruck = false;

  Store& store = engine().store();
  // tutorialWatched goes from 0 to 1 here and from 1 to 2 when hidegamestory shows the tutorial,
  // so 1 means it is still due.
  if (store.getInt(gameConstants::tutorialWatched) == 0) store.setInt(gameConstants::tutorialWatched, 1);

  vibOnce = false;
  score = 0;
  playAnim = false;
  // The time scale belongs to the engine, not the scene, so a level entered after a pause or
  // slowdown has to set it back.
  engine().setTimeScale(1);

  // Must come before levelCount is read below, because it adds the children of LevelsParent to
  // gameLevels.
  Init();
  playAnim = true;

  // Entering a scene sets the rules it stands for: a free-drive run must not leave the career
  // paying per checkpoint or keeping its countdown stopped after a pause.
  if (sceneGameMode == 0 || sceneGameMode == 1) gm.gameMode = sceneGameMode;

  level_ = store.getInt(gameConstants::currentLevel);
  const int count = levelCount();
  // A stored level past the end plays the last one: level 12 in a scene of 10 becomes level 10.
  // The stored number itself is not changed here.
  if (count > 0 && level_ > count) {
    engine().log().debug("gameControler: level " + std::to_string(level_) + " is beyond the " + std::to_string(count) +
                             " levels of this scene; playing level " + std::to_string(count),
                         "game");
    level_ = count;
  }
  if (!validLevel()) {
    engine().log().error("gameControler: level " + std::to_string(level_) + " has no level object or time (" +
                             std::to_string(count) + " levels); the level is not set up",
                         "game");
    // Leaving here means no countdown time, level object, truck or traffic is set up.
    return;
  }
  // Levels count from 1 and the lists from 0, so level 1 reads levelTime[0]. validLevel has
  // already ruled out 0 and entries past the end of levelTime.
  const std::size_t li = static_cast<std::size_t>(level_ - 1);
  countdown.setUp(levelTime[li]);
  hud_.showTime(countdown.left());  // the full time shows on the story panel's background
  if (li < gameLevels.size()) setActive(gameLevels[li], true);
  setUpTruck();
  ActiveTraffic(*this);
}

// A driving scene's truck: the garage's choice, placed at "TruckPos" with the navigation agent.
// A scene without vehicles (a mode scene) has none of this.
void gameControler::setUpTruck() {
  if (playerData.PlayerCars.empty()) return;
  const std::size_t li = static_cast<std::size_t>(level_ - 1);
  // A missing speed limit is logged but does not stop the truck from being placed.
  if (li < playerData.LevelSpeedLimits.size()) {
    hud_.showSpeedLimit(playerData.LevelSpeedLimits[li]);
  } else {
    engine().log().error("gameControler: level " + std::to_string(level_) + " has no speed limit", "game");
  }
  const int car = GameManager::Instance().carNumber;
  Object* truck = truckObject();
  if (!truck) {
    engine().log().error("gameControler: PlayerCars has no vehicle " + std::to_string(car), "game");
    return;
  }
  // Kept for getVehicleSpeed and setTruckControl. If the truck has no VehicleController, the speed
  // reads 0 and control changes do nothing.
  TruckScipt = truck->getComponent<VehicleController>();
  truck->setActive(true);
  if (Object* pos = engine().scene().findByName("TruckPos", true)) {
    truck->transform().setPosition(pos->transform().position());
    truck->transform().setRotation(pos->transform().rotation());
    if (VehicleController* v = TruckScipt.get()) v->teleport(pos->transform().position(), pos->transform().rotation());
    if (Object* agent = playerData.navAgent.get()) agent->transform().setPosition(pos->transform().position());
  } else {
    engine().log().error("gameControler: the scene has no object \"TruckPos\"", "game");
  }
  if (MiniMap* m = playerData.mapScript.get()) m->setTarget(truck);
}

int gameControler::levelCount() const {
  return static_cast<int>(!gameLevels.empty() ? gameLevels.size() : levelTime.size());
}

// Both lists matter: with 10 level objects but 8 times, level 9 is within the count yet fails for
// want of a time.
bool gameControler::validLevel() const {
  // Level objects are optional (a mode builds its level from its own table); a time is not.
  return level_ >= 1 && level_ <= levelCount() && static_cast<std::size_t>(level_) <= levelTime.size();
}

// Children are appended after any configured entries, and nothing removes duplicates, so a second
// call would list each child again and raise levelCount.
void gameControler::Init() {
  Object* parent = LevelsParent.get();
  if (!parent) return;
  for (const auto& child : parent->children()) gameLevels.emplace_back(child.get());
}

Object* gameControler::truckObject() const {
  const int car = GameManager::Instance().carNumber;
  // The negative test comes first because casting -1 to size_t gives a huge number instead of a
  // negative one.
  if (car < 0 || static_cast<std::size_t>(car) >= playerData.PlayerCars.size()) return nullptr;
  return playerData.PlayerCars[static_cast<std::size_t>(car)].get();
}

// ---- first frame -----------------------------------------------------------------------------

void gameControler::start() {
  // The clock waits while the story panel is open; hidegamestory starts it.
  countdown.stop();
  hideControls();
  GameStory();
  // The scheme buttons show the scheme chosen on the menu (or last in a level), at their laid-out size.
  if (const auto* controls = engine().service<MobileControls>()) showSchemeLooks(controls->scheme, false);

  Store& store = engine().store();
  if (store.getInt(gameConstants::rateText) == 0) store.setInt(gameConstants::rateText, 1);

  AudioService* audio = engine().service<AudioService>();
  if (audio) audio->setListenerVolume(store.getFloat(gameConstants::gameVolume));
  // Runs before the volume lines because it fills bgAudio, whose volume they set.
  if (gameConstants::playBgSound) startMusic();
  const float musicVolume = store.getFloat(gameConstants::bgVolume);
  // Only exactly 1.0 counts as full music. At 0.4 the music plays at 0.4 and effects keep the
  // stored game volume, while at 1.0 the listener volume just set is replaced.
  if (musicVolume != 1.0f) {
    if (AudioSource* music = bgAudio.get()) music->volume = musicVolume;
  } else {
    // With music on, effects play at 0.6 whatever "Volume" holds.
    if (audio) audio->setListenerVolume(0.6f);
    if (AudioSource* music = bgAudio.get()) music->volume = 1.0f;
  }

  GameManager& gm = GameManager::Instance();
  gm.checkPointCounter = 0;
  setAudioPaused(false);
  gm.runTargetDead = 0;
  gm.targetDead = false;
  gm.remainingTarget = 0;
  IsNextLevelLoaded = false;

  if (level_ == 5) {
    for (std::size_t i = 0; i < 2 && i < playerData.mapIcons.size(); ++i) {
      if (MiniMapIcon* icon = playerData.mapIcons[i].get()) icon->hide();
    }
  }
  hideBannerIfAds();
  // The navigation agent is switched on 5 seconds later, through setAgentActive.
  invoke("setAgentActive", 5);
}

// ---- frame loop ------------------------------------------------------------------------------

void gameControler::update() {
  hud_.showSpeed(getVehicleSpeed());

  const GameManager& gm = GameManager::Instance();
  // Free mode shows the player's money; career mode shows the points gathered in this level.
  hud_.showPoints(gm.gameMode != 0 ? gameConstants::getMoney(engine()) : gm.totalLevelPointScore);

  if (!gameOver && !gameWin && !gamePause && !resetAgain) policeCheck();

  if (menuPressed) engine().setTimeScale(1);

  // Stepped before the gauge is drawn and the refuel offer is tested, so both use this frame's
  // remaining time.
  if (countdown.running()) countdownStep();

  hud_.showFuel(countdown.share());
  offerFuelWhenLow();

  hideBannerIfAds();

  // A running level stops when the window loses focus, as players expect.
  const bool focused = engine().platform().hasFocus();
  // Comparing with hadFocus_ pauses once, on the frame focus is lost. Without it, every unfocused
  // frame with a running clock would call the pause again.
  if (!focused && hadFocus_ && countdown.running()) pauseGame1();
  hadFocus_ = focused;
}

// Turns a spent countdown into a loss. gameOver is set before gameOverFunc is called, and it
// blocks the branch on later frames, with vibOnce as a second guard. The reason is also recorded
// first, so it is there when the loss is handled. Where a fuel bar is configured, the same clock
// counts as fuel and the reason is OutOfFuel.
void gameControler::countdownStep() {
  if (countdown.tick(engine().clock().deltaTime)) hud_.showTime(countdown.left());
  if (countdown.spent() && !gameOver && !gameWin) {
    if (!vibOnce) {
      vibOnce = true;
      vibrate();
      hideControls();
      gameOver = true;
      setLossReason(playerData.fuelBar ? LossReason::OutOfFuel : LossReason::OutOfTime);
      gameOverFunc();
    }
    setTruckControl(false);
  }
}

// The rewarded refuel is offered once per level when the gauge runs low on the road.
void gameControler::offerFuelWhenLow() {
  // A share of 0 or below turns the offer off. With fuelOfferShare at 0.2, a gauge at 0.25 waits
  // and one at 0.2 opens the offer.
  if (fuelOffered_ || !(fuelOfferShare > 0) || !playerData.fuelWatchAdPopup || !countdown.running()) return;
  if (gameOver || gameWin || gamePause || timeOver || countdown.share() > fuelOfferShare) return;
  // Set before the pop-up opens and not cleared here, so declining does not bring the offer back
  // on the next frame.
  fuelOffered_ = true;
  activeFuelWatchAdPopup();
}

void gameControler::policeCheck() { speedLimitCheck(*this); }

// ---- story, controls, tutorial ---------------------------------------------------------------

void gameControler::GameStory() {
  if (playAnim) {
    setActive(Story, true);
  } else {
    hidegamestory();
  }
}

void gameControler::hidegamestory() {
  // Makes the call work once per level; a repeat would start the clock and show the controls again
  // in the middle of play.
  if (stopReapeat) return;
  countdown.start();
  stopReapeat = true;
  setActive(Story, false);
  hideBannerIfAds();
  showControls();
  if (level_ == 1) {
    Store& store = engine().store();
    // The stored value moves to 2 before the tutorial shows, so replaying level 1 skips it. The
    // truck is held for the 4 seconds until HideTutorial gives control back.
    if (store.getInt(gameConstants::tutorialWatched) == 1) {
      setTruckControl(false);
      store.setInt(gameConstants::tutorialWatched, 2);
      enable(playerData.TutorialCanvas, true);
      invoke("HideTutorial", 4);
    }
    GameManager::Instance().showtag = false;
  }
  playButtonSound();
}

// The size checks let a scene configure fewer canvases. gameCanvas[1] is not touched here or in
// showControls, so the two stay a matching pair.
void gameControler::hideControls() {
  if (!gameCanvas.empty()) enable(gameCanvas[0], false);
  if (gameCanvas.size() > 2) enable(gameCanvas[2], false);
  enable(playerData.map, false);
  GameManager::Instance().hideController = true;
}

void gameControler::showControls() {
  GameManager::Instance().hideController = false;
  if (!gameCanvas.empty()) enable(gameCanvas[0], true);
  if (gameCanvas.size() > 2) enable(gameCanvas[2], true);
  enable(playerData.map, true);
}

void gameControler::setSteerController(int num) {
  const MobileControls::Scheme scheme = num == 1 ? MobileControls::Scheme::TouchButtons
                                        : num == MobileControls::kTiltType ? MobileControls::Scheme::Tilt
                                                                            : MobileControls::Scheme::SteeringWheel;
  // Unknown numbers are stored as 2, in step with the wheel scheme chosen above: 7 selects the
  // wheel and saves 2.
  engine().store().setInt(gameConstants::controllerType, num == 1 || num == MobileControls::kTiltType ? num : 2);
  MobileControls::of(engine()).scheme = scheme;
  showSchemeLooks(scheme, true);
}

// Index 0 is the chosen look, so one of the three buttons gets it and the other two get index 1.
// start passes false for nativeSize to keep the laid-out sizes; a change made by the player
// resizes each button to its new sprite.
void gameControler::showSchemeLooks(MobileControls::Scheme scheme, bool nativeSize) {
  Image* button = playerData.buttonImage.get();
  Image* steer = playerData.steerImage.get();
  Image* tilt = playerData.tiltImage.get();
  using S = MobileControls::Scheme;
  if (button) button->sprite = playerData.buttonOnOffSprite[scheme == S::TouchButtons ? 0 : 1];
  if (steer) steer->sprite = playerData.steerOnOffSprite[scheme == S::SteeringWheel ? 0 : 1];
  if (tilt) tilt->sprite = playerData.steerOnOffSprite[scheme == S::Tilt ? 0 : 1];
  if (!nativeSize) return;
  if (button) button->setNativeSize();
  if (steer) steer->setNativeSize();
  if (tilt) tilt->setNativeSize();
}

void gameControler::HideTutorial() {
  enable(playerData.TutorialCanvas, false);
  setTruckControl(true);
}

void gameControler::setAgentActive() {
  Object* agent = playerData.navAgent.get();
  if (!agent) return;
  // The agent and the behaviour that makes it follow the truck.
  for (const auto& c : agent->components()) {
    // Components that are neither a NavAgent nor a Behaviour keep the state they had.
    if (dynamic_cast<NavAgent*>(c.get()) || dynamic_cast<Behaviour*>(c.get())) c->setEnabled(true);
  }
}

// The waits add up: "2" appears after 1.3 s, "1" after 2.6 s and "GO" after 3.9 s.
Routine gameControler::counting() {
  co_await waitSeconds(1.3);
  setCountText("2");
  co_await waitSeconds(1.3);
  setCountText("1");
  co_await waitSeconds(1.3);
  setCountText("GO");
}

// The fade starts at 12 s, the player camera returns at 14 s, play begins at 15 s and the fade
// ends at 16 s.
Routine gameControler::playAnimation() {
  setActive(playerCam, false);
  co_await waitSeconds(12);
  if (Behaviour* fade = fadingScript.get()) fade->setEnabled(true);
  co_await waitSeconds(2);
  setActive(playerCam, true);
  co_await waitSeconds(1);
  // Must be cleared before GameStory, which would otherwise open the story panel instead of
  // starting play.
  playAnim = false;
  GameStory();
  co_await waitSeconds(1);
  if (Behaviour* fade = fadingScript.get()) fade->setEnabled(false);
}

float gameControler::getVehicleSpeed() {
  VehicleController* v = TruckScipt.get();
  return v ? v->speedKmh() : 0.0f;
}

void gameControler::startGame() { setAudioPaused(false); }

// ---- small helpers ---------------------------------------------------------------------------

void gameControler::playButtonSound() {
  if (gameConstants::playBgSound) gameConstants::playBtnSound(engine());
}

void gameControler::vibrate() {
  // Any stored value other than 1 leaves the device still.
  if (engine().store().getInt(gameConstants::vibSetting) == 1) engine().platform().vibrate();
}

void gameControler::setAudioPaused(bool paused) {
  if (AudioService* audio = engine().service<AudioService>()) audio->setPaused(paused);
}

void gameControler::setTruckControl(bool on) {
  if (VehicleController* v = TruckScipt.get()) v->setCanControl(on);
}

void gameControler::hideBannerIfAds() {
  if (!gameConstants::showAds) return;
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

void gameControler::setCountText(const char* s) {
  if (Text* t = gameCountText.get()) t->text = s;
}

// The music object is the one kept across scenes (the front end's); the level gives it its clip.
// Started without the front end, the level makes that object itself.
void gameControler::startMusic() {
  Object* bg = nullptr;
  if (BgSoundController* kept = BgSoundController::Instance()) bg = &kept->object();
  // Searched by name before creating one, so a "bgSound" object already there is reused and not
  // doubled.
  if (!bg) bg = engine().findByName("bgSound", true);
  if (!bg) {
    bg = &engine().scene().createObject("bgSound");
    bg->addComponent<AudioSource>().loop = true;
    bg->addComponent<BgSoundController>();
  }
  bgAudio = bg->getComponent<AudioSource>();
  if (AudioSource* music = bgAudio.get()) {
    // The same clip already playing is left alone, so reloading a level does not start its music
    // over.
    if (music->clip != playerData.gamePlaySound || !music->isPlaying()) {
      music->clip = playerData.gamePlaySound;
      music->play();
    }
    // Keeps the music apart from the listener volume, so the 0.6 that start may set lowers the
    // effects but not the music.
    music->ignoreListenerVolume = true;
  } else {
    engine().log().error("gameControler: the music object \"bgSound\" has no AudioSource", "game");
  }
}

void gameControler::setPopUp(PopUp which, bool on) {
  const int index = static_cast<int>(which);
  // A scene may configure fewer panels than PopUp names: with four entries, Pause (3) works and
  // LastLevelComplete (4) is logged and skipped.
  if (index < 0 || static_cast<std::size_t>(index) >= popUps.size()) {
    engine().log().error("gameControler: no pop-up " + std::to_string(index) + " (popUps has " +
                             std::to_string(popUps.size()) + ")",
                         "game");
    return;
  }
  setActive(popUps[static_cast<std::size_t>(index)], on);
}

bool gameControler::popUpActive(PopUp which) const {
  const int index = static_cast<int>(which);
  // Unlike setPopUp, a panel that is not configured simply counts as closed, with no log line.
  // popUpActiveByIndex can pass any integer, so the range is checked before indexing.
  if (index < 0 || static_cast<std::size_t>(index) >= popUps.size()) return false;
  Object* o = popUps[static_cast<std::size_t>(index)].get();
  return o && o->activeSelf();
}

}  // namespace cc
