#pragma once
// The level's fly-over: a camera that draws only while the chase camera is switched off (the
// level intro takes it away for a while), and the control that starts that intro once.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Object;
class Registry;

class IntroCamera : public Behaviour {
 public:
  Ref<Object> playerCam;

  void start() override;
  void lateUpdate() override;
  // Plays the level controller's intro, unless one is already playing.
  void flyOver();

  static void registerType(Registry& reg);

 private:
  void follow();
  bool flying_ = false;
  bool sawCameraOff_ = false;
};

}  // namespace cc
