/*
 * Runs the state machines of an AnimatorController: for each layer it tracks a current state, an
 * optional next state being blended in, and their normalized times. update() advances those times,
 * finishes blends and looks for a transition to take; play() and crossFade() bypass transitions
 * and go through switchTo(). Parameter values live in values_, indexed like the controller's
 * parameters and shared by the layers, and the setters feed the conditions that update() tests.
 * State and machine changes are reported to an optional listener, which may call back into the
 * graph, so layer data is fetched again after callbacks.
 */
#include "engine/anim/animator_graph.hpp"

#include <algorithm>
#include <cmath>

namespace cc {

// Replaces the controller and drops run state without sending exit callbacks. Pushing the defaults
// in parameter order is what lets one index address both parameters and values_. Nothing is
// entered until start(), which update() or switchTo() calls on demand.
void AnimatorGraph::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  layers_.clear();
  started_ = false;
  if (!controller_) return;
  for (const AnimParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  layers_.resize(controller_->layers.size());
}

// Enters each layer's default state, found from root machine 0. A second call does nothing until
// stop() or setController() clears started_. The root machine itself gets no machineEnter, since
// followDefaults() lists just the sub-machines it passes through.
void AnimatorGraph::start() {
  if (started_ || !controller_) return;
  started_ = true;
  for (int l = 0; l < layerCount(); ++l) {
    Destination d;
    followDefaults(l, 0, d);
    layers_[static_cast<std::size_t>(l)] = {};
    for (int m : d.entered)
      if (listener_) listener_->machineEnter(l, m);
    layers_[static_cast<std::size_t>(l)].current = d.state;
    if (listener_ && d.state >= 0) listener_->stateEnter(l, d.state);
  }
}

// Clears the layers without exit callbacks and keeps the parameter values, so a later update()
// starts again from the default states with the values last set.
void AnimatorGraph::stop() {
  started_ = false;
  for (LayerRun& r : layers_) r = {};
}

// The parameter scales the state's own speed: speed 2 with a parameter value of 0.5 gives 1. A
// name the controller doesn't know is ignored.
float AnimatorGraph::speedOf(const AnimState& s) const {
  float k = s.speed;
  if (!s.speedParameter.empty()) {
    int p = controller_->parameterIndex(s.speedParameter);
    if (p >= 0) k *= values_[static_cast<std::size_t>(p)];
  }
  return k;
}

void AnimatorGraph::update(float dt) {
  if (!controller_) return;
  bool fresh = !started_;
  if (fresh) start();
  for (int l = 0; l < layerCount(); ++l) {
    LayerRun& run = layers_[static_cast<std::size_t>(l)];
    if (run.current < 0) continue;
    int startCurrent = run.current, startNext = run.next;
    run.entered = fresh ? run.current : -1;  // entered by this very update: no update callback yet

    // While a blend runs, no transitions are tested; the layer can leave it early just through
    // play() or crossFade().
    if (run.next >= 0) {
      const AnimState& a = stateData(l, run.current);
      const AnimState& b = stateData(l, run.next);
      // Dividing by length turns seconds into normalized time, so length must not be zero: dt 0.5
      // at speed 2 in a state of length 4 adds 0.25. The result isn't wrapped at 1, because
      // exitTimeReached() needs the running loop count.
      run.time += dt * speedOf(a) / a.length;
      run.nextTime += dt * speedOf(b) / b.length;
      run.elapsed += dt;
      if (run.elapsed >= run.duration) {
        int from = run.current;
        run.current = run.next;
        // The destination keeps the time it gathered during the blend, so its motion doesn't jump
        // when it becomes current.
        run.time = run.nextTime;
        run.next = -1;
        if (listener_) listener_->stateExit(l, from);
      }
    } else {
      const AnimState& s = stateData(l, run.current);
      float prev = run.time;
      run.time += dt * speedOf(s) / s.length;
      const AnimLayer& layer = layerData(l);
      auto tryTake = [&](const AnimTransition& t, bool any) {
        // The tests come before take(), so a transition that is refused here leaves its triggers
        // set for a later update.
        if (t.hasExitTime && !exitTimeReached(t, prev, run.time)) return false;
        if (!conditionsHold(t)) return false;
        Destination d;
        if (!destination(l, t, run.current, d)) return false;
        // Without this, an any-state transition whose condition stays true would restart its own
        // destination again and again.
        if (any && !t.canTransitionToSelf && d.state == run.current) return false;
        take(l, t, d);
        return true;
      };
      bool taken = false;
      // Any-state transitions have priority over the state's own, and list order decides within
      // each group. The first one taken ends the search, so a layer takes at most one transition
      // per update.
      for (const AnimTransition& t : layer.anyState)
        if ((taken = tryTake(t, true))) break;
      if (!taken) {
        // Copy: a callback may switch states under us.
        std::vector<AnimTransition> own = s.transitions;
        for (const AnimTransition& t : own)
          if (tryTake(t, false)) break;
      }
    }

    // Update callbacks for states that were already running before this frame's changes.
    if (listener_) {
      LayerRun& now = layers_[static_cast<std::size_t>(l)];
      // When a blend from A to B starts, A still gets its update and B, just entered, doesn't.
      // When it ends, B was startNext and gets one, while A has had its stateExit.
      auto ran = [&](int s) { return s >= 0 && s != now.entered && (s == startCurrent || s == startNext); };
      int cur = now.current, nxt = now.next;
      if (ran(cur)) listener_->stateUpdate(l, cur);
      if (nxt != cur && ran(nxt)) listener_->stateUpdate(l, nxt);
    }
  }
}

bool AnimatorGraph::exitTimeReached(const AnimTransition& t, float prev, float now) const {
  float e = t.exitTime;
  // From 1 upwards the exit point is passed once, not per loop: with 1, moving from 0.9 to 1.1
  // fires, moving from 1.9 to 2.1 doesn't.
  if (e >= 1) return prev < e && e <= now;
  // Below 1 the exit point comes round once per loop.
  float k = std::max(0.0f, std::floor(prev - e) + 1);
  // k + e is the first exit point after prev. With e = 0.75 and prev = 1.7, k is 1 and the point
  // is 1.75, reached if now is 1.8; from prev = 1.8, k is 2 and the next point is 2.75.
  return k + e <= now;
}

// Conditions are joined by "and", and an empty list holds, so a transition with neither conditions
// nor exit time fires at the first test.
bool AnimatorGraph::conditionsHold(const AnimTransition& t) const {
  for (const AnimCondition& c : t.conditions) {
    float v = values_[static_cast<std::size_t>(c.parameter)];
    bool ok = false;
    switch (c.mode) {
      case AnimConditionMode::If: ok = v != 0; break;
      case AnimConditionMode::IfNot: ok = v == 0; break;
      case AnimConditionMode::Greater: ok = v > c.threshold; break;
      case AnimConditionMode::Less: ok = v < c.threshold; break;
      // Both sides are truncated toward zero, so a float value of 2.7 equals a threshold of 2.
      case AnimConditionMode::Equals: ok = static_cast<int>(v) == static_cast<int>(c.threshold); break;
      case AnimConditionMode::NotEqual: ok = static_cast<int>(v) != static_cast<int>(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

// Clears triggers but leaves bools as they are. As values_ is shared and layers update in order, a
// trigger used by layer 0 is already off when layer 1 tests it.
void AnimatorGraph::consumeTriggers(const AnimTransition& t) {
  for (const AnimCondition& c : t.conditions)
    if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimParamType::Trigger)
      values_[static_cast<std::size_t>(c.parameter)] = 0;
}

void AnimatorGraph::followDefaults(int layer, int machine, Destination& out) const {
  const AnimLayer& l = layerData(layer);
  int m = machine;
  // The step limit ends the walk if default machines point at each other in a circle.
  for (int guard = 0; guard < 64; ++guard) {
    const AnimStateMachine& sm = l.machines[static_cast<std::size_t>(m)];
    if (sm.defaultState >= 0) {
      out.state = sm.defaultState;
      return;
    }
    m = sm.defaultMachine;
    // With no default to follow, out.state is left untouched, and callers treat a negative state
    // as no destination.
    if (m < 0) return;
    out.entered.push_back(m);
  }
}

// Resolves a transition without changing the run: a state index wins over a sub-machine, which
// wins over exit. Entered machines are listed from outer to inner. A direct state target lists no
// machines, even if it lies in another one.
bool AnimatorGraph::destination(int layer, const AnimTransition& t, int source, Destination& out) const {
  const AnimLayer& l = layerData(layer);
  if (t.to >= 0) {
    out.state = t.to;
  } else if (t.toMachine >= 0) {
    out.entered.push_back(t.toMachine);
    followDefaults(layer, t.toMachine, out);
  } else if (t.toExit) {
    int m = stateData(layer, source).machine;
    // The root machine can't be left, so an exit transition from one of its states is refused.
    if (m <= 0) return false;
    out.exited.push_back(m);
    const AnimStateMachine& sm = l.machines[static_cast<std::size_t>(m)];
    if (sm.exitState >= 0) out.state = sm.exitState;
    else followDefaults(layer, sm.parent, out);
  }
  return out.state >= 0;
}

void AnimatorGraph::take(int layer, const AnimTransition& t, const Destination& d) {
  consumeTriggers(t);
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  int from = run.current;
  // An instant change exits the source here. With a duration the source stays current, and
  // update() sends its stateExit when the blend ends.
  if (t.duration <= 0 && listener_) listener_->stateExit(layer, from);
  for (int m : d.exited)
    if (listener_) listener_->machineExit(layer, m);
  for (int m : d.entered)
    if (listener_) listener_->machineEnter(layer, m);
  LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  if (t.duration <= 0) {
    r.current = d.state;
    r.time = 0;
    r.next = -1;
  } else {
    r.current = from;
    r.next = d.state;
    r.nextTime = 0;
    r.elapsed = 0;
    r.duration = t.duration;
  }
  // Marks the state so that update() sends it no stateUpdate in the frame it was entered.
  r.entered = d.state;
  if (listener_) listener_->stateEnter(layer, d.state);
}

// Forces a state without testing conditions, using up triggers or sending machine callbacks. If
// the graph hasn't started, the default states are entered first and then left like others. A
// duration of zero or less, or a layer with no current state, means a hard cut.
void AnimatorGraph::switchTo(int layer, int state, float normalizedTime, float duration) {
  if (!started_) start();
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  if (duration > 0 && run.current >= 0) {
    if (run.next >= 0) {  // drop the blend in progress: its destination takes over at once
      int from = run.current;
      run.current = run.next;
      run.time = run.nextTime;
      run.next = -1;
      if (listener_) listener_->stateExit(layer, from);
    }
    LayerRun& r = layers_[static_cast<std::size_t>(layer)];
    r.next = state;
    r.nextTime = normalizedTime;
    r.elapsed = 0;
    r.duration = duration;
    r.entered = state;
    if (listener_) listener_->stateEnter(layer, state);
    return;
  }
  int from = run.current, pending = run.next;
  run = {};
  if (listener_) {
    // A hard cut during a blend leaves two states that were both entered, so both get a stateExit,
    // the incoming one first.
    if (pending >= 0) listener_->stateExit(layer, pending);
    if (from >= 0) listener_->stateExit(layer, from);
  }
  LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  r.current = state;
  r.time = normalizedTime;
  r.entered = state;
  if (listener_) listener_->stateEnter(layer, state);
}

bool AnimatorGraph::play(std::string_view state, int layer, float normalizedTime) {
  if (!controller_) {
    report("Animator has no controller: cannot play \"" + std::string(state) + "\"");
    return false;
  }
  // A negative layer searches them in order and the first match wins. Otherwise the range holds
  // one layer, or none if the index is too high, which ends in the report below.
  for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? layerCount() : std::min(layer + 1, layerCount())); ++l) {
    int s = controller_->stateIndex(l, state);
    if (s >= 0) {
      switchTo(l, s, std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f, 0);
      return true;
    }
  }
  report("Animator has no state \"" + std::string(state) + "\"");
  return false;
}

bool AnimatorGraph::crossFade(std::string_view state, float duration, int layer) {
  // play() is called here for its missing-controller report and false result.
  if (!controller_) return play(state, layer);
  for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? layerCount() : std::min(layer + 1, layerCount())); ++l) {
    int s = controller_->stateIndex(l, state);
    if (s >= 0) {
      switchTo(l, s, 0, std::isfinite(duration) ? duration : 0.0f);
      return true;
    }
  }
  report("Animator has no state \"" + std::string(state) + "\"");
  return false;
}

