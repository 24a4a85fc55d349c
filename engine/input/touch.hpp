#pragma once
// One finger (or the mouse acting as the first finger) as seen in the current frame. Positions
// are window pixels with the origin at the bottom-left, y up.
#include "engine/core/math.hpp"

namespace cc {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // since the previous frame
  float deltaTime = 0; // since the previous frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

const char* touchPhaseName(TouchPhase phase);
// "began", "moved", "stationary", "ended", "canceled" (any case); false for other text.
bool parseTouchPhase(const char* text, TouchPhase& out);

}  // namespace cc
