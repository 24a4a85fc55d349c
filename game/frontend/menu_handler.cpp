/*
 * Runs the main menu around the store: start() applies the stored settings to pictures, sound and
 * controls, and the setting buttons write new values back. While background sound is enabled,
 * update() copies the stored volumes to the music source and the listener. Buttons that use
 * guard() share btnPressed, so one accepted tap blocks the others until resetVar() clears it. The
 * privacy, settings and loading flags tell update() when the back key must not open the exit box.
 */
#include "game/frontend/menu_handler.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/screen_notice.hpp"
#include "game/frontend/frontend_common.hpp"
#include "game/frontend/frontend_input.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/core/ui_access.hpp"

namespace cc {

namespace {
// Both 1 and 2 count as an answer; with any other value start() and showBanner() leave the ads
// alone.
bool consentAnswered(Engine& e) {
  int c = e.store().getInt("ConsentSet");
  return c == 1 || c == 2;
}
}  // namespace

int menuHandler::sceneNumber() const { return object().scene().buildIndex(); }

bool menuHandler::guard() {
  if (btnPressed) return false;
  btnPressed = true;
  return true;
}

void menuHandler::showLook(Object* image, const std::vector<std::string>& looks, std::size_t index) {
  if (!image) return;
  // A list with too few looks is logged and the old picture stays, rather than reading past the
  // end.
  if (index >= looks.size()) {
    engine().log().error("menuHandler: \"" + image->path() + "\" has no look " + std::to_string(index), "frontend");
    return;
  }
  ui::setSprite(image, looks[index], "menuHandler");
}

// applyController() only looks the service up and never adds it, so it has to exist before start()
// gets there.
void menuHandler::awake() { MobileControls::of(engine()); }

void menuHandler::start() {
  Engine& e = engine();
  Store& s = e.store();
  btnPressed = false;
  // Has to run before the settings are read below, so that a first start finds the defaults.
  gameConstants::writeFirstStartDefaults(e);
  frontend::unPauseListener(e);
  if (gameConstants::showAds && consentAnswered(e)) {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) {
      // The network may be running already, for example after an earlier visit to the menu.
      if (!ads->initialized) ads->InitializeAds();
      ads->loadBanner();
      ads->showBanner();
    }
  }
  e.platform().setKeepScreenAwake(true);
  startLoading = false;
  IsProfileActive = false;
  IsSettingActive = false;
  gen = 0;
  e.setTimeScale(1);
  IsPrivacyHidden = false;
  frontend::unPauseListener(e);
  if (gameConstants::playBgSound) {
    bgAudio = frontend::musicSource(e);
    if (AudioSource* a = bgAudio.get()) {
      // A new clip must restart the source: the old sound would stop at the next sync.
      if (!bgMainSound.empty() && a->clip != bgMainSound) {
        a->clip = bgMainSound;
        a->stop();
      }
      a->ignoreListenerVolume = true;
      if (!a->isPlaying()) a->play();
    }
  }
  // Also reaches a bgAudio that was assigned beforehand while playBgSound is off, a case the block
  // above skips.
  if (AudioSource* a = bgAudio.get()) {
    a->ignoreListenerVolume = true;
    if (!a->isPlaying()) a->play();
  }
  // The prompt takes the place of the play box, and IsPrivacyHidden is true while the prompt is
  // showing, despite its name.
  if (!gameConstants::privacyCheck(e)) {
    IsPrivacyHidden = true;
    ui::show(privacyBox.get(), true);
    ui::show(playBox.get(), false);
  }
  // 1 picks look 0 and 2 picks look 1; any other value leaves the picture as it is.
  int vib = s.getInt(gameConstants::vibSetting);
  if (vib == 1) showLook(VibBtn.get(), vibOnOffSprite, 0);
  else if (vib == 2) showLook(VibBtn.get(), vibOnOffSprite, 1);
  // Only exactly 1 counts as on: a stored 0.5 gets the second look, the same as 0.
  showLook(soundBtn.get(), soundOnOffSprite, s.getFloat(gameConstants::gameVolume) == 1.0f ? 0 : 1);
  showLook(musicBtn.get(), musicOnOffSprite, s.getFloat(gameConstants::bgVolume) == 1.0f ? 0 : 1);
  // Applies the stored choice without writing it back; SetSteeringController() is the one that
  // stores.
  applyController(s.getInt(gameConstants::controllerType));
  ui::setText(coinsText.get(), frontend::coinsTextValue(e), "menuHandler");
  e.platform().setTargetFrameRate(60);
  e.clock().targetFrameRate = 60;
  if (s.getFloat(gameConstants::bgVolume) == 1.0f) {
    frontend::setListenerVolume(e, 1);
    if (AudioSource* a = bgAudio.get()) a->volume = 1;
  }
  // A second attempt after a delay, which helps when the ad network was not yet initialized above;
  // showBanner() repeats the checks itself.
  invoke("showBanner", 0.7f);
}

