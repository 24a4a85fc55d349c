#pragma once
// Feeds the ball's controls: turn and throttle from the arrow and WASD keys, the controller's
// left stick and the on-screen buttons; the jump from an upward swipe, Space, controller A or the
// on-screen jump button. Silent while the level's controls are hidden.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class ballControlScript;
class myBallScript;
class Registry;
class Swipe;

class BoardInput : public Behaviour {
 public:
  Ref<ballControlScript> control;
  Ref<myBallScript> ball;
  Ref<Swipe> swipe;
  // Set by other drivers (the autopilot): the bridge then leaves the controls alone.
  bool overridden = false;

  void start() override;
  void update() override;
  // The on-screen jump button.
  void jumpPressed();

  static void registerType(Registry& reg);

 private:
  bool padAWasDown_ = false;
};

}  // namespace cc
