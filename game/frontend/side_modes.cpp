/*
 * Finds side modes in one fixed table, by hub scene or by play scene, and works out how many
 * levels a mode has and how many are open. The total comes from the mode's JSON file and the open
 * count from the store. The total is passed to sideModeUnlocked as the upper limit.
 */
#include "game/frontend/side_modes.hpp"

#include <algorithm>
#include <array>

#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "game/core/asset_json.hpp"

namespace cc {

namespace {

// The first row has different hub and play scenes, so 6 finds it only through the hub lookup and 8
// only through the play lookup.
constexpr std::array<SideMode, 5> kModes = {{
    {6, 8, "Ball course", "board.json", "BoardLevel"},
    {9, 9, "Climb", "climb.json", "ClimbLevel"},
    {11, 11, "Racing", "racing.json", "RaceLevel"},
    {12, 12, "Stealth and escape", "stealth.json", "StealthLevel"},
    {13, 13, "Targets", "targets.json", "TargetLevel"},
}};

}  // namespace

std::span<const SideMode> sideModes() { return kModes; }

const SideMode* sideModeByHubScene(int scene) {
  for (const SideMode& m : kModes) {
    if (m.hubScene == scene) return &m;
  }
  return nullptr;
}

const SideMode* sideModeByPlayScene(int scene) {
  for (const SideMode& m : kModes) {
    if (m.playScene == scene) return &m;
  }
  return nullptr;
}

int sideModeLevelCount(Engine& engine, const SideMode& mode, std::string* error) {
  Json doc;
  std::string err = readAssetJson(engine.options().assetDir.string(), "levels/" + std::string(mode.table), doc);
  // Each check runs only while err is empty, so the first problem is the one reported and "levels"
  // is known to be an array before its size matters.
  if (err.empty() && !(doc.is_object() && doc.contains("levels") && doc["levels"].is_array())) err = "levels/" + std::string(mode.table) + ": expected a \"levels\" array";
  if (err.empty() && doc["levels"].empty()) err = "levels/" + std::string(mode.table) + ": no levels";
  if (!err.empty()) {
    if (error) *error = err;
    return 0;
  }
  return static_cast<int>(std::min<std::size_t>(doc["levels"].size(), 999));
}

int sideModeUnlocked(Engine& engine, const SideMode& mode, int levelCount) {
  const int stored = engine.store().getInt(mode.progressKey);
  // std::clamp needs its upper bound to be no lower than its lower one, hence the inner max. A
  // stored 7 with 5 levels gives 5; a level count of 0 gives 1.
  return std::clamp(stored, 1, std::max(levelCount, 1));
}

}  // namespace cc
