#pragma once
// A one-shot rotation of its object to `angle` about one axis, half a second after it begins;
// the behaviour removes itself `time` seconds later. isSlideEffectDone is false from the start
// of a slide until its tween completes.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/routine.hpp"

namespace cc {

class Registry;

class SlideEffect : public Behaviour {
 public:
  float angle = 0;
  float time = 1;
  float speed = 0;
  std::string axis = "y";
  static bool isSlideEffectDone;

  SlideEffect() = default;
  SlideEffect(float angle_, float time_, float speed_, std::string axis_);

  Routine slideEffect(float angle_, float time_, float speed_, std::string axis_);
  static void rotateDone();
  // Begins slideEffect with the configured values (for a control or a scene event).
  void beginSlide();

  static void registerType(Registry& reg);

 private:
  // The tween's completion reaches the static by name through this.
  void rotateDoneCall() { rotateDone(); }
};

}  // namespace cc