void menuHandler::update() {
  Engine& e = engine();
  // The exit box opens only from the bare menu. While the key stays down this runs again each
  // frame, which just shows the same box.
  if (frontend::backKeyHeld(e) && !IsPrivacyHidden && !IsProfileActive && !IsSettingActive && !startLoading && !btnPressed) {
    showExitPopUp();
  }
  if (gameConstants::playBgSound) {
    // Reading the store each frame is what makes soundSetting1() and musicSetting1() audible,
    // since they only write the store and swap the picture.
    if (AudioSource* a = bgAudio.get()) a->volume = e.store().getFloat(gameConstants::bgVolume);
    frontend::setListenerVolume(e, e.store().getFloat(gameConstants::gameVolume));
  }
}

void menuHandler::resetVar() { btnPressed = false; }

void menuHandler::loadGarage() {
  if (!guard()) return;
  frontend::buttonSound(engine());
  load = gameConstants::loadNextLevelwithAsync(engine(), sceneNumber());
}

void menuHandler::playFunc() {
  if (!guard()) return;
  frontend::buttonSound(engine());
  // An unanswered privacy prompt blocks play even if the button can still be reached.
  if (IsPrivacyHidden) return;
  load = gameConstants::loadNextLevelwithAsync(engine(), sceneNumber() + 1);
}

void menuHandler::loadStore() {
  frontend::buttonSound(engine());
  gameConstants::loadSpecificScene(engine(), sceneNumber() + 1);
}

void menuHandler::shirtSelect() { loadStore(); }

// A fixed build index, as in loadModesHub(), where other loads count from the current scene;
// reordering the scene list must change it.
void menuHandler::loadTutorial() { gameConstants::loadSpecificScene(engine(), 4); }

// Holds the loading panel for three seconds in all. startLoading is set first so that the back key
// cannot open the exit box meanwhile.
Routine menuHandler::loadLevel() {
  startLoading = true;
  ui::show(loading.get(), true);
  ui::show(playBox.get(), false);
  co_await waitSeconds(2);
  co_await waitSeconds(1);
  gameConstants::loadSpecificScene(engine(), sceneNumber() + 1);
}

void menuHandler::showSoundSetting() {
  if (!guard()) return;
  frontend::buttonSound(engine());
  ui::show(playBox.get(), false);
  IsSettingActive = true;
  ui::show(soundSetting.get(), true);
  invoke("resetVar", 0.3f);
}

void menuHandler::hideSoundSetting() {
  frontend::buttonSound(engine());
  ui::show(playBox.get(), true);
  IsSettingActive = false;
  ui::show(soundSetting.get(), false);
}

// Switches between 1 and 0. Any value other than 1, such as 0.4, goes to 1 first.
void menuHandler::soundSetting1() {
  Store& s = engine().store();
  if (s.getFloat(gameConstants::gameVolume) != 1.0f) {
    s.setFloat(gameConstants::gameVolume, 1.0f);
    showLook(soundBtn.get(), soundOnOffSprite, 0);
  } else {
    s.setFloat(gameConstants::gameVolume, 0.0f);
    showLook(soundBtn.get(), soundOnOffSprite, 1);
  }
}

void menuHandler::musicSetting1() {
  Store& s = engine().store();
  if (s.getFloat(gameConstants::bgVolume) != 1.0f) {
    s.setFloat(gameConstants::bgVolume, 1.0f);
    showLook(musicBtn.get(), musicOnOffSprite, 0);
  } else {
    s.setFloat(gameConstants::bgVolume, 0.0f);
    showLook(musicBtn.get(), musicOnOffSprite, 1);
  }
}

// Swaps 1 and 2, unlike the volumes, which use 1 and 0; an unset 0 becomes 1.
void menuHandler::VibSetting() {
  Store& s = engine().store();
  if (s.getInt(gameConstants::vibSetting) == 1) {
    s.setInt(gameConstants::vibSetting, 2);
    showLook(VibBtn.get(), vibOnOffSprite, 1);
  } else {
    s.setInt(gameConstants::vibSetting, 1);
    showLook(VibBtn.get(), vibOnOffSprite, 0);
  }
}

