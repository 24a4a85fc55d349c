#pragma once
// The running state machines of one animated object: parameter values, the current state of
// each layer with its normalized time, transitions with blending, and the callbacks of state
// and sub-state-machine behaviours (through a listener). Triggers stay set until a transition
// that tests them is taken.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"

namespace cc {

struct AnimatorStateInfo {
  const AnimState* state = nullptr;
  int index = -1;
  float normalizedTime = 0;
  bool valid() const { return state != nullptr; }
  bool isName(std::string_view n) const { return state && state->name == n; }
  std::string_view name() const { return state ? std::string_view(state->name) : std::string_view(); }
  float length() const { return state ? state->length : 0; }
  bool loop() const { return state && state->loop; }
};

class AnimatorGraph {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void stateEnter(int /*layer*/, int /*state*/) {}
    virtual void stateUpdate(int /*layer*/, int /*state*/) {}
    virtual void stateExit(int /*layer*/, int /*state*/) {}
    virtual void machineEnter(int /*layer*/, int /*machine*/) {}
    virtual void machineExit(int /*layer*/, int /*machine*/) {}
  };

  // Resets parameters to their defaults; states are entered by start().
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  void setListener(Listener* listener) { listener_ = listener; }
  void setErrorSink(std::function<void(const std::string&)> sink) { errorSink_ = std::move(sink); }

  // Enters every layer's default state (no-op when already started).
  void start();
  bool started() const { return started_; }
  // Leaves the states without exit callbacks; the next start() begins afresh.
  void stop();
  // Advances normalized time by dt and takes at most one transition per layer.
  void update(float dt);

  // Parameters. An unknown name or a parameter of another type is reported and ignored.
  void setFloat(std::string_view name, float v);
  void setInteger(std::string_view name, int v);
  void setBool(std::string_view name, bool v);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  float getFloat(std::string_view name) const;
  int getInteger(std::string_view name) const;
  bool getBool(std::string_view name) const;
  bool hasParameter(std::string_view name) const;
  float parameterValue(int index) const { return values_[static_cast<std::size_t>(index)]; }

  // Switches at once to a state (callbacks run). Layer -1 looks in every layer. False and
  // reported when no such state exists.
  bool play(std::string_view state, int layer = -1, float normalizedTime = 0);
  // Blends to a state over `duration` seconds.
  bool crossFade(std::string_view state, float duration, int layer = -1);

  int layerCount() const { return static_cast<int>(layers_.size()); }
  AnimatorStateInfo currentState(int layer) const;
  AnimatorStateInfo nextState(int layer) const;
  bool inTransition(int layer) const;
  // Weight of the destination in the running transition (0..1).
  float transitionProgress(int layer) const;
  std::string currentStateName(int layer = 0) const { return std::string(currentState(layer).name()); }

 private:
  struct LayerRun {
    int current = -1;
    float time = 0;
    int next = -1;
    float nextTime = 0;
    float elapsed = 0, duration = 0;
    int entered = -1;  // state entered during the current update (no update callback for it yet)
  };
  struct Destination {
    int state = -1;
    std::vector<int> exited, entered;
  };

  int param(std::string_view name, bool flagType, bool intType, const char* what) const;
  bool conditionsHold(const AnimTransition& t) const;
  void consumeTriggers(const AnimTransition& t);
  bool exitTimeReached(const AnimTransition& t, float prev, float now) const;
  bool destination(int layer, const AnimTransition& t, int source, Destination& out) const;
  void followDefaults(int layer, int machine, Destination& out) const;
  void take(int layer, const AnimTransition& t, const Destination& d);
  void switchTo(int layer, int state, float normalizedTime, float duration);
  float speedOf(const AnimState& s) const;
  void report(const std::string& m) const {
    if (errorSink_) errorSink_(m);
  }
  const AnimLayer& layerData(int l) const { return controller_->layers[static_cast<std::size_t>(l)]; }
  const AnimState& stateData(int l, int s) const { return layerData(l).states[static_cast<std::size_t>(s)]; }

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  std::vector<LayerRun> layers_;
  Listener* listener_ = nullptr;
  std::function<void(const std::string&)> errorSink_;
  bool started_ = false;
};

}  // namespace cc
