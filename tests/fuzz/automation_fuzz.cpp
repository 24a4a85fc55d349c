// The automation line handler, as the game runs it (module and game commands): each input is up
// to 64 lines, answered one by one. Every answer must be one JSON object with "ok". Steps are
// cut to a few frames so the time goes into the handler, not into playing.
#include <cstdint>
#include <sstream>

#include "engine/automation/automation.hpp"
#include "engine/modules.hpp"
#include "engine/platform/platform.hpp"
#include "game/core/game_automation.hpp"
#include "game/world/autopilot.hpp"
#include "tests/fuzz/fuzz_engine.hpp"

using cc::Json;

namespace {

std::unique_ptr<cc::Automation> session;

cc::Automation& automation() {
  if (!session) {
    cc::Engine& e = cc::fuzz::engine();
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

std::string shortened(const std::string& line) {
  Json req = Json::parse(line, nullptr, false);
  if (!req.is_object()) return line;
  bool changed = false;
  for (const char* key : {"frames", "seconds"}) {
    if (req.contains(key) && req[key].is_number() && req[key].get<double>() > 3) {
      req[key] = 3;
      changed = true;
    }
  }
  return changed ? req.dump() : line;
}

}  // namespace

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
  }
  cc::fuzz::clearScratch();
  return 0;
}
