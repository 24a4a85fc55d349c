#pragma once
// The engine's animation: loads controllers (assets/animators/<name>.json, or given in code),
// knows the state behaviour types, and steps every live animator in the frame's animation phase.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/state_behaviour.hpp"
#include "engine/core/service.hpp"

namespace cc {

class Engine;
class Animator;

class AnimService : public Service {
 public:
  explicit AnimService(Engine& engine) : engine_(engine) {}

  StateBehaviourTypes& behaviourTypes() { return types_; }
  const StateBehaviourTypes& behaviourTypes() const { return types_; }

  // A controller by name: one given in code, else the asset file (read once). nullptr with the
  // reason for a missing or bad file.
  std::shared_ptr<const AnimatorController> controller(const std::string& name, std::string& error);
  void addController(const std::string& name, std::shared_ptr<const AnimatorController> controller);

  void animate(float dt) override;

  void add(Animator& a);
  void remove(Animator& a);
  std::size_t animatorCount() const { return animators_.size(); }

 private:
  Engine& engine_;
  StateBehaviourTypes types_;
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
  std::unordered_map<std::string, std::string> failures_;
  std::vector<Animator*> animators_;
};

}  // namespace cc
