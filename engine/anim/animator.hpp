#pragma once
// Runs an animation controller on an object: parameters, states and transitions, state
// behaviours, procedural poses on child transforms, and the IK pass (behaviours on the object get
// onAnimatorIK for each layer with IK on; goals on mapped bones are then applied by weight).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_graph.hpp"
#include "engine/anim/procedural_motion.hpp"
#include "engine/anim/state_behaviour.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace cc {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

struct IkGoal {
  Vec3 position;
  Quat rotation;
  float positionWeight = 0;
  float rotationWeight = 0;
};

class Animator : public Component, private AnimatorGraph::Listener {
 public:
  float speed = 1;

  // The controller by asset name (assets/animators/<name>.json); a change reloads it.
  const std::string& controllerName() const { return controllerName_; }
  void setControllerName(std::string name);
  // A controller made in code.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return graph_.controller(); }

  void setFloat(std::string_view name, float v) { graph_.setFloat(name, v); }
  void setInteger(std::string_view name, int v) { graph_.setInteger(name, v); }
  void setBool(std::string_view name, bool v) { graph_.setBool(name, v); }
  void setTrigger(std::string_view name) { graph_.setTrigger(name); }
  void resetTrigger(std::string_view name) { graph_.resetTrigger(name); }
  float getFloat(std::string_view name) const { return graph_.getFloat(name); }
  int getInteger(std::string_view name) const { return graph_.getInteger(name); }
  bool getBool(std::string_view name) const { return graph_.getBool(name); }

  bool play(std::string_view state, int layer = -1, float normalizedTime = 0);
  bool crossFade(std::string_view state, float duration, int layer = -1) { return graph_.crossFade(state, duration, layer); }
  AnimatorStateInfo currentState(int layer = 0) const { return graph_.currentState(layer); }
  AnimatorStateInfo nextState(int layer = 0) const { return graph_.nextState(layer); }
  bool inTransition(int layer = 0) const { return graph_.inTransition(layer); }
  std::string currentStateName(int layer = 0) const { return graph_.currentStateName(layer); }
  const AnimatorGraph& graph() const { return graph_; }

  // IK goals, meant to be set from onAnimatorIK.
  void setIKPosition(AvatarIKGoal g, Vec3 p) { goal(g).position = p; }
  void setIKRotation(AvatarIKGoal g, Quat q) { goal(g).rotation = q; }
  void setIKPositionWeight(AvatarIKGoal g, float w) { goal(g).positionWeight = clamp01(w); }
  void setIKRotationWeight(AvatarIKGoal g, float w) { goal(g).rotationWeight = clamp01(w); }
  const IkGoal& ikGoal(AvatarIKGoal g) const { return goals_[static_cast<std::size_t>(g)]; }

  // For the registry (methods by name take one std::string).
  bool playByName(std::string state) { return play(state); }
  void setTriggerByName(std::string name) { setTrigger(name); }
  void resetTriggerByName(std::string name) { resetTrigger(name); }

  // One animation step (the anim service calls it between updates and late updates).
  void tick(float dt);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  struct Target {
    std::string path;
    Ref<Object> object;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
    MotionOffset offset;
  };
  IkGoal& goal(AvatarIKGoal g) { return goals_[static_cast<std::size_t>(g)]; }
  void load();
  void bind();
  void applyPose();
  void ikPass();
  void report(const std::string& m) const;
  AnimatorStateInfo infoFor(int layer, int state) const;
  template <class F>
  void forStateBehaviours(int layer, int state, F&& f);

  void stateEnter(int layer, int state) override;
  void stateUpdate(int layer, int state) override;
  void stateExit(int layer, int state) override;
  void machineEnter(int layer, int machine) override;
  void machineExit(int layer, int machine) override;

  std::string controllerName_;
  AnimatorGraph graph_;
  bool awoken_ = false;
  // [layer][state] and [layer][machine]
  std::vector<std::vector<std::vector<std::unique_ptr<StateBehaviour>>>> stateBehaviours_, machineBehaviours_;
  std::vector<Target> targets_;
  std::vector<std::vector<std::vector<int>>> motionTargets_;  // [layer][state][motion] -> target
  std::array<IkGoal, 4> goals_{};
  std::array<Ref<Object>, 4> ikBones_{};
  std::vector<std::unique_ptr<StateBehaviour>> retired_;
};

}  // namespace cc
