#pragma once
// Jitters its camera's local rotation with an amplitude that decays each frame, then settles it at
// a pitch of 9.7 degrees. Scene events call ShakeCamera; a call during a shake only restarts the
// decay from the values reached so far.
#include "engine/core/behaviour.hpp"
#include "engine/core/routine.hpp"

namespace cc {

class Registry;

class CameraShake : public Behaviour {
 public:
  bool debugMode = false;
  float shakeAmount = 1;
  float shakeDuration = 10;
  float shakePercentage = 0;
  float startAmount = 0;
  float startDuration = 0;
  bool isRunning = false;
  bool smooth = false;
  float smoothAmount = 5;
  float shakeAmount2 = 10;

  void start() override;
  void ShakeCamera();
  Routine Shake();

  static void registerType(Registry& reg);
};

}  // namespace cc
