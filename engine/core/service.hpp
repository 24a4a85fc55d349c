#pragma once
// Engine-owned subsystems (physics, navigation, rendering, audio, UI...) hook into the frame here.
namespace cc {

class Engine;
class Scene;

class Service {
 public:
  virtual ~Service() = default;
  // In the fixed step, after the behaviours' fixed updates: physics steps and delivers contacts.
  virtual void fixedStep(float /*dt*/) {}
  // Before the first-frame starts: input and other per-frame state.
  virtual void beginFrame(float /*realDt*/) {}
  // After the behaviours' frame updates.
  virtual void update(float /*dt*/) {}
  // Animation and the IK pass, before late updates.
  virtual void animate(float /*dt*/) {}
  // After late updates.
  virtual void render() {}
  // After the end-of-frame routines, before destroys and scene switches.
  virtual void endOfFrame() {}
  // A scene is about to be torn down / has just been activated.
  virtual void sceneUnloading(Scene& /*scene*/) {}
  virtual void sceneLoaded(Scene& /*scene*/) {}
};

}  // namespace cc
