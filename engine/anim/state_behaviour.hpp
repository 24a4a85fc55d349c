#pragma once
// Scripts attached to animation states or sub-state machines in a controller (by type name).
// Each animator makes its own instances; they are told when their state is entered, updated
// and left (a machine's behaviours hear about every state inside it) and when their machine is
// entered or left through its entry and exit.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/animator_graph.hpp"

namespace cc {

class Animator;

class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void onStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void onStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void onStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void onStateMachineEnter(Animator& /*animator*/, int /*layer*/) {}
  virtual void onStateMachineExit(Animator& /*animator*/, int /*layer*/) {}
};

// The state behaviour types a game offers, by the names controllers use.
class StateBehaviourTypes {
 public:
  using Factory = std::function<std::unique_ptr<StateBehaviour>()>;
  template <class T>
  void add(std::string name) {
    factories_[std::move(name)] = [] { return std::unique_ptr<StateBehaviour>(new T()); };
  }
  void add(std::string name, Factory f) { factories_[std::move(name)] = std::move(f); }
  // nullptr for an unknown name.
  std::unique_ptr<StateBehaviour> create(std::string_view name) const {
    auto it = factories_.find(std::string(name));
    return it == factories_.end() ? nullptr : it->second();
  }
  bool has(std::string_view name) const { return factories_.contains(std::string(name)); }

 private:
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace cc
