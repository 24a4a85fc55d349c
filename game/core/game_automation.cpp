/*
 * Adds three commands to the automation session, each a lambda that takes the request as Json and
 * returns the reply. "state" encodes the two shared records; the two ad commands first go through
 * scriptedSdk(), which throws when the session cannot drive the ads. Optional fields of the wrong
 * type end in an AutomationError too.
 */
#include "game/core/game_automation.hpp"

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/scene_loader.hpp"
#include "game/core/game_manager.hpp"

namespace cc {

namespace {

// Looked up anew on each command, so a missing service or another SDK fails that command and not
// the registration. `command` only prefixes the error text.
ScriptedAdSdk& scriptedSdk(Engine& engine, const char* command) {
  auto* ads = engine.service<AdsService>();
  if (!ads) throw AutomationError(std::string(command) + ": the engine has no advertising service");
  ScriptedAdSdk* sdk = ads->scripted();
  if (!sdk) throw AutomationError(std::string(command) + ": the ad SDK in use is \"" + std::string(ads->sdk().name()) +
                                  "\", not the scripted one");
  return *sdk;
}

}  // namespace

void addGameAutomation(Automation& automation, Engine& engine) {
  // The lambdas copy this pointer, so the engine must outlive the commands.
  Engine* e = &engine;
  automation.addCommand("state", [e](const Json&) {
    PathCodec codec(*e);
    return Json{{"GameManager", encodeValue(GameManager::Instance(), codec)},
                {"GameManager2", encodeValue(GameManager2::Instance(), codec)}};
  });
  automation.addCommand("ads.calls", [e](const Json& req) {
    ScriptedAdSdk& sdk = scriptedSdk(*e, "ads.calls");
    // Taken before clearing, so the reply still lists the calls that "clear" removes.
    Json calls = sdk.callsJson();
    if (req.contains("clear")) {
      if (!req["clear"].is_boolean()) throw AutomationError("field \"clear\" must be a bool");
      if (req["clear"].get<bool>()) sdk.clearCalls();
    }
    return Json{{"calls", std::move(calls)}};
  });
  automation.addCommand("ads.next", [e](const Json& req) {
    ScriptedAdSdk& sdk = scriptedSdk(*e, "ads.next");
    const std::string event = Automation::needString(req, "event");
    std::string message;
    if (req.contains("message")) {
      if (!req["message"].is_string()) throw AutomationError("field \"message\" must be a string");
      message = req["message"].get<std::string>();
    }
    // An empty string from next() means the event was accepted.
    if (auto err = sdk.next(event, message); !err.empty()) throw AutomationError("ads.next: " + err);
    // Handed to the game at the start of the next frame, as any SDK event.
    return Json{{"event", event}, {"queued", sdk.queuedEvents()}};
  });
}

}  // namespace cc
