/*
 * Drives an AnimatorGraph and turns its states into callbacks and movement of child objects.
 * awake() loads the named controller or binds one given in code, and bind() builds the tables that
 * the other methods index by layer, state, machine and motion, so it must run after each
 * controller change. tick() advances the graph, which reports state changes back through the
 * listener methods, then writes the blended pose and applies IK on top of it. Enabling and
 * disabling register and unregister the animator with the AnimService that calls tick().
 */
#include "engine/anim/animator.hpp"

#include <unordered_set>

#include "engine/anim/anim_service.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace cc {

// Before awake() the name is only stored, and awake() loads it.
void Animator::setControllerName(std::string name) {
  controllerName_ = std::move(name);
  if (awoken_) load();
}

// If a controller name is set as well, the name wins in awake(): load() then replaces what was
// given here.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  graph_.setController(std::move(controller));
  if (awoken_) bind();
}

bool Animator::play(std::string_view state, int layer, float normalizedTime) {
  return graph_.play(state, layer, normalizedTime);
}

void Animator::report(const std::string& m) const {
  engine().log().error("Animator on \"" + object().path() + "\": " + m, "anim");
}

void Animator::awake() {
  awoken_ = true;
  graph_.setListener(this);
  graph_.setErrorSink([this](const std::string& m) { report(m); });
  if (!controllerName_.empty()) load();
  else bind();
}

// A controller that cannot be loaded is reported and leaves the graph without one, so tick()
// returns early until another is set. Without an AnimService the graph and its bindings stay as
// they were.
void Animator::load() {
  AnimService* svc = engine().service<AnimService>();
  if (!svc) {
    report("the engine has no animation service");
    return;
  }
  if (controllerName_.empty()) {
    graph_.setController(nullptr);
  } else {
    std::string error;
    auto c = svc->controller(controllerName_, error);
    if (!c) report(error);
    graph_.setController(std::move(c));
  }
  bind();
}

void Animator::bind() {
  // Old instances may be running a callback right now: keep them until the next step.
  for (auto& layer : stateBehaviours_)
    for (auto& list : layer)
      for (auto& b : list) retired_.push_back(std::move(b));
  for (auto& layer : machineBehaviours_)
    for (auto& list : layer)
      for (auto& b : list) retired_.push_back(std::move(b));
  stateBehaviours_.clear();
  machineBehaviours_.clear();
  targets_.clear();
  motionTargets_.clear();
  ikBones_ = {};
  const AnimatorController* c = graph_.controller();
  if (!c) return;
  AnimService* svc = engine().service<AnimService>();
  // Remembers the names already reported, so a type missing from many states gives one error per
  // bind.
  std::unordered_set<std::string> unknown;
  auto make = [&](const std::vector<std::string>& names, std::vector<std::unique_ptr<StateBehaviour>>& out) {
    for (const std::string& n : names) {
      auto b = svc ? svc->behaviourTypes().create(n) : nullptr;
      if (b) out.push_back(std::move(b));
      else if (unknown.insert(n).second) report("unknown state behaviour \"" + n + "\"");
    }
  };
  // Returns the index of the target for a path and adds it on first use, so motions from several
  // states and layers that move the same child add up in one offset. An empty path means the
  // animator's own object. A missing child gives -1, which applyPose() skips.
  auto targetFor = [&](const std::string& path) {
    for (std::size_t i = 0; i < targets_.size(); ++i)
      if (targets_[i].path == path) return static_cast<int>(i);
    Object* o = path.empty() ? &object() : object().findChild(path);
    if (!o) {
      report("no child \"" + path + "\" to animate");
      return -1;
    }
    Transform& t = o->transform();
    // The transform as it stands now becomes the rest pose that offsets are applied to.
    targets_.push_back({path, o, t.localPosition(), t.localRotation(), t.localScale(), {}});
    return static_cast<int>(targets_.size()) - 1;
  };
  // Layers, states and machines get an entry even when they have no behaviours or motions, so the
  // controller's indexes fit these tables directly.
  for (const AnimLayer& layer : c->layers) {
    auto& sb = stateBehaviours_.emplace_back(layer.states.size());
    auto& mb = machineBehaviours_.emplace_back(layer.machines.size());
    auto& mt = motionTargets_.emplace_back(layer.states.size());
    for (std::size_t s = 0; s < layer.states.size(); ++s) {
      make(layer.states[s].behaviours, sb[s]);
      for (const ProceduralMotion& m : layer.states[s].motions) mt[s].push_back(targetFor(m.target));
    }
    for (std::size_t m = 0; m < layer.machines.size(); ++m) make(layer.machines[m].behaviours, mb[m]);
  }
  for (int g = 0; g < 4; ++g) {
    if (c->ikBones[g].empty()) continue;
    if (Object* bone = object().findChild(c->ikBones[g])) ikBones_[static_cast<std::size_t>(g)] = bone;
    else report("no IK bone \"" + c->ikBones[g] + "\"");
  }
}

