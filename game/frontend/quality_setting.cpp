#include "game/frontend/quality_setting.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"

namespace cc {

int QualitySetting::optionForMemory(int megabytes) {
  if (megabytes <= 3072) return 0;
  if (megabytes <= 6144) return 1;
  return 2;
}

void QualitySetting::start() { SetQualitySetting(); }

int QualitySetting::ReturnMemory() { return engine().platform().memoryMb(); }

void QualitySetting::applyLevel(int option) {
  Platform& p = engine().platform();
  const int count = static_cast<int>(p.qualityLevels().size());
  const int level = option >= -1 && option < count ? option + 1 : -1;
  if (level < 0 || level >= count) {
    engine().log().error("QualitySetting: no quality level " + std::to_string(level) + " for option " + std::to_string(option), "frontend");
    return;
  }
  p.setQualityLevel(level);
}

void QualitySetting::showTick(int option) {
  if (option < 0 || option >= static_cast<int>(ticks.size())) return;
  if (Object* t = ticks[static_cast<std::size_t>(option)].get()) t->setActive(true);
}

void QualitySetting::SetQualitySetting() {
  Store& store = engine().store();
  if (store.getInt("qualityPrefs") != 0) {
    int option = store.getInt("qualitySettings");
    // A stored option the list does not have (a damaged store) falls back to the memory's.
    if (option < 0 || option >= static_cast<int>(engine().platform().qualityLevels().size()) - 1) option = optionForMemory(ReturnMemory());
    showTick(option);
    applyLevel(option);
    return;
  }
  store.setInt("qualityPrefs", 1);
  int option = optionForMemory(ReturnMemory());
  applyLevel(option);
  store.setInt("qualitySettings", option);
  showTick(option);
}

void QualitySetting::SetQuality(int num) {
  for (auto& t : ticks) {
    if (Object* o = t.get()) o->setActive(false);
  }
  showTick(num);
  applyLevel(num);
}

}  // namespace cc
