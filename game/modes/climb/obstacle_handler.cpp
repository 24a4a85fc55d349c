/*
 * Lays out one course patch, first for the climb and later for the descent. start fills the index
 * lists and schedules generateUpObstacles; update waits for GameManager's IsMountainClimbed, then
 * schedules showHurdles once. Patches share GameManager's patchCounter and the store, where
 * numbered keys hold the draws. The objects already exist under the three parents, so a layout is
 * a choice of which children to activate.
 */
#include "game/modes/climb/obstacle_handler.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"

namespace cc {

namespace {

// A negative index must stop here, since the cast to size_t would turn it into a huge one.
Object* childAt(Object* parent, int i) {
  return !parent || i < 0 ? nullptr : parent->child(static_cast<std::size_t>(i));
}

int childCountOf(const Ref<Object>& o) { return o.get() ? static_cast<int>(o->childCount()) : 0; }

// A fresh draw stored under `key`, or the value stored there (missing reads 0).
int drawOrRead(Engine& e, const std::string& key, bool drawing, int lo, int hi) {
  // A key that was never drawn gives 0 even when lo is above 0, so callers must cope with it.
  if (!drawing) return e.store().getInt(key);
  const int v = e.random().rangeInclusive(lo, hi);
  e.store().setInt(key, v);
  return v;
}

}  // namespace

void obstacleHandler::awake() {
  // A value set before awake is lost; the half-second delay in start leaves time to set it
  // afterwards.
  activePowerForBreakablePatch = false;
  childLimit.clear();
  childNumber.clear();
}

void obstacleHandler::start() {
  for (int i : {0, 1, 2}) childNumber.push_back(i);
  for (int i : {1, 2, 3}) childLimit.push_back(i);
  callForHurdleGeneration = false;
  powerUpChild = -1;
  invoke("generateUpObstacles", 0.5f);
}

void obstacleHandler::generateUpObstacles() {
  Store& store = engine().store();
  Random& rnd = engine().random();
  GameManager& gm = GameManager::Instance();
  // The shared count becomes part of this patch's store keys, so a retry finds the same draws if
  // patches generate in the same order.
  const int n = ++gm.patchCounter;
  const bool drawing = store.getInt(gameConstants::levelRestarted) == 1;
  const int period = drawOrRead(engine(), "PowerUP" + std::to_string(n), drawing, 3, 5);
  int slot = -1;
  // A breakable patch takes slot 0 whatever its period. Otherwise the period is tested before the
  // modulo because a missing key reads 0. With a period of 4, patch 8 gets a power-up; with 3 or 5
  // it gets none.
  if (activePowerForBreakablePatch) slot = 0;
  else if (n >= 1 && period > 0 && n % period == 0 && childCountOf(PowerUpParent) > 0) slot = rnd.rangeInclusive(0, childCountOf(PowerUpParent) - 1);
  if (slot >= 0) {
    powerUpChild = slot;
    // Snow must not share the power-up's index, so the slot leaves the list before placeSnow
    // draws.
    if (auto it = std::find(childNumber.begin(), childNumber.end(), slot); it != childNumber.end()) childNumber.erase(it);
    if (Object* p = childAt(PowerUpParent.get(), slot)) p->setActive(true);
  }
  if (n % 2 == 1) return;  // odd patches get no snow
  const int snow = drawOrRead(engine(), "SnowPatch1" + std::to_string(n), drawing, 1, 2);
  placeSnow();
  if (snow == 1) return;
  placeSnow();
}

void obstacleHandler::placeSnow() {
  if (childNumber.empty()) return;
  // Erasing the drawn entry below gives a second call a different child: with slot 1 taken, the
  // list is 0 and 2, and two calls use both.
  const int r = engine().random().rangeInclusive(0, static_cast<int>(childNumber.size()) - 1);
  if (Object* s = childAt(snowParent.get(), childNumber[static_cast<std::size_t>(r)])) s->setActive(true);
  childNumber.erase(childNumber.begin() + r);
}

void obstacleHandler::update() {
  if (GameManager::Instance().IsMountainClimbed && !callForHurdleGeneration) {
    callForHurdleGeneration = true;
    invoke("showHurdles", 2.0f);
  }
}

void obstacleHandler::showHurdles() {
  hideSnowPatches();
  generateDownObstacles();
}

void obstacleHandler::hideSnowPatches() {
  for (const Ref<Object>* parent : {&snowParent, &PowerUpParent}) {
    if (Object* p = parent->get())
      for (const auto& c : p->children()) c->setActive(false);
  }
}

void obstacleHandler::generateDownObstacles() {
  Store& store = engine().store();
  const int level = store.getInt("currentLevel");
  const std::size_t band = level <= 24 ? 0 : (level <= 49 ? 1 : 2);
  childCount = band < childLimit.size() ? childLimit[band] : 1;
  const std::string c = std::to_string(GameManager::Instance().countHurdlesParent);
  const int pattern = drawOrRead(engine(), "patternName" + c, store.getInt(gameConstants::levelRestarted) == 1, 0, 1);
  const int parity = pattern == 0 ? 0 : 1;
  const std::string variantKey = (pattern == 0 ? "hurdleParentName1" : "hurdleParentName2") + c;
  // TopChecker stores 2 here once the descent is under way, after which variants are read back
  // instead of drawn.
  const bool drawVariants = store.getInt(gameConstants::hurdleRegenerated) == 1;
  int taken = 0;
  for (int row = 0; row <= 4; ++row) {
    if (row % 2 != parity) continue;
    // The test passes for childCount + 1 matching rows: at level 10 childCount is 1, so pattern 0
    // lights rows 0 and 2 and skips row 4.
    const bool take = taken <= childCount;
    ++taken;
    if (!take) continue;
    const int v = drawOrRead(engine(), variantKey, drawVariants, 0, 1);
    if (Object* r = childAt(HurdleParent.get(), row))
      if (Object* variant = childAt(r, v)) variant->setActive(true);
  }
}

void obstacleHandler::registerType(Registry& reg) {
  using O = obstacleHandler;
  reg.add<O>("obstacleHandler")
      .field("PowerUpParent", &O::PowerUpParent)
      .field("HurdleParent", &O::HurdleParent)
      .field("snowParent", &O::snowParent)
      .property("activePowerForBreakablePatch", [](const O& o) { return o.activePowerForBreakablePatch; },
                [](O& o, bool v) { o.activePowerForBreakablePatch = v; })
      .property("callForHurdleGeneration", [](const O& o) { return o.callForHurdleGeneration; },
                [](O& o, bool v) { o.callForHurdleGeneration = v; })
      .readOnly("powerUpChild", [](const O& o) { return o.powerUpChild; })
      .readOnly("childCount", [](const O& o) { return o.childCount; })
      .readOnly("childLimit", [](const O& o) { return o.childLimit; })
      .readOnly("childNumber", [](const O& o) { return o.childNumber; })
      .method("generateUpObstacles", &O::generateUpObstacles)
      .method("showHurdles", &O::showHurdles)
      .method("hideSnowPatches", &O::hideSnowPatches)
      .method("generateDownObstacles", &O::generateDownObstacles);
}

}  // namespace cc
