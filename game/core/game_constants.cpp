/*
 * Static helpers over the engine's persistent store, scenes and sounds. Coins live under one key,
 * which updateCurrency() and buyProcess() read, test and write back; the relative scene loads add
 * 1 to or subtract 1 from the number passed in; and writeFirstStartDefaults() fills in settings
 * that still read 0.
 */
#include "game/core/game_constants.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"

namespace cc {

void gameConstants::updateCurrency(Engine& engine, int amount) {
  Store& store = engine.store();
  const int balance = store.getInt(coinsPreFix);
  // Tests the balance before the credit, so a sum may pass the gate once: 98999 plus 500 gives
  // 99499, and the next credit is dropped.
  if (balance > currencyGate) return;
  store.setInt(coinsPreFix, balance + amount);
}

int gameConstants::getMoney(Engine& engine) { return engine.store().getInt(coinsPreFix); }

bool gameConstants::buyProcess(Engine& engine, int amountToSubtract) {
  Store& store = engine.store();
  const int balance = store.getInt(coinsPreFix);
  engine.log().debug(std::to_string(balance) + "-----" + std::to_string(amountToSubtract));
  // A price equal to the balance goes through and leaves 0; a refusal writes nothing.
  if (balance < amountToSubtract) return false;
  store.setInt(coinsPreFix, balance - amountToSubtract);
  return true;
}

void gameConstants::loadNextLevel(Engine& engine, int currentLevelNum) { engine.scenes().load(currentLevelNum + 1); }

void gameConstants::loadPreviousScene(Engine& engine, int currentLevelNum) { engine.scenes().load(currentLevelNum - 1); }

std::shared_ptr<AsyncLoad> gameConstants::loadNextLevelwithAsync(Engine& engine, int currentLevel) {
  return engine.scenes().loadAsync(currentLevel + 1);
}

void gameConstants::loadSpecificScene(Engine& engine, int currentLevelNum) { engine.scenes().load(currentLevelNum); }

void gameConstants::unlockGun1(Engine& engine, int num) { engine.store().setInt(gun1, num); }

void gameConstants::unlockGun2(Engine& engine, int num) { engine.store().setInt(gun2, num); }

// Only a stored 2 counts; 0 and 1 both give false.
bool gameConstants::privacyCheck(Engine& engine) { return engine.store().getInt(privacyString) == 2; }

void gameConstants::setPrivacy(Engine& engine, int num) {
  Store& store = engine.store();
  if (store.getInt(privacyString) == 0) store.setInt(privacyString, 1);
  store.setInt(privacyString, num);
}

void gameConstants::playBtnSound(Engine& engine) {
  Object* o = engine.scene().findByName("btnSound");
  AudioSource* source = o ? o->getComponent<AudioSource>() : nullptr;
  if (!source) {
    engine.log().error("playBtnSound: the scene has no active object \"btnSound\" with an AudioSource", "game");
    return;
  }
  source->play();
}

void gameConstants::writeFirstStartDefaults(Engine& engine) {
  Store& s = engine.store();
  // Zero stands for unset here, so a 0 stored on purpose is replaced at the next call.
  auto once = [&s](std::string_view key, int value) {
    if (s.getInt(key) == 0) s.setInt(key, value);
  };
  once(Level, 1);
  once(currentLevel, 1);
  once(hurdleRegenerated, 1);
  once(levelRestarted, 1);
  once(controllerType, 1);
  // The volumes hang on a flag of their own, because 0 is a volume in its own right and a test for
  // 0 would turn it back up.
  if (s.getInt("once") == 0) {
    s.setInt("once", 1);
    s.setFloat(gameVolume, 1.0f);
    s.setFloat(bgVolume, 1.0f);
  }
  once(tutorialWatched, 1);
  once(vibSetting, 1);
  once(currentLevel, 1);
}

}  // namespace cc
