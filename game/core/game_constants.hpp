#pragma once
// Names of every persistent key, the two build switches, the coin operations, scene loading by
// relative number and the button sound. Everything is static; the operations take the engine.
#include <array>
#include <memory>
#include <string_view>

namespace cc {

class Engine;
struct AsyncLoad;

class gameConstants {
 public:
  gameConstants() = delete;

  // Keys of the persistent store.
  static constexpr std::string_view currentLevel = "currentLevel";
  static constexpr std::string_view Level = "Level";
  static constexpr std::string_view gun1 = "gunNumber1";
  static constexpr std::string_view gun2 = "gunNumber2";
  static constexpr std::string_view bgVolume = "bgVolume";
  static constexpr std::string_view tutorialWatched = "tutorialWatched";
  static constexpr std::string_view vibSetting = "vibSetting";
  static constexpr std::string_view EnviroNum = "EnviroNum";
  static constexpr std::string_view levelRestarted = "levelRestarted";
  static constexpr std::string_view hurdleRegenerated = "hurdleRegenerated";
  static constexpr std::string_view freeModeLock = "freeModeLock";
  static constexpr std::string_view controllerType = "controllerType";
  static constexpr std::string_view qualitySettings = "qualitySettings";
  static constexpr std::string_view qualityPrefs = "qualityPrefs";
  static constexpr std::array<std::string_view, 7> cars = {"Car1", "Car2", "Car3", "Car4", "Car5", "Car6", "Car7"};
  // Build switches: fixed at build time, never changed by the game.
  static constexpr bool playBgSound = true;
  static constexpr bool showAds = true;
  static constexpr std::string_view privacyString = "Privacy";
  static constexpr std::string_view rateText = "rate";
  static constexpr std::string_view coinsPreFix = "coinsCounter";
  static constexpr std::string_view gameVolume = "Volume";

  // Credits are gated, not clamped: above this balance a credit is dropped whole.
  static constexpr int currencyGate = 98999;

  static void updateCurrency(Engine& engine, int amount);
  static int getMoney(Engine& engine);
  static bool buyProcess(Engine& engine, int amountToSubtract);

  // Scene numbers are relative to the caller's own scene number.
  static void loadNextLevel(Engine& engine, int currentLevelNum);
  static void loadPreviousScene(Engine& engine, int currentLevelNum);
  static std::shared_ptr<AsyncLoad> loadNextLevelwithAsync(Engine& engine, int currentLevel);
  static void loadSpecificScene(Engine& engine, int currentLevelNum);

  static void unlockGun1(Engine& engine, int num);
  static void unlockGun2(Engine& engine, int num);
  static bool privacyCheck(Engine& engine);
  static void setPrivacy(Engine& engine, int num);
  static void playBtnSound(Engine& engine);

  // The defaults the main menu writes when it starts, each only when its key reads 0.
  static void writeFirstStartDefaults(Engine& engine);
};

}  // namespace cc
