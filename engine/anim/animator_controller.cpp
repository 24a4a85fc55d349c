/*
 * Looks up the parts of an animator controller by name and builds a controller from JSON. Parser
 * goes over each layer twice: collect() adds the states and machines with their names, then
 * resolve() and transitions() turn names into indexes, so a transition can point to a state that
 * comes later in the file. Parameters are read before the layers, because speed parameters and
 * conditions refer to them. Parsing stops at the first error, which is passed up as a text that
 * starts with the path of the bad field.
 */
#include "engine/anim/animator_controller.hpp"

#include <nlohmann/json.hpp>

#include <initializer_list>

namespace cc {

using nlohmann::json;

// An unknown name gives -1, as in the two lookups below, so callers test for a negative index.
int AnimatorController::parameterIndex(std::string_view n) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

// An invalid layer also gives -1. In a parsed layer names are unique, so the first match is the
// only one.
int AnimatorController::stateIndex(int layer, std::string_view n) const {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& st = layers[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < st.size(); ++i)
    if (st[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::machineIndex(int layer, std::string_view n) const {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& m = layers[static_cast<std::size_t>(layer)].machines;
  // Starts at 1 because machine 0 is the root, which carries the layer's own name and cannot be a
  // target.
  for (std::size_t i = 1; i < m.size(); ++i)
    if (m[i].name == n) return static_cast<int>(i);
  return -1;
}

// Climbs from the state's machine through the parents until the index is negative, so a state
// counts as inside each machine around it, not just the nearest. layer and s are not checked and
// must be valid.
bool AnimatorController::stateInMachine(int layer, int s, int m) const {
  const AnimLayer& l = layers[static_cast<std::size_t>(layer)];
  for (int k = l.states[static_cast<std::size_t>(s)].machine; k >= 0; k = l.machines[static_cast<std::size_t>(k)].parent)
    if (k == m) return true;
  return false;
}

namespace {

// Fills c, which it holds by reference. The optional-field helpers leave their output alone when
// the key is absent, so the defaults already in the structs stay. After a failure c is left
// half-filled and must be dropped.
struct Parser {
  AnimatorController& c;
  std::string error;

  bool fail(const std::string& at, const std::string& what) {
    error = at + ": " + what;
    return false;
  }
  // Refuses keys outside the list, so a misspelt field is an error and not silently ignored. Call
  // it before the other helpers on the same value, since it is also the check that the value is an
  // object.
  bool keys(const json& o, const std::string& at, std::initializer_list<const char*> allowed) {
    if (!o.is_object()) return fail(at, "expected an object");
    for (auto it = o.begin(); it != o.end(); ++it) {
      bool ok = false;
      for (const char* k : allowed) ok = ok || it.key() == k;
      if (!ok) return fail(at + "." + it.key(), "unknown field");
    }
    return true;
  }
  // required only concerns a missing key: an empty string passes, and callers that need a real
  // name test for that themselves.
  bool str(const json& o, const char* k, const std::string& at, std::string& out, bool required) {
    if (!o.contains(k)) return required ? fail(at + "." + k, "missing") : true;
    if (!o[k].is_string()) return fail(at + "." + k, "expected a string");
    out = o[k].get<std::string>();
    return true;
  }
  bool num(const json& o, const char* k, const std::string& at, float& out) {
    if (!o.contains(k)) return true;
    if (!o[k].is_number()) return fail(at + "." + k, "expected a number");
    out = o[k].get<float>();
    return true;
  }
  bool flag(const json& o, const char* k, const std::string& at, bool& out) {
    if (!o.contains(k)) return true;
    if (!o[k].is_boolean()) return fail(at + "." + k, "expected true or false");
    out = o[k].get<bool>();
    return true;
  }
  // Appends in file order. Empty and repeated names are accepted.
  bool names(const json& o, const char* k, const std::string& at, std::vector<std::string>& out) {
    if (!o.contains(k)) return true;
    if (!o[k].is_array()) return fail(at + "." + k, "expected a list of names");
    for (std::size_t i = 0; i < o[k].size(); ++i) {
      if (!o[k][i].is_string()) return fail(at + "." + k + "[" + std::to_string(i) + "]", "expected a string");
      out.push_back(o[k][i].get<std::string>());
    }
    return true;
  }

  // The order of the list decides the parameter indexes that conditions store.
  bool parameters(const json& j) {
    if (!j.contains("parameters")) return true;
    if (!j["parameters"].is_array()) return fail("parameters", "expected a list");
    for (std::size_t i = 0; i < j["parameters"].size(); ++i) {
      const json& p = j["parameters"][i];
      std::string at = "parameters[" + std::to_string(i) + "]";
      if (!keys(p, at, {"name", "type", "default"})) return false;
      AnimParameter ap;
      std::string type;
      if (!str(p, "name", at, ap.name, true) || !str(p, "type", at, type, true)) return false;
      if (ap.name.empty()) return fail(at + ".name", "empty");
      // c.parameters holds just the entries read so far, so of two equal names the second is the
      // one reported.
      if (c.parameterIndex(ap.name) >= 0) return fail(at + ".name", "duplicate parameter \"" + ap.name + "\"");
      if (type == "float") ap.type = AnimParamType::Float;
      else if (type == "int") ap.type = AnimParamType::Int;
      else if (type == "bool") ap.type = AnimParamType::Bool;
      else if (type == "trigger") ap.type = AnimParamType::Trigger;
      else return fail(at + ".type", "expected \"float\", \"int\", \"bool\" or \"trigger\"");
      // Defaults are kept as floats for all types: true becomes 1, and 2.7 for an int parameter is
      // cut to 2.
      if (p.contains("default")) {
        const json& d = p["default"];
        if (d.is_boolean()) ap.defaultValue = d.get<bool>() ? 1.0f : 0.0f;
        else if (d.is_number()) ap.defaultValue = d.get<float>();
        else return fail(at + ".default", "expected a number or a bool");
        if (ap.type == AnimParamType::Int) ap.defaultValue = static_cast<float>(static_cast<int>(ap.defaultValue));
      }
      c.parameters.push_back(ap);
    }
    return true;
  }

  // First pass: states and machines with their names, so transitions can point anywhere.
  bool collect(AnimLayer& layer, const json& m, int machine, const std::string& at) {
    // A machine's own states are added before those of its sub-machines, wherever the two lists
    // stand in the file, so state indexes follow this walk.
    if (m.contains("states")) {
      if (!m["states"].is_array()) return fail(at + ".states", "expected a list");
      for (std::size_t i = 0; i < m["states"].size(); ++i) {
        const json& s = m["states"][i];
        std::string sat = at + ".states[" + std::to_string(i) + "]";
        if (!keys(s, sat, {"name", "length", "speed", "speedParameter", "loop", "motions", "behaviours", "transitions"}))
          return false;
        AnimState st;
        st.machine = machine;
        if (!str(s, "name", sat, st.name, true)) return false;
        if (st.name.empty()) return fail(sat + ".name", "empty");
        // Must run before the state is added, or the name would clash with itself.
        if (!unique(layer, st.name, sat)) return false;
        if (!num(s, "length", sat, st.length) || !num(s, "speed", sat, st.speed) || !flag(s, "loop", sat, st.loop) ||
            !names(s, "behaviours", sat, st.behaviours) || !str(s, "speedParameter", sat, st.speedParameter, false))
          return false;
        // Speed has no such limit: zero and negative values are accepted here.
        if (!(st.length > 0)) return fail(sat + ".length", "must be above 0");
        if (!motions(s, sat, st.motions)) return false;
        layer.states.push_back(std::move(st));
      }
    }
    if (m.contains("machines")) {
      if (!m["machines"].is_array()) return fail(at + ".machines", "expected a list");
      for (std::size_t i = 0; i < m["machines"].size(); ++i) {
        const json& sm = m["machines"][i];
        std::string mat = at + ".machines[" + std::to_string(i) + "]";
        if (!keys(sm, mat, {"name", "default", "exit", "behaviours", "states", "machines"})) return false;
        AnimStateMachine asm_;
        asm_.parent = machine;
        if (!str(sm, "name", mat, asm_.name, true)) return false;
        if (asm_.name.empty()) return fail(mat + ".name", "empty");
        if (!unique(layer, asm_.name, mat)) return false;
        if (!names(sm, "behaviours", mat, asm_.behaviours)) return false;
        // Taken before the push, so it is the slot that the machine will get. An index also stays
        // right while the recursion grows the list, where a reference could dangle.
        int idx = static_cast<int>(layer.machines.size());
        layer.machines.push_back(asm_);
        // The machine is already in the list at this point, because the states and machines inside
        // it store idx as their owner and their names are compared with its name.
        if (!collect(layer, sm, idx, mat)) return false;
      }
    }
    return true;
  }

  // States and machines share one set of names per layer, because "to" and "default" look a name
  // up among both. The root is left out, so a state may have the same name as its layer.
  bool unique(const AnimLayer& layer, const std::string& n, const std::string& at) {
    for (const AnimState& s : layer.states)
      if (s.name == n) return fail(at + ".name", "duplicate name \"" + n + "\"");
    for (std::size_t i = 1; i < layer.machines.size(); ++i)
      if (layer.machines[i].name == n) return fail(at + ".name", "duplicate name \"" + n + "\"");
    return true;
  }

  bool motions(const json& s, const std::string& at, std::vector<ProceduralMotion>& out) {
    if (!s.contains("motions")) return true;
    if (!s["motions"].is_array()) return fail(at + ".motions", "expected a list");
    for (std::size_t i = 0; i < s["motions"].size(); ++i) {
      const json& m = s["motions"][i];
      std::string mat = at + ".motions[" + std::to_string(i) + "]";
      if (!keys(m, mat, {"type", "target", "axis", "amplitude", "cycles", "phase", "keys", "move"})) return false;
      ProceduralMotion pm;
      std::string type;
      if (!str(m, "type", mat, type, true) || !str(m, "target", mat, pm.target, false)) return false;
      if (type == "bob") pm.kind = MotionKind::Bob;
      else if (type == "swing") pm.kind = MotionKind::Swing;
      else if (type == "spin") pm.kind = MotionKind::Spin;
      else if (type == "pulse") pm.kind = MotionKind::Pulse;
      else if (type == "keys") pm.kind = MotionKind::Keys;
      else return fail(mat + ".type", "expected \"bob\", \"swing\", \"spin\", \"pulse\" or \"keys\"");
      // motionKeys() depends on pm.kind, so the type has to be decided before this call.
      if (!flag(m, "move", mat, pm.move) || !motionKeys(m, mat, pm)) return false;
      // Defaults that depend on the kind go in before the file's own values are read, so those
      // values win. A swing with neither field gets the axis (0, 0, 1) and the amplitude 15; a
      // spin gets only the axis.
      if (pm.kind == MotionKind::Swing || pm.kind == MotionKind::Spin) pm.axis = {0, 0, 1};
      if (pm.kind == MotionKind::Swing) pm.amplitude = 15;
      if (m.contains("axis")) {
        const json& a = m["axis"];
        if (!a.is_array() || a.size() != 3 || !a[0].is_number() || !a[1].is_number() || !a[2].is_number())
          return fail(mat + ".axis", "expected [x, y, z]");
        pm.axis = {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()};
      }
      if (!num(m, "amplitude", mat, pm.amplitude) || !num(m, "cycles", mat, pm.cycles) || !num(m, "phase", mat, pm.phase))
        return false;
      out.push_back(pm);
    }
    return true;
  }

  // Keys as [time, x, y, z] in rising time order within 0..1; a keys motion needs at least one.
  bool motionKeys(const json& m, const std::string& at, ProceduralMotion& pm) {
    if (!m.contains("keys")) return pm.kind == MotionKind::Keys ? fail(at + ".keys", "missing") : true;
    // Keys on another kind of motion are refused rather than ignored.
    if (pm.kind != MotionKind::Keys) return fail(at + ".keys", "only a \"keys\" motion has keys");
    const json& ks = m["keys"];
    if (!ks.is_array() || ks.empty()) return fail(at + ".keys", "expected a list of [time, x, y, z]");
    for (std::size_t k = 0; k < ks.size(); ++k) {
      const json& e = ks[k];
      std::string kat = at + ".keys[" + std::to_string(k) + "]";
      if (!e.is_array() || e.size() != 4) return fail(kat, "expected [time, x, y, z]");
      for (const json& v : e)
        if (!v.is_number()) return fail(kat, "expected [time, x, y, z]");
      MotionKey key{e[0].get<float>(), {e[1].get<float>(), e[2].get<float>(), e[3].get<float>()}};
      if (!(key.time >= 0 && key.time <= 1)) return fail(kat, "time must be within 0..1");
      // Equal times are allowed: 0, 0.5, 0.5, 1 passes, while 0, 0.5, 0.4 fails at the third key.
      if (!pm.keys.empty() && key.time < pm.keys.back().time) return fail(kat, "times must not go down");
      pm.keys.push_back(key);
    }
    return true;
  }

  // Second pass: defaults and transitions.
  bool resolve(int li, AnimLayer& layer, const json& m, int machine, const std::string& at) {
    // This reference, and st further down, stay valid because the second pass adds no states or
    // machines.
    AnimStateMachine& sm = layer.machines[static_cast<std::size_t>(machine)];
    std::string def;
    if (!str(m, "default", at, def, false)) return false;
    if (!def.empty()) {
      // Names are unique in the layer, so at most one of the two lookups succeeds.
      sm.defaultState = c.stateIndex(li, def);
      sm.defaultMachine = c.machineIndex(li, def);
      if (sm.defaultState < 0 && sm.defaultMachine < 0) return fail(at + ".default", "unknown state \"" + def + "\"");
    } else {
      // The first state of the machine, else its first sub-machine.
      for (std::size_t i = 0; i < layer.states.size() && sm.defaultState < 0; ++i)
        if (layer.states[i].machine == machine) sm.defaultState = static_cast<int>(i);
      for (std::size_t i = 1; i < layer.machines.size() && sm.defaultState < 0 && sm.defaultMachine < 0; ++i)
        if (layer.machines[i].parent == machine) sm.defaultMachine = static_cast<int>(i);
      // A machine that holds only sub-machines is accepted, as one of them becomes its default;
      // one with neither states nor machines is refused.
      if (sm.defaultState < 0 && sm.defaultMachine < 0) return fail(at, "a state machine needs at least one state");
    }
    std::string exitTo;
    // Only sub-machines have an exit target, and it must be a state: the name of a machine is
    // refused here.
    if (machine > 0 && !str(m, "exit", at, exitTo, false)) return false;
    if (!exitTo.empty()) {
      sm.exitState = c.stateIndex(li, exitTo);
      if (sm.exitState < 0) return fail(at + ".exit", "unknown state \"" + exitTo + "\"");
    }
    if (m.contains("states")) {
      for (std::size_t i = 0; i < m["states"].size(); ++i) {
        const json& s = m["states"][i];
        std::string sat = at + ".states[" + std::to_string(i) + "]";
        // Found by name because i counts within one machine and the index within the layer: if the
        // root has two states, the first state of its first sub-machine has i 0 but index 2.
        // collect() has already checked that the name is there.
        AnimState& st = layer.states[static_cast<std::size_t>(c.stateIndex(li, s["name"].get<std::string>()))];
        if (!st.speedParameter.empty()) {
          // The type matters as well as the name: an int parameter is refused as a speed
          // parameter.
          int p = c.parameterIndex(st.speedParameter);
          if (p < 0 || c.parameters[static_cast<std::size_t>(p)].type != AnimParamType::Float)
            return fail(sat + ".speedParameter", "no float parameter \"" + st.speedParameter + "\"");
        }
        if (!transitions(li, s, sat, st.transitions, false, machine)) return false;
      }
    }
    if (m.contains("machines")) {
      for (std::size_t i = 0; i < m["machines"].size(); ++i) {
        const json& sub = m["machines"][i];
        // Follows the same nesting as collect(), so the paths in error texts match between the two
        // passes.
        if (!resolve(li, layer, sub, c.machineIndex(li, sub["name"].get<std::string>()), at + ".machines[" + std::to_string(i) + "]"))
          return false;
      }
    }
    return true;
  }

  // Reads the "transitions" of a state or, with any set, the "anyState" list of a layer. machine
  // is the one that owns the state and matters only for whether "exit" is allowed. File order is
  // kept in out.
  bool transitions(int li, const json& owner, const std::string& at, std::vector<AnimTransition>& out, bool any, int machine) {
    const char* key = any ? "anyState" : "transitions";
    if (!owner.contains(key)) return true;
    if (!owner[key].is_array()) return fail(at + "." + key, "expected a list");
    for (std::size_t i = 0; i < owner[key].size(); ++i) {
      const json& t = owner[key][i];
      std::string tat = at + "." + key + "[" + std::to_string(i) + "]";
      if (!keys(t, tat, {"to", "exit", "conditions", "exitTime", "duration", "canTransitionToSelf"})) return false;
      AnimTransition tr;
      std::string to;
      if (!str(t, "to", tat, to, false) || !flag(t, "exit", tat, tr.toExit)) return false;
      // A transition has exactly one target: either "exit" is true, or "to" names a state or a
      // sub-machine. A state directly in the root has no machine to leave, and an any-state
      // transition belongs to no single state.
      if (tr.toExit) {
        if (!to.empty()) return fail(tat, "either \"to\" or \"exit\", not both");
        if (any || machine == 0) return fail(tat + ".exit", "only states inside a sub-state machine can exit");
      } else {
        if (to.empty()) return fail(tat + ".to", "missing");
        tr.to = c.stateIndex(li, to);
        tr.toMachine = c.machineIndex(li, to);
        if (tr.to < 0 && tr.toMachine < 0) return fail(tat + ".to", "unknown state \"" + to + "\"");
      }
      // The presence of the key switches the exit time on, so "exitTime": 0 is not the same as
      // leaving it out. Values above 1 are accepted.
      if (t.contains("exitTime")) {
        tr.hasExitTime = true;
        if (!num(t, "exitTime", tat, tr.exitTime)) return false;
        if (tr.exitTime < 0) return fail(tat + ".exitTime", "must not be negative");
      }
      if (!num(t, "duration", tat, tr.duration) || !flag(t, "canTransitionToSelf", tat, tr.canTransitionToSelf)) return false;
      if (tr.duration < 0) return fail(tat + ".duration", "must not be negative");
      if (t.contains("conditions")) {
        if (!t["conditions"].is_array()) return fail(tat + ".conditions", "expected a list");
        for (std::size_t k = 0; k < t["conditions"].size(); ++k) {
          const json& cj = t["conditions"][k];
          std::string cat = tat + ".conditions[" + std::to_string(k) + "]";
          if (!keys(cj, cat, {"param", "mode", "threshold"})) return false;
          std::string param, mode;
          if (!str(cj, "param", cat, param, true) || !str(cj, "mode", cat, mode, false)) return false;
          AnimCondition cond;
          // Stored as an index, which is why the parameters must be complete before any layer is
          // read.
          cond.parameter = c.parameterIndex(param);
          if (cond.parameter < 0) return fail(cat + ".param", "unknown parameter \"" + param + "\"");
          AnimParamType pt = c.parameters[static_cast<std::size_t>(cond.parameter)].type;
          bool flagType = pt == AnimParamType::Bool || pt == AnimParamType::Trigger;
          // Left out, the mode becomes "if" for a bool or trigger and "greater" for an int or
          // float.
          if (mode.empty()) mode = flagType ? "if" : "greater";
          if (mode == "if") cond.mode = AnimConditionMode::If;
          else if (mode == "ifNot") cond.mode = AnimConditionMode::IfNot;
          else if (mode == "greater") cond.mode = AnimConditionMode::Greater;
          else if (mode == "less") cond.mode = AnimConditionMode::Less;
          else if (mode == "equals") cond.mode = AnimConditionMode::Equals;
          else if (mode == "notEqual") cond.mode = AnimConditionMode::NotEqual;
          else return fail(cat + ".mode", "expected \"if\", \"ifNot\", \"greater\", \"less\", \"equals\" or \"notEqual\"");
          bool needsFlag = cond.mode == AnimConditionMode::If || cond.mode == AnimConditionMode::IfNot;
          bool intOnly = cond.mode == AnimConditionMode::Equals || cond.mode == AnimConditionMode::NotEqual;
          // "greater" on a bool fails because needsFlag is false and flagType true. "equals" on a
          // float fails because it is for ints only. "ifNot" suits a bool but fails on a trigger,
          // which takes only "if".
          if (needsFlag != flagType || (intOnly && pt != AnimParamType::Int) ||
              (pt == AnimParamType::Trigger && cond.mode != AnimConditionMode::If))
            return fail(cat + ".mode", "\"" + mode + "\" does not fit parameter \"" + param + "\"");
          if (!num(cj, "threshold", cat, cond.threshold)) return false;
          tr.conditions.push_back(cond);
        }
      }
      out.push_back(std::move(tr));
    }
    return true;
  }

  bool run(const json& j) {
    if (!keys(j, "controller", {"name", "parameters", "layers", "ikBones"})) {
      // The top level has no useful path, so this text replaces the one from keys() that starts
      // with "controller".
      if (!j.is_object()) error = "expected an object";
      return false;
    }
    if (j.contains("name") && !str(j, "name", "controller", c.name, false)) return false;
    if (!parameters(j)) return false;
    if (j.contains("ikBones")) {
      const json& b = j["ikBones"];
      if (!keys(b, "ikBones", {"leftFoot", "rightFoot", "leftHand", "rightHand"})) return false;
      // The position in this list is the index into ikBones, and Animator uses the same numbers
      // for its goals: 0 is the left foot and 3 the right hand.
      const char* goalNames[4] = {"leftFoot", "rightFoot", "leftHand", "rightHand"};
      for (int g = 0; g < 4; ++g)
        if (!str(b, goalNames[g], "ikBones", c.ikBones[g], false)) return false;
    }
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty()) return fail("layers", "expected a list of at least one layer");
    for (std::size_t li = 0; li < j["layers"].size(); ++li) {
      const json& lj = j["layers"][li];
      std::string at = "layers[" + std::to_string(li) + "]";
      if (!keys(lj, at, {"name", "weight", "ikPass", "default", "behaviours", "states", "machines", "anyState"})) return false;
      AnimLayer layer;
      if (!str(lj, "name", at, layer.name, false) || !num(lj, "weight", at, layer.weight) || !flag(lj, "ikPass", at, layer.ikPass))
        return false;
      // The layer serves as its own root machine. It has to be pushed before collect() runs, so
      // that it gets index 0, the owner given to states that stand directly in the layer.
      AnimStateMachine root;
      root.name = layer.name;
      if (!names(lj, "behaviours", at, root.behaviours)) return false;
      layer.machines.push_back(root);
      if (!collect(layer, lj, 0, at)) return false;
      // The second pass looks names up through c, so the layer must be in c.layers before
      // resolve() runs. The local layer is moved from here, and l is good only until the next
      // layer is pushed.
      c.layers.push_back(std::move(layer));
      AnimLayer& l = c.layers.back();
      if (!resolve(static_cast<int>(li), l, lj, 0, at)) return false;
      if (!transitions(static_cast<int>(li), lj, at, l.anyState, true, 0)) return false;
    }
    return true;
  }
};

}  // namespace

bool AnimatorController::fromJson(const json& j, AnimatorController& out, std::string& error) {
  // Parsing into a local leaves out untouched on failure; error is written only in that case.
  AnimatorController c;
  Parser p{c, {}};
  if (!p.run(j)) {
    error = p.error;
    return false;
  }
  out = std::move(c);
  return true;
}

}  // namespace cc
