#pragma once
// Recognises an upward swipe of the first finger or of the mouse: true for one frame once the
// press has moved more than 50 px, more up than sideways. The rest of that press yields nothing.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace cc {

class Registry;

class Swipe : public Behaviour {
 public:
  bool swipeUp = false;
  Vec2 startTouch{};
  Vec2 swipeDelta{};
  bool isDragging = false;

  bool SwipeUp() const { return swipeUp; }
  Vec2 SwipeDelta() const { return swipeDelta; }

  void update() override;
  void Reset();

  static void registerType(Registry& reg);
};

}  // namespace cc