void Animator::onEnable() {
  if (auto* svc = engine().service<AnimService>()) svc->add(*this);
}

void Animator::onDisable() {
  if (auto* svc = engine().service<AnimService>()) svc->remove(*this);
  // Runs after the removal from the service, with the listener still set.
  graph_.stop();  // enabled again, it starts over from the default states
}

void Animator::onDestroy() {
  // Does nothing if onDisable() has already removed it.
  if (auto* svc = engine().service<AnimService>()) svc->remove(*this);
  graph_.setListener(nullptr);
}

void Animator::tick(float dt) {
  // No callback of this step has started yet, so the behaviours that bind() replaced can be freed.
  retired_.clear();
  if (!graph_.controller()) return;
  graph_.update(dt * speed);
  applyPose();
  ikPass();
}

void Animator::applyPose() {
  if (targets_.empty()) return;
  const AnimatorController* c = graph_.controller();
  for (Target& t : targets_) t.offset = {};
  for (int l = 0; l < graph_.layerCount(); ++l) {
    const AnimLayer& layer = c->layers[static_cast<std::size_t>(l)];
    // The base layer counts fully, whatever weight it has in the controller.
    float w = l == 0 ? 1.0f : layer.weight;
    AnimatorStateInfo cur = graph_.currentState(l), nxt = graph_.nextState(l);
    float p = graph_.transitionProgress(l);
    auto add = [&](const AnimatorStateInfo& info, float weight) {
      if (!info.valid() || weight <= 0) return;
      const auto& motions = info.state->motions;
      const auto& map = motionTargets_[static_cast<std::size_t>(l)][static_cast<std::size_t>(info.index)];
      for (std::size_t i = 0; i < motions.size(); ++i) {
        if (map[i] < 0) continue;
        targets_[static_cast<std::size_t>(map[i])].offset.add(evaluateMotion(motions[i], info.normalizedTime, info.loop()), weight);
      }
    };
    // With w 0.5 and a transition at 0.25, the current state weighs 0.5 * 0.75 = 0.375 and the
    // next one 0.5 * 0.25 = 0.125. Without a next state the current one gets all of w.
    add(cur, w * (nxt.valid() ? 1 - p : 1));
    add(nxt, w * p);
  }
  for (Target& t : targets_) {
    Object* o = t.object.get();
    if (!o) continue;
    Transform& tr = o->transform();
    // Offsets start from the rest pose, not from the current one, so they do not pile up over
    // frames; other changes to these local transforms are overwritten. A scale offset of 0.2 gives
    // 1.2 times the rest scale.
    tr.setLocalPosition(t.restPosition + t.offset.position);
    tr.setLocalRotation(t.restRotation * Quat::euler(t.offset.euler));
    tr.setLocalScale(t.restScale * (1 + t.offset.scale));
  }
}

