#pragma once
// Poses without clips: a state's motions move child transforms as a function of its normalized
// time. Offsets are added to each target's rest pose, weighted by layer and transition blend.
#include "engine/anim/animator_controller.hpp"

namespace cc {

struct MotionOffset {
  Vec3 position;
  Vec3 euler;       // degrees
  float scale = 0;  // added to 1

  MotionOffset& add(const MotionOffset& o, float w) {
    position += o.position * w;
    euler += o.euler * w;
    scale += o.scale * w;
    return *this;
  }
};

// The offset of one motion at a normalized time; a state that does not loop holds its end pose.
MotionOffset evaluateMotion(const ProceduralMotion& m, float normalizedTime, bool loop);

}  // namespace cc