// During a blend this is still the source state; the destination shows up in nextState() until the
// blend ends.
AnimatorStateInfo AnimatorGraph::currentState(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  if (r.current < 0) return {};
  return {&stateData(layer, r.current), r.current, r.time};
}

AnimatorStateInfo AnimatorGraph::nextState(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  if (r.next < 0) return {};
  return {&stateData(layer, r.next), r.next, r.nextTime};
}

bool AnimatorGraph::inTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

float AnimatorGraph::transitionProgress(int layer) const {
  if (!inTransition(layer)) return 0;
  const LayerRun& r = layers_[static_cast<std::size_t>(layer)];
  return r.duration > 0 ? clamp01(r.elapsed / r.duration) : 1.0f;
}

// ---- parameters ---------------------------------------------------------------------------

int AnimatorGraph::param(std::string_view name, bool flagType, bool intType, const char* what) const {
  if (!controller_) {
    report("Animator has no controller: parameter \"" + std::string(name) + "\" does not exist");
    return -1;
  }
  int i = controller_->parameterIndex(name);
  if (i < 0) {
    report("Animator parameter \"" + std::string(name) + "\" does not exist");
    return -1;
  }
  AnimParamType t = controller_->parameters[static_cast<std::size_t>(i)].type;
  bool ok = flagType ? (t == AnimParamType::Bool || t == AnimParamType::Trigger)
                     : (intType ? t == AnimParamType::Int : t == AnimParamType::Float);
  if (!ok) {
    report("Animator parameter \"" + std::string(name) + "\" is not " + what);
    return -1;
  }
  return i;
}

