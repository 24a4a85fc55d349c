#pragma once
// The level controller: one per level scene. Sets the level up, runs the countdown and the HUD
// each frame, holds the outcome flags, ends the level (win, loss, leaving) and offers the
// operations the course objects, the panels' controls and the other modes call.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

class AudioSource;
class Canvas;
class ChaseCamera;
class Image;
class MiniMap;
class MiniMapIcon;
class PictureTexture;
class Registry;
class Text;
class VehicleController;

class gameControler : public Behaviour {
 public:
  // HUD and scene references of a driving level, all configured.
  struct PlayerData {
    std::vector<Ref<Object>> PlayerCars;
    std::vector<Ref<Object>> fading;
    Ref<ChaseCamera> playerCam;
    Ref<Text> pointsText;
    Ref<Object> CamRef;
    Ref<Canvas> TutorialCanvas;
    Ref<Image> steerImage;
    Ref<Image> buttonImage;
    std::array<std::string, 2> steerOnOffSprite;   // 0 chosen look, 1 not chosen
    std::array<std::string, 2> buttonOnOffSprite;
    Ref<AudioSource> checkPointSound;
    std::vector<float> LevelSpeedLimits;
    Ref<Text> speedLimitText;
    Ref<Text> truckSpeed;
    Ref<Image> fuelBar;
    Ref<Object> refillFuelText;
    Ref<Object> fuelWatchAdPopup;
    Ref<Object> noInternetPopup;
    std::vector<Ref<Object>> PoliceCars;
    Ref<Object> navAgent;
    std::vector<Ref<Object>> lifes;
    std::vector<Ref<Object>> trafficManagers;
    std::vector<Ref<Object>> trafficSpawners;
    std::vector<Ref<Object>> environments;
    Ref<Canvas> map;
    Ref<MiniMap> mapScript;
    Ref<Object> healthPointText;
    std::string gamePlaySound;  // clip name
    Ref<AudioSource> levelCompleteSound;
    Ref<AudioSource> levelFailSound;
    std::vector<Ref<MiniMapIcon>> mapIcons;

    static void describe(RecordFields<PlayerData>& f);
  };

  // The controller of the current level scene (the last one created).
  static inline Ref<gameControler> Instance;
  static void resetStatics() { Instance = nullptr; }

  bool restartBool = false;
  bool menuPressed = false;
  Ref<Object> LevelsParent;
  std::vector<Ref<Object>> gameLevels;
  Ref<Object> Story;
  Ref<Object> playerCam;
  Ref<Text> gameCountText;
  Ref<Text> timetxt;
  std::vector<float> levelTime;
  std::vector<Ref<Canvas>> gameCanvas;
  std::vector<Ref<Object>> popUps;
  Ref<Behaviour> fadingScript;
  PlayerData playerData;
  Ref<AudioSource> bgAudio;
  Ref<VehicleController> TruckScipt;
  bool starttime = false;
  float Timer = 0;
  float totalTime = 0;
  bool vibOnce = false;
  bool playAnim = false;
  bool stopReapeat = false;
  bool gameOver = false, timeOver = false, gameWin = false, gamePause = false;
  bool IsNextLevelLoaded = false;
  Ref<Object> gamePlayer;
  Ref<Object> swipeUpTutorial;
  Ref<Text> targetText;
  // Crash count a level starts with: 3 in driving scenes (the first crash loses), 0 on the board
  // and in stealth (the first respawns, the second loses).
  int startChances = 3;
  Ref<Text> storyText;
  Ref<Object> warningMsg;
  bool oneTime1 = false;

  // Outcome and rewards.
  int score = 0;
  std::vector<Ref<Text>> rewardText;
  std::vector<Ref<Object>> unlockPopups;

  // Police, traffic and reset.
  int randPoliceCarNum = 0;
  Ref<VehicleController> policCarScript;
  bool once2 = false;
  bool resetAgain = false;

  // Screenshot listing: the paths found by the last listing.
  std::vector<std::string> files;
  std::shared_ptr<PictureTexture> shownScreenshot;  // texture of the last loaded file's sprite

  // Set-up, first frame and the frame loop.
  void awake() override;
  void start() override;
  void update() override;

  void Init();
  void GameStory();
  void hidegamestory();
  void hideControls();
  void showControls();
  void setSteerController(int num);
  void HideTutorial();
  void setAgentActive();
  Routine counting();
  Routine playAnimation();
  float getVehicleSpeed();
  void startGame();

  // Outcome, rewards and navigation.
  void gameWinFunc();
  void gameOverFunc();
  void setGameOver();
  void showLossAd();
  void IncreaseLevel();
  void showWinPopup();
  void activeStars();
  Routine addScoreSlowly(int reward);
  void nextLevel();
  void restart();
  void menuBtn();
  Routine loadingProcessForAd();
  void pauseGame1();
  void resumeGame();
  void showRewarded();
  void successAd();
  void failAd();
  void hideFailPopup();
  void rateUs();
  void notRate();
  void timezero();

  // Police, fuel and repair, bound from the panels' controls.
  void activeFuelWatchAdPopup();
  void FuelRefill();
  void hideFuelPopup();
  void hideInternetPopup();
  void repairCar();
  void resetCarFromStart(int n);
  void GeneratePath();

  // Hooks of the climb course's hold control and its recorded layout.
  void stopPlayerFalling();
  void stopFallFunc();
  void resetRestartBool();
  void resetRestartBool1();
  void makeRestart();
  void setStringNull();

  // Step routines started from the scene by name.
  void beginCounting() { startRoutine(counting()); }
  void beginPlayAnimation() { startRoutine(playAnimation()); }
  void beginAddScoreSlowly(int reward) { startRoutine(addScoreSlowly(reward)); }

  // Shows or hides pop-up i of popUps (out of range: an error line, nothing else).
  void setPopUp(int index, bool on);
  bool popUpActive(int index) const;
  bool popUpActiveByIndex(int index) { return popUpActive(index); }
  // The level number read at set-up ("currentLevel").
  int levelNumber() const { return level_; }
  // The player's vehicle object: PlayerCars[carNumber], or nullptr.
  Object* truckObject() const;

  static void registerType(Registry& reg);

 private:
  void policeCheck();
  void countdownStep();
  void playButtonSound();
  void vibrate();
  void setAudioPaused(bool paused);
  bool hadFocus_ = true;
  void setTruckControl(bool on);
  void hideBannerIfAds();
  bool validLevel() const;

  int level_ = 0;
};

}  // namespace cc