// Images come in the order buttons, wheel, tilt, and a shorter list gives null, which showLook()
// ignores. With num 3 the tilt image gets look 0 and the other two look 1; with an unset 0 the
// wheel is the chosen one.
void menuHandler::applyController(int num) {
  Object* buttons = steeringImages.size() > 0 ? steeringImages[0].get() : nullptr;
  Object* wheel = steeringImages.size() > 1 ? steeringImages[1].get() : nullptr;
  Object* tilt = steeringImages.size() > 2 ? steeringImages[2].get() : nullptr;
  // Added when the menu was created: a tap must not add a service while services run.
  MobileControls* controls = engine().service<MobileControls>();
  const MobileControls::Scheme scheme = MobileControls::schemeOf(num);
  if (controls) controls->scheme = scheme;
  showLook(buttons, buttonOnOff, scheme == MobileControls::Scheme::TouchButtons ? 0 : 1);
  showLook(wheel, steeringOnOff, scheme == MobileControls::Scheme::SteeringWheel ? 0 : 1);
  // The tilt choice wears the wheel's looks.
  showLook(tilt, steeringOnOff, scheme == MobileControls::Scheme::Tilt ? 0 : 1);
}

void menuHandler::SetSteeringController(int num) {
  applyController(num);
  engine().store().setInt(gameConstants::controllerType, num);
}

void menuHandler::acceptBtn() {
  frontend::buttonSound(engine());
  if (gameConstants::showAds) {
    // Stored so that later menu starts and showBanner() pass the consent test; with ads off the
    // consent is left untouched.
    engine().store().setInt("ConsentSet", 1);
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
  }
  gameConstants::setPrivacy(engine(), 2);
  ui::show(playBox.get(), true);
  ui::show(privacyBox.get(), false);
  IsPrivacyHidden = false;
}

// Stores nothing, so the prompt comes back at the next menu start for as long as privacyCheck()
// fails.
void menuHandler::declineBtn() {
  frontend::buttonSound(engine());
  ui::show(privacyBox.get(), false);
  ui::show(playBox.get(), true);
  IsPrivacyHidden = false;
}

// Stores 1 or 2 as the consent and ignores other numbers, yet in each case records the privacy
// answer and closes the box.
void menuHandler::HideConsent(int num) {
  if (num == 2) engine().store().setInt("ConsentSet", 2);
  else if (num == 1) engine().store().setInt("ConsentSet", 1);
  invoke("showBanner", 0.7f);
  ui::show(playBox.get(), true);
  ui::show(newPolicy.get(), false);
  gameConstants::setPrivacy(engine(), 2);
  IsPrivacyHidden = false;
}

// The argument is ignored and, unlike HideConsent(), the stored consent stays as it was.
void menuHandler::hidePolicy(int) {
  frontend::buttonSound(engine());
  gameConstants::setPrivacy(engine(), 2);
  ui::show(playBox.get(), true);
  ui::show(newPolicy.get(), false);
  IsPrivacyHidden = false;
}

void menuHandler::PrivacyPolicy() {
  if (!guard()) return;
  frontend::buttonSound(engine());
  ui::show(privacyBox.get(), true);
  ui::show(playBox.get(), false);
  IsPrivacyHidden = true;
  invoke("resetVar", 0.3f);
}

void menuHandler::visiSite() {
  frontend::buttonSound(engine());
  ScreenNotice::openAddress(engine(), privacyPolicyUrl);
}

void menuHandler::rateUs() {
  if (!guard()) return;
  frontend::buttonSound(engine());
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->RateUs();
  invoke("resetVar", 0.3f);
}

void menuHandler::MoreGames() {
  if (!guard()) return;
  frontend::buttonSound(engine());
  ScreenNotice::openAddress(engine(), developerPageUrl);
  invoke("resetVar", 0.3f);
}

void menuHandler::moreGames() { ScreenNotice::openAddress(engine(), secondDeveloperPageUrl); }

// Also runs from a delayed call, so the state is tested afresh here. It does not start the
// network: without an initialized one nothing is shown.
void menuHandler::showBanner() {
  if (!gameConstants::showAds || !consentAnswered(engine())) return;
  MobAdsNetwork* ads = MobAdsNetwork::instance.get();
  if (ads && ads->initialized) ads->showBanner();
}

void menuHandler::showExitPopUp() {
  ui::show(playBox.get(), false);
  ui::show(exitBox.get(), true);
}

// Undoes showExitPopUp(); the two boxes swap places.
void menuHandler::noFunc() {
  frontend::buttonSound(engine());
  ui::show(exitBox.get(), false);
  ui::show(playBox.get(), true);
}

void menuHandler::QuitGame() {
  frontend::buttonSound(engine());
  engine().platform().requestQuit();
}

void menuHandler::Yesfunc() {
  frontend::buttonSound(engine());
  QuitGame();
}

void menuHandler::loadModesHub() {
  if (!guard()) return;
  frontend::buttonSound(engine());
  gameConstants::loadSpecificScene(engine(), 5);
}

}  // namespace cc