void AnimatorGraph::setFloat(std::string_view name, float v) {
  // Non-finite input is stored as 0, since a NaN used as a speed parameter would spread into the
  // state's time for good.
  if (int i = param(name, false, false, "a float"); i >= 0) values_[static_cast<std::size_t>(i)] = std::isfinite(v) ? v : 0.0f;
}
void AnimatorGraph::setInteger(std::string_view name, int v) {
  // Values are kept as floats, so integers are exact up to 16777216 either way; 16777217 would
  // read back as 16777216.
  if (int i = param(name, false, true, "an int"); i >= 0) values_[static_cast<std::size_t>(i)] = static_cast<float>(v);
}
void AnimatorGraph::setBool(std::string_view name, bool v) {
  if (int i = param(name, true, false, "a bool"); i >= 0) values_[static_cast<std::size_t>(i)] = v ? 1.0f : 0.0f;
}
void AnimatorGraph::setTrigger(std::string_view name) {
  if (int i = param(name, true, false, "a trigger"); i >= 0) values_[static_cast<std::size_t>(i)] = 1;
}
void AnimatorGraph::resetTrigger(std::string_view name) {
  if (int i = param(name, true, false, "a trigger"); i >= 0) values_[static_cast<std::size_t>(i)] = 0;
}
float AnimatorGraph::getFloat(std::string_view name) const {
  int i = param(name, false, false, "a float");
  return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}
int AnimatorGraph::getInteger(std::string_view name) const {
  int i = param(name, false, true, "an int");
  return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}
bool AnimatorGraph::getBool(std::string_view name) const {
  int i = param(name, true, false, "a bool");
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}
bool AnimatorGraph::hasParameter(std::string_view name) const {
  return controller_ && controller_->parameterIndex(name) >= 0;
}

}  // namespace cc
