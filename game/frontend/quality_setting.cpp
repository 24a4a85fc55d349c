/*
 * Keeps the graphics quality choice in two store entries: qualityPrefs, non-zero once a choice
 * exists, and qualitySettings, the option number. On start the component reuses that pair or,
 * without one, derives an option from the device memory and records it; SetQuality replaces it
 * later. applyStored reads the same pair without needing a component, so both routes must agree on
 * what the entries mean.
 */
#include "game/frontend/quality_setting.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_constants.hpp"

namespace cc {

int QualitySetting::optionForMemory(int megabytes) {
  if (megabytes <= 3072) return 0;
  if (megabytes <= 6144) return 1;
  return 2;
}

// An option needs its platform level to exist as well as a place on the screen. With three
// platform levels, options 0 and 1 pass, but 2 is refused because 2 + 1 is not below 3.
bool QualitySetting::validOption(Engine& engine, int option) {
  const int count = static_cast<int>(engine.platform().qualityLevels().size());
  return option >= 0 && option < kOptions && option + 1 < count;
}

bool QualitySetting::applyStored(Engine& engine) {
  Store& store = engine.store();
  if (store.getInt(gameConstants::qualityPrefs) == 0) return false;
  const int option = store.getInt(gameConstants::qualitySettings);
  if (!validOption(engine, option)) return false;
  engine.platform().setQualityLevel(option + 1);
  return true;
}

void QualitySetting::start() { SetQualitySetting(); }

int QualitySetting::ReturnMemory() { return engine().platform().memoryMb(); }

void QualitySetting::applyLevel(int option) { engine().platform().setQualityLevel(option + 1); }

void QualitySetting::showTick(int option) {
  if (option < 0 || option >= static_cast<int>(ticks.size())) return;
  if (Object* t = ticks[static_cast<std::size_t>(option)].get()) t->setActive(true);
}

void QualitySetting::SetQualitySetting() {
  Store& store = engine().store();
  if (store.getInt(gameConstants::qualityPrefs) != 0) {
    int option = store.getInt(gameConstants::qualitySettings);
    // A stored option the list does not have (a damaged store) falls back to the memory's.
    if (!validOption(engine(), option)) option = optionForMemory(ReturnMemory());
    // The fallback option is shown and applied but not written back, so the store keeps its old
    // value and the check runs again at the next start.
    showTick(option);
    applyLevel(option);
    return;
  }
  store.setInt(gameConstants::qualityPrefs, 1);
  int option = optionForMemory(ReturnMemory());
  applyLevel(option);
  store.setInt(gameConstants::qualitySettings, option);
  showTick(option);
}

// The button's choice is kept: a restart shows and applies it again.
void QualitySetting::SetQuality(int num) {
  if (!validOption(engine(), num)) {
    engine().log().error("QualitySetting: no quality option " + std::to_string(num), "frontend");
    return;
  }
  // showTick only switches a mark on, so the old one has to be cleared first.
  for (auto& t : ticks) {
    if (Object* o = t.get()) o->setActive(false);
  }
  showTick(num);
  applyLevel(num);
  Store& store = engine().store();
  store.setInt(gameConstants::qualityPrefs, 1);
  store.setInt(gameConstants::qualitySettings, num);
}

}  // namespace cc
