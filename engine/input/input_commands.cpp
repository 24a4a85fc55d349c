/*
 * Turns automation requests into calls on the engine's input or its virtual pad. Each handler
 * checks its fields and throws AutomationError on a bad one, then hands the values on. The axis,
 * key, touch and tilt handlers look up the input only after reading their fields, so a malformed
 * request changes nothing.
 */
#include "engine/input/input_commands.hpp"

#include <cmath>
#include <limits>

#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_service.hpp"

namespace cc {

namespace {

Input& needInput(Engine& engine) {
  InputService* s = engine.service<InputService>();
  if (!s) throw AutomationError("the engine has no input");
  return s->input();
}

float needFloat(const Json& req, const char* key) {
  double d = Automation::needNumber(req, key);
  // The check comes before the cast because converting a double beyond float's range is undefined;
  // 1e39 is rejected here, for example.
  if (std::fabs(d) > std::numeric_limits<float>::max()) throw AutomationError(std::string("field \"") + key + "\" is out of range");
  return static_cast<float>(d);
}

}  // namespace

Json inputAxisCommand(Engine& engine, const Json& req) {
  std::string axis = Automation::needString(req, "axis");
  if (axis.empty()) throw AutomationError("field \"axis\" must not be empty");
  float v = needFloat(req, "value");
  needInput(engine).setVirtualAxis(axis, v);
  return {{"axis", axis}, {"value", v}};
}

Json inputKeyCommand(Engine& engine, const Json& req) {
  std::string key = Automation::needString(req, "key");
  const Json& down = Automation::need(req, "down");
  if (!down.is_boolean()) throw AutomationError("field \"down\" must be true or false");
  // The name is resolved by injectKey itself, so an unknown key shows up only as its false result.
  if (!needInput(engine).injectKey(key, down.get<bool>())) throw AutomationError("unknown key \"" + key + "\"");
  return Json::object();
}

Json inputTouchCommand(Engine& engine, const Json& req) {
  int id = 0;
  // Without an id the touch belongs to finger 0, so single-finger scripts can leave it out.
  if (req.contains("id")) {
    const Json& v = req["id"];
    // The range is tested as long long before narrowing to int, so a huge number cannot wrap into
    // a valid id.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000)
      throw AutomationError("field \"id\" must be an integer from 0 to 1000");
    id = v.get<int>();
  }
  float x = needFloat(req, "x"), y = needFloat(req, "y");
  std::string phase = Automation::needString(req, "phase");
  TouchPhase p;
  if (!parseTouchPhase(phase.c_str(), p))
    throw AutomationError("field \"phase\" must be began, moved, stationary, ended or canceled");
  needInput(engine).injectTouch(id, {x, y}, p);
  return Json::object();
}

Json inputTiltCommand(Engine& engine, const Json& req) {
  // Braced initialisers run left to right, so with several bad fields x is reported first.
  Vec3 g{needFloat(req, "x"), needFloat(req, "y"), needFloat(req, "z")};
  needInput(engine).injectTilt(g);
  return Json::object();
}

// One request does one thing: attach is looked for first, then axis, then button, and later ones
// are ignored. The reply gives the pad's state after the action.
Json padCommand(Engine& engine, const Json& req) {
  InputService* service = engine.service<InputService>();
  if (!service) throw AutomationError("the engine has no input");
  VirtualPad& pad = service->virtualPad();
  auto needBool = [&](const char* key) {
    const Json& v = Automation::need(req, key);
    if (!v.is_boolean()) throw AutomationError(std::string("field \"") + key + "\" must be true or false");
    return v.get<bool>();
  };
  if (req.contains("attach")) {
    std::string error;
    // False detaches; true attaches, and a failure passes the pad's own error text to the caller.
    if (!needBool("attach")) pad.detach();
    else if (!pad.attach(&error)) throw AutomationError(error);
  } else if (req.contains("axis")) {
    const std::string name = Automation::needString(req, "axis");
    // Names are SDL's own mapping strings, such as leftx for an axis or a for a button.
    const auto axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID) throw AutomationError("unknown pad axis \"" + name + "\"");
    if (!pad.setAxis(axis, needFloat(req, "value"))) throw AutomationError("no virtual pad is attached");
  } else if (req.contains("button")) {
    const std::string name = Automation::needString(req, "button");
    const auto button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) throw AutomationError("unknown pad button \"" + name + "\"");
    if (!pad.setButton(button, needBool("down"))) throw AutomationError("no virtual pad is attached");
  } else {
    throw AutomationError("pad needs \"attach\", \"axis\" or \"button\"");
  }
  return {{"attached", pad.attached()}, {"controllers", service->input().controllers().count()}, {"rumbles", pad.rumbles()}};
}

}  // namespace cc
