/*
 * Holds the one game engine that fuzz inputs share within a process, and the temporary folder it
 * keeps its data in. The engine is built on first use and then reused: between inputs its scene,
 * log and folder are emptied, which is cheaper than a new engine. After a full reset the next use
 * builds another, so callers must not hold on to the old reference.
 */
#include "tests/fuzz/fuzz_engine.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/modules.hpp"
#include "engine/platform/platform.hpp"
#include "game/audio/game_clips.hpp"
#include "game/game_types.hpp"

namespace cc::fuzz {

namespace {
std::unique_ptr<Engine> current;

// The game's sounds, one library for the process, each clip made on first use: synthesis is the
// slowest part of a scene's start, no input can change it, and a fresh engine made them again.
std::shared_ptr<const ClipLibrary> clips() {
  // Static, so the library outlives a reset and the next engine gets clips that are already made.
  static const auto library = std::make_shared<const ClipLibrary>(gameClips(ClipLibrary::Synthesis::Lazy));
  return library;
}
}

const std::filesystem::path& scratch() {
  static const std::filesystem::path dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cargochase-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    // Removed at exit, whatever the inputs left in it.
    static const std::string removeAtExit = tmpl;
    // The handler captures nothing, as atexit takes a plain function, so it needs the path in a
    // static. That string is built before the handler is registered and is therefore destroyed
    // after it has run.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    return std::filesystem::path(tmpl);
  }();
  return dir;
}

// Compares bare names of top-level entries, so a kept folder keeps its whole content. The scratch
// folder itself stays.
void clearScratch(const std::vector<std::string>& keep) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(scratch(), ec)) {
    if (std::find(keep.begin(), keep.end(), entry.path().filename().string()) != keep.end()) continue;
    std::filesystem::remove_all(entry.path(), ec);
  }
}

void dropScene() {
  if (!current) return;
  current->scenes().switchTo(std::make_unique<Scene>(*current, "empty", -1));
  // Switching scenes leaves the kept objects alive. Their pointers are copied first, because
  // destroying a root changes the list being walked.
  std::vector<Object*> kept;
  for (auto& r : current->scenes().kept().roots()) kept.push_back(r.get());
  for (Object* o : kept) current->destroyNow(*o);
  current->flushDestroyed();
}

void finishInput() {
  if (current) current->log().clear();
  clearScratch();
}

Engine& engine() {
  if (!current) {
    // Statics are reset before the engine exists, so nothing from earlier use reaches the new
    // game.
    resetGameStatics();
    EngineOptions o;
    o.dataDir = scratch();
    o.launchUrls = false;
    current = createEngine(o);
    installGame(*current, GameOptions{clips()});
    current->service<AdsService>()->setSdk(std::make_unique<ScriptedAdSdk>());
  }
  return *current;
}

void resetEngine() {
  // The engine goes first, so its teardown still finds the statics it may use.
  current.reset();
  resetGameStatics();
}

std::filesystem::path prepareFolder() {
  const char* p = std::getenv("CC_FUZZ_PREPARE");
  // An unset variable and an empty one both give an empty path, which callers take as a normal
  // run.
  return p && *p ? std::filesystem::path(p) : std::filesystem::path();
}

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::vector<std::string> registryNames() {
  // The set drops names shared by several types and returns the rest sorted, so the output does
  // not depend on registration order.
  std::set<std::string> names;
  for (const auto& t : engine().registry().types()) {
    names.insert(t->name);
    for (const auto& f : t->fields) names.insert(f.name);
    for (const auto& m : t->methods) names.insert(m.name);
  }
  return {names.begin(), names.end()};
}

}  // namespace cc::fuzz