void Animator::ikPass() {
  const AnimatorController* c = graph_.controller();
  // A callback can destroy or disable this animator, so self is checked after each layer's
  // callbacks, before any member is used again.
  Ref<Animator> self(this);
  for (int l = 0; l < graph_.layerCount(); ++l) {
    if (!c->layers[static_cast<std::size_t>(l)].ikPass) continue;
    // Collected first and held as Refs, because a callback may change the object's components or
    // destroy a behaviour further down the list.
    std::vector<Ref<Behaviour>> list;
    for (const auto& comp : object().components())
      if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->destroyed()) list.emplace_back(b);
    for (auto& r : list)
      if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) b->onAnimatorIK(l);
    if (!self.get() || !isActiveAndEnabled()) return;
  }
  for (std::size_t g = 0; g < 4; ++g) {
    Object* bone = ikBones_[g].get();
    if (!bone) continue;
    const IkGoal& goal = goals_[g];
    Transform& t = bone->transform();
    // Weight 1 puts the bone on the goal, 0.5 halfway there, and 0 leaves the animated pose. Goals
    // and weights are not reset between steps.
    if (goal.positionWeight > 0) t.setPosition(lerp(t.position(), goal.position, goal.positionWeight));
    if (goal.rotationWeight > 0) t.setRotation(slerp(t.rotation(), goal.rotation, goal.rotationWeight));
  }
}

AnimatorStateInfo Animator::infoFor(int layer, int state) const {
  AnimatorStateInfo cur = graph_.currentState(layer);
  if (cur.index == state) return cur;
  AnimatorStateInfo nxt = graph_.nextState(layer);
  if (nxt.index == state) return nxt;
  const AnimLayer& l = graph_.controller()->layers[static_cast<std::size_t>(layer)];
  // A state that is neither current nor next has no running time to report, so it gets time 0.
  return {&l.states[static_cast<std::size_t>(state)], state, 0};
}

// Calls f on the state's own behaviours first, then on those of its machine and of each enclosing
// machine outwards. The pointers are gathered before the first call because a callback may set
// another controller: bind() then clears the tables, while retired_ keeps the instances alive.
template <class F>
void Animator::forStateBehaviours(int layer, int state, F&& f) {
  if (layer >= static_cast<int>(stateBehaviours_.size())) return;
  std::vector<StateBehaviour*> list;
  for (auto& b : stateBehaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)]) list.push_back(b.get());
  const AnimLayer& l = graph_.controller()->layers[static_cast<std::size_t>(layer)];
  for (int m = l.states[static_cast<std::size_t>(state)].machine; m >= 0; m = l.machines[static_cast<std::size_t>(m)].parent)
    for (auto& b : machineBehaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(m)]) list.push_back(b.get());
  for (StateBehaviour* b : list) f(*b);
}

void Animator::stateEnter(int layer, int state) {
  AnimatorStateInfo info = infoFor(layer, state);
  forStateBehaviours(layer, state, [&](StateBehaviour& b) { b.onStateEnter(*this, info, layer); });
}

void Animator::stateUpdate(int layer, int state) {
  AnimatorStateInfo info = infoFor(layer, state);
  forStateBehaviours(layer, state, [&](StateBehaviour& b) { b.onStateUpdate(*this, info, layer); });
}

void Animator::stateExit(int layer, int state) {
  AnimatorStateInfo info = infoFor(layer, state);
  forStateBehaviours(layer, state, [&](StateBehaviour& b) { b.onStateExit(*this, info, layer); });
}

// Unlike the state events, this calls only the machine's own behaviours, not those of enclosing
// machines. The list is copied first for the same reason as in forStateBehaviours().
void Animator::machineEnter(int layer, int machine) {
  if (layer >= static_cast<int>(machineBehaviours_.size())) return;
  std::vector<StateBehaviour*> list;
  for (auto& b : machineBehaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(machine)]) list.push_back(b.get());
  for (StateBehaviour* b : list) b->onStateMachineEnter(*this, layer);
}

void Animator::machineExit(int layer, int machine) {
  if (layer >= static_cast<int>(machineBehaviours_.size())) return;
  std::vector<StateBehaviour*> list;
  for (auto& b : machineBehaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(machine)]) list.push_back(b.get());
  for (StateBehaviour* b : list) b->onStateMachineExit(*this, layer);
}

}  // namespace cc
