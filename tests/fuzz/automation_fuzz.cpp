// The automation line handler, as the game runs it (module and game commands): each input is up
// to 64 lines, answered one by one. Every answer must be one JSON object with "ok". Steps are
// cut to a few frames so the time goes into the handler, not into playing, and the virtual
// screen is small, so a screenshot line costs a small PNG rather than a full-screen one. An input
// ends on an empty scene: the scene it loaded is freed within it, so libFuzzer sees no growth to
// run it again for, and every input starts from the same place.
//
// A `load` line naming a scene that builds the career world (1.8 km of terrain, roads, scenery,
// a navigation mesh) loads the small driving sample instead (a truck, the game controller, its
// HUD): the world takes 0.4 s under the sanitizers, 5 to 20 times any other scene, and inputs that
// load it took four fifths of the target's time. The level tables and the scene loader fuzz its
// build; the sessions corpus (CC_FUZZ_WHOLE_SCENES=1, from scripts/fuzz.sh) and the soak load it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>

#include "engine/automation/automation.hpp"
#include "engine/input/input_service.hpp"
#include "engine/modules.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_service.hpp"
#include "game/core/asset_json.hpp"
#include "game/core/game_automation.hpp"
#include "game/world/autopilot.hpp"
#include "tests/fuzz/fuzz_engine.hpp"

using cc::Json;

namespace {

std::unique_ptr<cc::Automation> session;
constexpr int kScreenW = 320, kScreenH = 180;

cc::Automation& automation() {
  if (!session) {
    cc::Engine& e = cc::fuzz::engine();
    if (auto* r = e.service<cc::RenderService>()) r->setScreenSize(kScreenW, kScreenH);
    if (auto* in = e.service<cc::InputService>()) in->input().setScreenSize(kScreenW, kScreenH);
    session = std::make_unique<cc::Automation>(e);
    cc::addModuleCommands(*session, e);
    cc::addGameAutomation(*session, e);
    session->addCommand("autopilot", [&e](const Json& r) {
      Json a = cc::autopilotCommand(e, r);
      if (!a.value("ok", false)) throw cc::AutomationError(a.value("error", std::string("autopilot failed")));
      a.erase("ok");
      return a;
    });
  }
  return *session;
}

constexpr const char* kWorldStandIn = "samples/driving_min";

// The scenes of the list whose file holds a WorldBuilder, by number and by name; none when whole
// scenes are asked for.
struct WorldScenes {
  std::set<int> numbers;
  std::set<std::string> names;
};

const WorldScenes& worldScenes() {
  static const WorldScenes scenes = [] {
    WorldScenes w;
    if (const char* whole = std::getenv("CC_FUZZ_WHOLE_SCENES"); whole && std::string(whole) == "1") return w;
    const auto& list = cc::fuzz::engine().scenes().sceneList();
    for (std::size_t i = 0; i < list.size(); ++i) {
      Json scene;
      if (!cc::readAssetJson(CC_ASSET_DIR, "scenes/" + list[i] + ".json", scene).empty()) continue;
      if (scene.dump().find("\"WorldBuilder\"") == std::string::npos) continue;
      w.numbers.insert(static_cast<int>(i));
      w.names.insert(list[i]);
    }
    return w;
  }();
  return scenes;
}

bool buildsWorld(const Json& scene) {
  if (scene.is_string()) return worldScenes().names.count(scene.get<std::string>()) != 0;
  if (!scene.is_number()) return false;
  const double n = scene.get<double>();
  return n >= 0 && n < 1e6 && n == std::floor(n) && worldScenes().numbers.count(static_cast<int>(n)) != 0;
}

// The line as the target runs it: steps cut to a few frames, the career world's scenes stood in.
std::string shortened(const std::string& line) {
  Json req = Json::parse(line, nullptr, false);
  if (!req.is_object()) return line;
  bool changed = false;
  if (req.contains("cmd") && req["cmd"] == "load" && req.contains("scene") && buildsWorld(req["scene"])) {
    req["scene"] = kWorldStandIn;
    changed = true;
  }
  for (const char* key : {"frames", "seconds"}) {
    if (req.contains(key) && req[key].is_number() && req[key].get<double>() > 3) {
      req[key] = 3;
      changed = true;
    }
  }
  return changed ? req.dump() : line;
}

// The dictionary: every command and every scene name.
void writeDictionary(const std::filesystem::path& dir) {
  std::string dict;
  for (const std::string& name : automation().commandNames()) dict += Json(name).dump() + "\n";
  Json scenes;
  if (cc::readAssetJson(CC_ASSET_DIR, "scenes/scenes.json", scenes).empty() && scenes.contains("scenes") && scenes["scenes"].is_array()) {
    for (const Json& name : scenes["scenes"]) {
      if (name.is_string()) dict += Json(name).dump() + "\n";
    }
  }
  cc::fuzz::writeFile(dir / "automation.dict", dict);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const auto dir = cc::fuzz::prepareFolder(); !dir.empty()) {
    writeDictionary(dir);
    session.reset();
    cc::fuzz::resetEngine();
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(cc::fuzz::text(data, size));
  std::string line;
  for (int n = 0; n < 64 && std::getline(in, line); ++n) {
    const std::string answer = automation().handleLine(shortened(line));
    const Json a = Json::parse(answer, nullptr, false);
    if (!a.is_object() || !a.contains("ok") || !a["ok"].is_boolean()) std::abort();  // every line gets a real answer
  }
  if (cc::fuzz::engine().platform().quitRequested()) {
    session.reset();
    cc::fuzz::resetEngine();
  } else {
    // Each input starts on an empty scene, as the line handler does before a first load.
    cc::fuzz::dropScene();
  }
  cc::fuzz::finishInput();
  return 0;
}
