#pragma once
// The main menu: first-start defaults, menu music, the sound, music, vibration and control
// settings, the privacy prompt and consent box, the ad start once consent is stored, and the
// buttons to the other screens.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/scene_manager.hpp"

namespace cc {

class AudioSource;

class menuHandler : public Behaviour {
 public:
  Ref<Object> exitBox;
  Ref<Object> playBox;
  Ref<Object> privacyBox;
  Ref<Object> soundSetting;
  Ref<Object> newPolicy;
  Ref<Object> loading;
  bool startLoading = false;
  bool IsPrivacyHidden = false;
  std::string bgMainSound;
  int gen = 0;
  bool IsProfileActive = false;
  bool IsSettingActive = false;
  std::shared_ptr<AsyncLoad> load;
  Ref<Object> VibBtn, soundBtn, musicBtn;
  std::vector<std::string> vibOnOffSprite, soundOnOffSprite, musicOnOffSprite;
  std::vector<Ref<Object>> steeringImages;
  std::vector<std::string> buttonOnOff, steeringOnOff;
  Ref<Object> coinsText;
  Ref<AudioSource> bgAudio;
  bool btnPressed = false;

  // Publisher addresses (settings of the build).
  std::string privacyPolicyUrl = "https://cargochase.example.org/privacy";
  std::string developerPageUrl = "market://search?q=pub:Cargo+Chase+Games";
  std::string secondDeveloperPageUrl = "market://dev?id=cargochase";

  void awake() override;
  void start() override;
  void update() override;

  void resetVar();
  void loadGarage();
  void playFunc();
  void loadStore();
  void shirtSelect();
  void loadTutorial();
  Routine loadLevel();
  void startLoadLevel() { startRoutine(loadLevel()); }
  void showSoundSetting();
  void hideSoundSetting();
  void soundSetting1();
  void musicSetting1();
  void VibSetting();
  void SetSteeringController(int num);
  void acceptBtn();
  void declineBtn();
  void HideConsent(int num);
  void hidePolicy(int num);
  void PrivacyPolicy();
  void visiSite();
  void rateUs();
  void MoreGames();
  void moreGames();
  void showBanner();
  void showExitPopUp();
  void noFunc();
  void QuitGame();
  void Yesfunc();
  // Our own screen of side modes (scene 5).
  void loadModesHub();

 private:
  // Sets the guard; false when it was set already.
  bool guard();
  void showLook(Object* image, const std::vector<std::string>& looks, std::size_t index);
  void applyController(int num);
  int sceneNumber() const;
};

}  // namespace cc
