#pragma once
// The level controller: one per level scene. Sets the level up, runs the countdown and the HUD
// each frame, holds the outcome flags, ends the level (win, loss, leaving) and offers the
// operations the course objects, the panels' controls and the other modes call.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/value_codec.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/level/climb_hooks.hpp"
#include "game/level/level_countdown.hpp"
#include "game/level/level_hud.hpp"

namespace cc {

class Animator;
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
class PoseRig;

// The level's pop-up panels, by their place in popUps.
enum class PopUp {
  LevelComplete = 0,      // won, another level follows
  TimeOver = 1,
  GameOver = 2,
  Pause = 3,
  LastLevelComplete = 4,  // won the last level
  RateUs = 5,
  Loading = 6,
  RewardGranted = 7,
  RewardFailed = 8,
};

// Why a level was lost, for the loss panel. The first decider of a loss names it.
enum class LossReason {
  None,
  OutOfFuel,         // the countdown, where it is shown as a fuel gauge
  OutOfTime,         // the countdown elsewhere
  CaughtThreeTimes,  // the police's last hit
  InTheWater,
  Fell,              // off the climbing face, or knocked off it
  CrashedTwice,      // the board's second crash
  PrisonerEscaped,
  TargetKilled,
};

// The panel's line for a reason ("" for None).
std::string_view lossReasonLine(LossReason reason);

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
    Ref<Image> tiltImage;  // the tilt scheme's button; it wears the wheel's looks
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
  // Filled by the climb mode at registration; the restart at height calls them.
  static inline ClimbHooks climbHooks;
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
  // Traffic band per level (from the level table); empty: the band of the level's number.
  std::vector<int> levelTraffic;
  std::vector<Ref<Canvas>> gameCanvas;
  std::vector<Ref<Object>> popUps;
  Ref<Behaviour> fadingScript;
  PlayerData playerData;
  Ref<AudioSource> bgAudio;
  Ref<VehicleController> TruckScipt;
  // Timer, totalTime and starttime of the level: read and changed through its intents only.
  LevelCountdown countdown;
  bool vibOnce = false;
  bool playAnim = false;
  bool stopReapeat = false;
  bool gameOver = false, timeOver = false, gameWin = false, gamePause = false;
  bool IsNextLevelLoaded = false;
  Ref<Object> gamePlayer;
  Ref<Object> swipeUpTutorial;
  // The climbing character's animator and rig.
  Ref<Animator> playerAnimator;
  Ref<PoseRig> rigScript;
  Ref<Text> targetText;
  // Crash count a level starts with: 3 in driving scenes (the first crash loses), 0 on the board
  // and in stealth (the first respawns, the second loses).
  int startChances = 3;
  Ref<Text> storyText;
  Ref<Object> warningMsg;
  bool oneTime1 = false;

  // Scene configuration of ours. The unlock key a win raises ("Level" in the career, a mode's own
  // key in a mode scene, empty where a win unlocks nothing).
  std::string progressKey;
  // The shared gameMode this scene stands for (0 career rules, 1 free mode), written on entry;
  // -1 leaves it as it is.
  int sceneGameMode = -1;
  // The loss panel's continue control, hidden once the continue of this level is spent.
  Ref<Object> continueButton;
  // The truck went into the water: a continue puts it back on the road.
  bool truckSunk = false;
  // The refuel offer opens once per level when the gauge falls to this share (0 never).
  float fuelOfferShare = 0;
  // The loss panel's line saying why the level was lost.
  Ref<Text> lossReasonText;
  LossReason lossReason = LossReason::None;
  // Records why the level is being lost; a reason already given stands.
  void setLossReason(LossReason reason);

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
  // 1 buttons, 3 tilt, any other value the wheel (stored as 2).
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
  // Panel 7's control in a driving level: the lost level goes on where it stopped, once.
  void continueAfterReward();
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

  // Hooks of the climb course's push, balance, hold control, restart at height and layout.
  void PushPlayerUpwards();
  void hidePlayerBtn();
  void restartFromTopHieght();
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

  // Shows or hides a pop-up (not configured: an error line, nothing else).
  void setPopUp(PopUp which, bool on);
  bool popUpActive(PopUp which) const;
  bool popUpActiveByIndex(int index) { return popUpActive(static_cast<PopUp>(index)); }
  // The level number read at set-up ("currentLevel", kept within the level count).
  int levelNumber() const { return level_; }
  // Levels of this scene: the level objects, else the entries of levelTime (a mode's table).
  int levelCount() const;
  bool continueUsed() const { return continued_; }
  LevelHud& hud() { return hud_; }
  // The player's vehicle object: PlayerCars[carNumber], or nullptr.
  Object* truckObject() const;

  static void registerType(Registry& reg);

 private:
  void showSchemeLooks(MobileControls::Scheme scheme, bool nativeSize);
  void policeCheck();
  void countdownStep();
  void offerFuelWhenLow();
  void setUpTruck();
  void startMusic();
  void recoverTruck();
  void setCountText(const char* s);
  void playButtonSound();
  void vibrate();
  void setAudioPaused(bool paused);
  bool hadFocus_ = true;
  void setTruckControl(bool on);
  void hideBannerIfAds();
  bool validLevel() const;

  int level_ = 0;
  bool continued_ = false;
  bool fuelOffered_ = false;
  LevelHud hud_{*this};
};

}  // namespace cc
