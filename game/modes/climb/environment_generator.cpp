/*
 * Picks an environment and stacks its pieces upward, with patchDistance as the running height that
 * each placement reads and each slot raises. Selection comes first because the build depends on
 * enviroNum. The levelRestarted setting decides the mode for both: at 1 new values are drawn and
 * stored, otherwise the stored ones are replayed. The same stored digits therefore give the same
 * column again, as long as the level and the environment's patches are unchanged.
 */
#include "game/modes/climb/environment_generator.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_constants.hpp"
#include "game/modes/climb/obstacle_handler.hpp"

namespace cc {

void EnvironmentGenerator::EnviromentData::describe(RecordFields<EnviromentData>& f) {
  f.add("levelStart", &EnviromentData::levelStart)
      .add("levelEnd", &EnviromentData::levelEnd)
      .add("breakableWall", &EnviromentData::breakableWall)
      .add("cavePatch", &EnviromentData::cavePatch)
      .add("levelPatches", &EnviromentData::levelPatches);
}

// The counters and the height go back to zero before building, since GenerateEnviro() only adds to
// them.
void EnvironmentGenerator::start() {
  Instance = this;
  patchNum = 0;
  breakPatchNum = 0;
  patchDistance = 0;
  selectEnvironment();
  GenerateEnviro();
}

void EnvironmentGenerator::selectEnvironment() {
  const int n = static_cast<int>(environmentDataHolder.size());
  // Drawn in both modes, because a replay needs it as a substitute when the stored index is out of
  // range. With no environments the range shrinks to 0..0, and GenerateEnviro() then reports that
  // there is nothing to build.
  const int a = engine().random().rangeInclusive(0, n > 0 ? n - 1 : 0);
  Store& store = engine().store();
  if (store.getInt(gameConstants::levelRestarted) == 1) {
    enviroNum = a;
    store.setInt("EnviroNum", a);
  } else {
    enviroNum = store.getInt("EnviroNum");
    if (enviroNum < 0 || enviroNum >= n) {
      // A stored index from another build of the scene: play a drawn one rather than nothing.
      engine().log().error("climb course: stored environment " + std::to_string(enviroNum) + " does not exist; using " +
                               std::to_string(a),
                           "data");
      enviroNum = a;
    }
  }
}

// Puts a copy at the current height without changing it; the caller adds the spacing. A missing
// original or holder gives nullptr, and the slot then stays as a gap.
Object* EnvironmentGenerator::place(const Ref<Object>& original) {
  const Object* o = original.get();
  Object* holder = levelHolder.get();
  if (!o || !holder) return nullptr;
  return &scene().instantiate(*o, Vec3{0, patchDistance, 0}, Quat::identity(), holder);
}

// A recorded digit of slot `slot` under `key`, or a new draw appended to it. A replay with no
// usable digit (a shorter string, a stray character) draws that slot anew and says so once.
int EnvironmentGenerator::recorded(const char* key, int slot, bool drawing, int lo, int hi) {
  Store& store = engine().store();
  std::string s = store.getString(key);
  if (!drawing) {
    if (slot < static_cast<int>(s.size())) {
      const char c = s[static_cast<std::size_t>(slot)];
      // One character stands for one slot, so only the values 0 to 9 can be recorded.
      if (c >= '0' && c <= '9') return c - '0';
    }
    if (!reported_) {
      reported_ = true;
      engine().log().error(std::string("climb course: no recorded \"") + key + "\" for slot " + std::to_string(slot) +
                               "; drawing it anew",
                           "data");
    }
  }
  const int v = engine().random().rangeInclusive(lo, hi);
  // Appending puts the digit at index slot only if the string holds exactly slot digits already,
  // so slots must be drawn in order from an empty string. A substitute drawn during a replay is
  // not stored.
  if (drawing) store.setString(key, s + std::to_string(v));
  return v;
}

void EnvironmentGenerator::GenerateEnviro() {
  if (enviroNum < 0 || enviroNum >= static_cast<int>(environmentDataHolder.size()) || !levelHolder.get()) {
    engine().log().error("climb course: no environment to build", "data");
    return;
  }
  const EnviromentData& env = environmentDataHolder[static_cast<std::size_t>(enviroNum)];
  Store& store = engine().store();
  place(env.levelStart);
  // The column grows with the level: level 3 has 4 slots between its start and end pieces.
  const int count = store.getInt("currentLevel") + 1;
  const bool drawing = store.getInt(gameConstants::levelRestarted) == 1;
  const int patches = static_cast<int>(env.levelPatches.size());
  int s = 0;
  Object* holder = levelHolder.get();
  auto child = [holder](int i) -> Object* {
    return i < 0 ? nullptr : holder->child(static_cast<std::size_t>(i));
  };
  for (int i = 0; i < count; ++i) {
    const int f = recorded("CaveAndBreakablePatches", i, drawing, 2, 3);
    int b = recorded("patchNo", i, drawing, 0, patches > 0 ? patches - 1 : 0);
    // A replayed digit may exceed the current number of patches; 7 with 5 patches becomes 2.
    if (patches > 0) b %= patches;
    // Levels 1 and 2 have fewer than 4 slots and get patches only. Beyond that, a slot is special
    // when its own f divides its index: slot 2 needs f = 2, slot 3 needs f = 3, slot 6 takes
    // either, and slots 1 and 5 stay patches. The test for 0 guards the remainder against a
    // recorded zero.
    const bool normal = count < 4 || i == 0 || f == 0 || i % f != 0;
    if (normal) {
      ++patchNum;
      if (patches > 0)
        if (Object* p = place(env.levelPatches[static_cast<std::size_t>(b)])) p->setName("Patch" + std::to_string(patchNum));
      patchDistance += kPatchSpacing;
      continue;
    }
    // s runs 1, 2, 3, 0 over the special slots and 3 means a cave. The order is wall, wall, cave,
    // then three walls before each further cave.
    s = s <= 2 ? s + 1 : 0;
    if (s == 3) {
      place(env.cavePatch);
      patchDistance += kCaveSpacing;
      continue;
    }
    ++breakPatchNum;
    if (Object* w = place(env.breakableWall)) w->setName("breakablepatch" + std::to_string(breakPatchNum));
    // With a holder that began empty and no piece missing, child 0 is the level start and slot i
    // is child i + 1. So c is the wall just placed, a the piece under it, and below the one under
    // that. Two walls in a row switch on the power in the piece beneath them: walls in slots 2 and
    // 3 mark slot 1.
    Object* a = child(i);
    Object* c = child(i + 1);
    Object* below = child(i - 1);
    if (a && c && a->name().find("breakablepatch") != std::string::npos && c->name().find("breakablepatch") != std::string::npos && below) {
      if (auto* h = below->getComponent<obstacleHandler>()) h->activePowerForBreakablePatch = true;
    }
    patchDistance += kWallSpacing;
  }
  place(env.levelEnd);
}

void EnvironmentGenerator::registerType(Registry& reg) {
  using E = EnvironmentGenerator;
  reg.add<E>("EnvironmentGenerator")
      .field("environmentDataHolder", &E::environmentDataHolder)
      .field("levelHolder", &E::levelHolder)
      .property("patchDistance", [](const E& e) { return e.patchDistance; }, [](E& e, float v) { e.patchDistance = v; })
      .property("enviroNum", [](const E& e) { return e.enviroNum; }, [](E& e, int v) { e.enviroNum = v; })
      .readOnly("patchNum", [](const E& e) { return e.patchNum; })
      .readOnly("breakPatchNum", [](const E& e) { return e.breakPatchNum; })
      .method("selectEnvironment", &E::selectEnvironment)
      .method("GenerateEnviro", &E::GenerateEnviro)
      .validate([](const E& e) -> std::string {
        // Index 10 would take two characters in the record and shift the digit of each later slot.
        for (const auto& env : e.environmentDataHolder)
          if (env.levelPatches.size() > 10) return "environmentDataHolder: at most 10 patches per environment (one digit each)";
        return {};
      });
}

}  // namespace cc
