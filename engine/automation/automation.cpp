/*
 * Drives the engine through JSON requests, one per line. run reads a line, handleLine parses it,
 * and handle finds the handler named by "cmd" and wraps its result in an answer. Handlers reject a
 * request by throwing AutomationError, which handle turns into an answer with ok false, so the
 * session carries on. The constructor registers the core commands, and the handlers share the
 * engine, so a request sees the scene as earlier ones left it. Frames run here only inside step
 * and advance.
 */
#include "engine/automation/automation.hpp"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "engine/core/engine.hpp"
#include "engine/core/json_number.hpp"
#include "engine/data/json_text.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"

namespace cc {

Automation::Automation(Engine& engine) : engine_(engine) { addCoreCommands(); }

// A later registration under the same name replaces the earlier one, core commands included.
void Automation::addCommand(const std::string& name, Handler handler) { commands_[name] = std::move(handler); }

std::vector<std::string> Automation::commandNames() const {
  std::vector<std::string> names;
  for (const auto& [name, handler] : commands_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

// The returned reference points into the request, so it must not outlive it. Presence is tested
// first because a const JSON lookup of an absent key is not allowed. A key holding null counts as
// present here, and the type checks in the callers deal with it.
const Json& Automation::need(const Json& req, const char* key) {
  if (!req.contains(key)) throw AutomationError(std::string("missing field \"") + key + "\"");
  return req[key];
}

std::string Automation::needString(const Json& req, const char* key) {
  const Json& v = need(req, key);
  if (!v.is_string()) throw AutomationError(std::string("field \"") + key + "\" must be a string");
  return v.get<std::string>();
}

double Automation::needNumber(const Json& req, const char* key) {
  const Json& v = need(req, key);
  if (!v.is_number()) throw AutomationError(std::string("field \"") + key + "\" must be a number");
  double d = v.get<double>();
  // Infinity or NaN would slip through or confuse the range checks made by the commands, so they
  // are stopped here for every number read this way.
  if (!std::isfinite(d)) throw AutomationError(std::string("field \"") + key + "\" must be finite");
  return d;
}

Object& Automation::needObject(const Json& req, const char* key) {
  std::string path = needString(req, key);
  Object* o = engine_.find(path);
  if (!o) throw AutomationError("no object at path \"" + path + "\"");
  return *o;
}

Component& Automation::needComponent(Object& o, const Json& req) {
  std::string type = needString(req, "component");
  // The type is looked up before the object is asked for it, so a misspelt type and an object
  // lacking a known type get different messages.
  const TypeInfo* info = engine_.registry().find(type);
  if (!info) throw AutomationError("unknown component type \"" + type + "\"");
  Component* c = o.getComponent(*info);
  if (!c) throw AutomationError("object \"" + o.path() + "\" has no " + type);
  return *c;
}

Json Automation::handle(const Json& req) {
  if (!req.is_object()) return {{"ok", false}, {"error", "a request must be a JSON object"}};
  if (!req.contains("cmd") || !req["cmd"].is_string()) return {{"ok", false}, {"error", "missing field \"cmd\""}};
  const std::string cmd = req["cmd"].get<std::string>();
  auto it = commands_.find(cmd);
  // An unknown name is reported as such even after a quit was requested, because the quit test
  // comes second. The extra "quitting" flag lets a caller tell that refusal from an ordinary error
  // without reading the text.
  if (it == commands_.end()) return {{"ok", false}, {"error", "unknown command \"" + cmd + "\""}};
  // Frames no longer run once a quit is asked for (by this protocol or by the game's own Exit).
  if (engine_.platform().quitRequested()) return {{"ok", false}, {"error", "the game is quitting"}, {"quitting", true}};
  try {
    Json answer = it->second(req);
    // A bare result is wrapped so that its fields can be merged below: a handler returning 5 is
    // answered with ok true and value 5.
    if (!answer.is_object()) answer = Json{{"value", answer}};
    Json out = {{"ok", true}};
    // Copied after ok was set, so a handler that returned its own "ok" field would overwrite it.
    for (auto f = answer.begin(); f != answer.end(); ++f) out[f.key()] = f.value();
    return out;
  } catch (const AutomationError& e) {
    return {{"ok", false}, {"error", e.what()}};
  } catch (const Json::exception& e) {
    // Json::exception derives from std::exception, so this branch must stand before the general
    // one. It answers without logging, as the fault lies in the request.
    return {{"ok", false}, {"error", std::string("bad request: ") + e.what()}};
  } catch (const std::exception& e) {
    // The last resort: whatever a command ran into, the session goes on with the scene it had.
    const std::string line = "automation: " + cmd + " failed: " + e.what();
    engine_.log().error(line, "automation");
    return {{"ok", false}, {"error", line}};
  } catch (...) {
    const std::string line = "automation: " + cmd + " failed with an exception of unknown type";
    engine_.log().error(line, "automation");
    return {{"ok", false}, {"error", line}};
  }
}

std::string Automation::handleLine(const std::string& line) {
  // Even a blank line gets an answer, which keeps request lines and answer lines in step for a
  // caller that counts them.
  if (line.find_first_not_of(" \t\r") == std::string::npos) return Json{{"ok", false}, {"error", "empty line"}}.dump();
  Json req;
  if (auto e = parseJsonText(line, req); !e.empty()) {
    return Json{{"ok", false}, {"error", "not a JSON line (" + e + ")"}}.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  // An indent of -1 keeps the answer on a single line, as the protocol needs. The replace handler
  // substitutes invalid UTF-8, where the default would throw from dump, outside the try block in
  // handle.
  return handle(req).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Automation::run(std::istream& in, std::ostream& out) {
  std::string line;
  // quit_ is tested before reading, so the quit command still gets its answer and no further read
  // can block. A quit requested elsewhere does not set quit_: the loop then goes on refusing
  // commands until the input ends.
  while (!quit_ && std::getline(in, line)) {
    out << handleLine(line) << '\n';
    // Flushed per answer, because a caller on a pipe may wait for it before sending its next line.
    out.flush();
  }
}

namespace {

Json objectInfo(Object& o) {
  Json kids = Json::array();
  for (auto& c : o.children()) {
    // Destroyed children and components can still be in these lists, so they are left out of the
    // answer.
    if (!c->destroyed()) kids.push_back(c->name());
  }
  Json comps = Json::array();
  for (auto& c : o.components()) {
    if (!c->destroyed()) comps.push_back(c->typeName());
  }
  Vec3 p = o.transform().position();
  Vec3 e = o.transform().eulerAngles();
  Vec3 s = o.transform().localScale();
  return {{"name", o.name()}, {"path", o.path()}, {"tag", o.tag()}, {"layer", o.layer()}, {"active", o.activeSelf()},
          {"activeInHierarchy", o.activeInHierarchy()}, {"position", {p.x, p.y, p.z}}, {"euler", {e.x, e.y, e.z}},
          {"scale", {s.x, s.y, s.z}}, {"children", kids}, {"components", comps}};
}

ContactEvent contactEvent(const std::string& kind, bool trigger) {
  if (kind == "enter") return trigger ? ContactEvent::TriggerEnter : ContactEvent::CollisionEnter;
  if (kind == "stay") return trigger ? ContactEvent::TriggerStay : ContactEvent::CollisionStay;
  if (kind == "exit") return trigger ? ContactEvent::TriggerExit : ContactEvent::CollisionExit;
  throw AutomationError("event must be enter, stay or exit");
}

}  // namespace

void Automation::addCoreCommands() {
  // Capturing this reference by reference binds the handlers to the engine itself, not to this
  // function's stack frame. They stay usable after the return, for as long as the engine lives.
  Engine& e = engine_;
  addCommand("load", [&e](const Json& req) -> Json {
    const Json& s = need(req, "scene");
    std::string err;
    if (s.is_number()) {
      int index = 0;
      if (auto bad = jsonInteger(s, index); !bad.empty()) throw AutomationError("field \"scene\": " + bad);
      err = e.scenes().loadNow(index);
    } else if (s.is_string()) {
      std::string name = s.get<std::string>();
      // Names are checked before they reach the scene loader; numbers take the index overload
      // above and need no such check.
      if (!SceneLoader::safeName(name)) throw AutomationError("not a valid scene name");
      err = e.scenes().loadNow(name);
    } else {
      throw AutomationError("field \"scene\" must be a scene number or name");
    }
    if (!err.empty()) throw AutomationError(err);
    return {{"scene", e.scenes().activeIndex()}, {"name", e.scenes().activeName()}};
  });
  addCommand("step", [&e](const Json& req) -> Json {
    double frames = needNumber(req, "frames");
    // The range is checked while the value is still a double, since converting one too large for
    // int is undefined. The floor comparison turns away fractions such as 2.5.
    if (frames < 0 || frames > kMaxStepFrames || frames != std::floor(frames)) {
      throw AutomationError("frames must be a whole number from 0 to " + std::to_string(kMaxStepFrames));
    }
    double dt = req.contains("dt") ? needNumber(req, "dt") : 1.0 / 60.0;
    if (dt < 0 || dt > 10) throw AutomationError("dt must be between 0 and 10 seconds");
    // Stops early if a frame leads to a quit, so the caller should read the frame count in the
    // answer instead of assuming that all requested frames ran.
    for (int i = 0; i < static_cast<int>(frames) && !e.platform().quitRequested(); ++i) e.frame(static_cast<float>(dt));
    return {{"frame", e.clock().frameCount}, {"time", e.clock().time}};
  });
  addCommand("advance", [&e](const Json& req) -> Json {
    double seconds = needNumber(req, "seconds");
    // The step limit expressed in seconds at 60 frames per second, so both commands share one
    // bound.
    if (seconds < 0 || seconds > kMaxStepFrames / 60) throw AutomationError("seconds must be between 0 and " + std::to_string(kMaxStepFrames / 60));
    const double dt = 1.0 / 60.0;
    double done = 0;
    // A partial frame is rounded up: 0.04 s runs 3 frames, as 2 reach only 0.033. The small margin
    // absorbs the rounding in the sum, so 0.05 s also runs 3 and not a fourth.
    while (done + 1e-9 < seconds && !e.platform().quitRequested()) {
      e.frame(static_cast<float>(dt));
      done += dt;
    }
    return {{"frame", e.clock().frameCount}, {"time", e.clock().time}};
  });
  addCommand("find", [&e](const Json& req) -> Json {
    std::string type = needString(req, "component");
    const TypeInfo* info = e.registry().find(type);
    if (!info) throw AutomationError("unknown component type \"" + type + "\"");
    Json paths = Json::array();
    // Covers the kept scene as well as the active one. An object is listed once, even if it
    // carries several components of the type.
    for (Scene* s : {&e.scene(), &e.scenes().kept()}) {
      s->forEachObject([&](Object& o) {
        if (o.getComponent(*info)) paths.push_back(o.path());
      });
    }
    return {{"paths", paths}};
  });
  addCommand("object", [this](const Json& req) -> Json { return objectInfo(needObject(req)); });
  addCommand("activate", [this](const Json& req) -> Json {
    Object& o = needObject(req);
    const Json& on = need(req, "on");
    if (!on.is_boolean()) throw AutomationError("field \"on\" must be true or false");
    o.setActive(on.get<bool>());
    return {{"active", o.activeSelf()}, {"activeInHierarchy", o.activeInHierarchy()}};
  });
  addCommand("enable", [this](const Json& req) -> Json {
    Object& o = needObject(req);
    Component& c = needComponent(o, req);
    const Json& on = need(req, "on");
    if (!on.is_boolean()) throw AutomationError("field \"on\" must be true or false");
    c.setEnabled(on.get<bool>());
    return {{"enabled", c.enabled()}};
  });
  addCommand("get", [this, &e](const Json& req) -> Json {
    Object& o = needObject(req);
    Component& c = needComponent(o, req);
    std::string name = needString(req, "field");
    const FieldInfo* f = c.typeInfo()->field(name);
    if (!f) throw AutomationError(c.typeName() + " has no field \"" + name + "\"");
    PathCodec codec(e);
    return {{"value", f->get(c, codec)}};
  });
  addCommand("set", [this, &e](const Json& req) -> Json {
    Object& o = needObject(req);
    Component& c = needComponent(o, req);
    std::string name = needString(req, "field");
    const FieldInfo* f = c.typeInfo()->field(name);
    if (!f) throw AutomationError(c.typeName() + " has no field \"" + name + "\"");
    // A field without a setter is read-only, so this test has to come before the call through
    // f->set below.
    if (!f->set) throw AutomationError(c.typeName() + "." + name + " is read-only");
    PathCodec codec(e);
    if (auto err = f->set(c, need(req, "value"), codec); !err.empty()) throw AutomationError(c.typeName() + "." + name + ": " + err);
    // Reads the field again after the write, so the answer shows what the component now holds and
    // not an echo of the request.
    return {{"value", f->get(c, codec)}};
  });
  addCommand("call", [this, &e](const Json& req) -> Json {
    Object& o = needObject(req);
    Component& c = needComponent(o, req);
    std::string method = needString(req, "method");
    // Null stands for no argument. Both 5 and [5] pass 5, and [] passes null. An argument that is
    // itself an array has to be nested, so [[1, 2]] passes [1, 2].
    Json arg = nullptr;
    if (req.contains("args")) {
      const Json& a = req["args"];
      if (a.is_array()) {
        if (a.size() > 1) throw AutomationError("methods take at most one argument");
        if (!a.empty()) arg = a[0];
      } else {
        arg = a;
      }
    }
    Json result;
    if (auto err = e.registry().call(c, method, arg, &result); !err.empty()) throw AutomationError(err);
    return {{"result", result}};
  });
  // Makes the handler for both contact commands, which differ only in the flag. The inner lambda
  // copies the flag, because the parameter is gone by the time a request arrives.
  auto contact = [this](bool trigger) {
    return [this, trigger](const Json& req) -> Json {
      Object& o = needObject(req);
      Object& other = needObject(req, "other");
      ContactEvent ev = contactEvent(needString(req, "event"), trigger);
      // Builds a contact by hand, without a collision having taken place. The other object stands
      // in as the body and its position as the contact point.
      Contact c;
      c.other = &other;
      c.otherRoot = other.root();
      c.otherBody = &other;
      c.point = other.transform().position();
      for (auto& comp : other.components()) {
        // Takes the first component whose type name contains "Collider". If none matches, the
        // field keeps its initial value and the event is dispatched all the same.
        if (comp->typeName().find("Collider") != std::string::npos) {
          c.collider = comp.get();
          break;
        }
      }
      // Dispatched once, with the object from the request as the receiver and "other" as its
      // counterpart.
      dispatchContact(o, ev, c);
      return Json::object();
    };
  };
  addCommand("trigger", contact(true));
  addCommand("collide", contact(false));
  addCommand("prefs.get", [&e](const Json& req) -> Json {
    std::string key = needString(req, "key");
    Store& s = e.store();
    // All three getters are called whatever type was stored, so "exists" is the field that tells
    // whether the key is there.
    return {{"exists", s.hasKey(key)}, {"int", s.getInt(key)}, {"float", s.getFloat(key)}, {"string", s.getString(key)}};
  });
  addCommand("prefs.set", [&e](const Json& req) -> Json {
    std::string key = needString(req, "key");
    Store& s = e.store();
    // The first match wins: a request carrying both "int" and "float" stores the integer and
    // ignores the other.
    if (req.contains("int")) {
      int v = 0;
      // The type test rejects 1.5 outright, and the conversion that follows reports integers it
      // cannot put into an int.
      if (!req["int"].is_number_integer()) throw AutomationError("field \"int\" must be an integer");
      if (auto bad = jsonInteger(req["int"], v); !bad.empty()) throw AutomationError("field \"int\": " + bad);
      s.setInt(key, v);
    } else if (req.contains("float")) {
      float v = 0;
      if (auto bad = jsonFinite(req["float"], v); !bad.empty()) throw AutomationError("field \"float\": " + bad);
      s.setFloat(key, v);
    } else if (req.contains("string")) {
      s.setString(key, needString(req, "string"));
    } else {
      throw AutomationError("prefs.set needs one of \"int\", \"float\", \"string\"");
    }
    // Held in memory only (a full disk, a read-only store): the caller must not count on it.
    if (!s.isSaved(key)) throw AutomationError("prefs.set: \"" + key + "\" could not be saved; it is kept for this session only");
    return Json::object();
  });
  addCommand("state", [](const Json&) -> Json { return {{"GameManager", Json::object()}, {"GameManager2", Json::object()}}; });
  addCommand("time", [&e](const Json&) -> Json {
    const Clock& c = e.clock();
    return {{"timeScale", c.timeScale}, {"time", c.time}, {"unscaledTime", c.unscaledTime}, {"frame", c.frameCount}};
  });
  addCommand("scene", [&e](const Json&) -> Json { return {{"scene", e.scenes().activeIndex()}, {"name", e.scenes().activeName()}}; });
  addCommand("log", [&e](const Json& req) -> Json {
    std::uint64_t since = 0;
    if (req.contains("since")) {
      if (auto bad = jsonInteger(need(req, "since"), since); !bad.empty()) throw AutomationError("field \"since\": " + bad);
    }
    Json lines = Json::array();
    for (auto& l : e.log().since(since)) {
      // Any level other than Error is reported as "debug".
      lines.push_back({{"index", l.index}, {"level", l.level == LogLevel::Error ? "error" : "debug"}, {"category", l.category}, {"text", l.text}});
    }
    // A caller that polls can hand "next" back as "since" in its following request. Without
    // "since" the reading starts from index 0.
    return {{"lines", lines}, {"next", e.log().nextIndex()}};
  });
  addCommand("reachability", [&e](const Json& req) -> Json {
    const Json& v = need(req, "value");
    int value = -1;
    // The tests run left to right: an integer type first, then the conversion, then the range 0 to
    // 2. A failure in any of them gives the same message.
    if (!v.is_number_integer() || !jsonInteger(v, value).empty() || value < 0 || value > 2) throw AutomationError("value must be 0, 1 or 2");
    e.platform().setReachability(value);
    return {{"value", e.platform().reachability()}};
  });
  addCommand("quit", [this, &e](const Json&) -> Json {
    // The flag ends the loop in run once this answer is written. The platform request makes handle
    // refuse later commands, which also covers callers that use handleLine or handle directly.
    quit_ = true;
    e.platform().requestQuit();
    return Json::object();
  });
  // Reserves these names, so they appear in commandNames and answer "not available" instead of
  // "unknown command" until addCommand replaces them.
  for (const char* name : {"input", "key", "touch", "tilt", "click", "drive", "ads.calls", "ads.next", "screenshot", "autopilot"}) {
    std::string n = name;
    // The name is captured by value, since the handler outlives the loop variable.
    addCommand(n, [n](const Json&) -> Json { throw AutomationError(n + " not available"); });
  }
}

}  // namespace cc
