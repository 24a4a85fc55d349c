#pragma once
// Pulses its image's (or text's) alpha between 1 and `fadingValue`: the target flips every second and each
// frame renews a cross-fade towards it from the alpha reached so far. Shown again after its
// object was switched off (which ends routines), it takes up the pulse again.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace cc {

class Graphic;
class Registry;

class UIopacityHandler : public Behaviour {
 public:
  float fadingTime = 1;
  Ref<Graphic> fadingObject;  // its own image, else its own text
  bool fade = false;
  float fadingValue = 0;
  float timer = 0;

  void start() override;
  void onEnable() override;
  void update() override;
  Routine uiFadeIn();

  static void registerType(Registry& reg);

 private:
  RoutineHandle pulse_;
};

}  // namespace cc
