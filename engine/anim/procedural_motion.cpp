#include "engine/anim/procedural_motion.hpp"

#include <cmath>

namespace cc {

MotionOffset evaluateMotion(const ProceduralMotion& m, float normalizedTime, bool loop) {
  float t = normalizedTime;
  if (!std::isfinite(t)) t = 0;
  if (loop) t -= std::floor(t);
  else t = clamp01(t);
  float wave = std::sin(2 * kPi * (m.cycles * t + m.phase));
  MotionOffset o;
  Vec3 axis = m.axis.normalized();
  switch (m.kind) {
    case MotionKind::Bob: o.position = axis * (m.amplitude * wave); break;
    case MotionKind::Swing: o.euler = axis * (m.amplitude * wave); break;
    case MotionKind::Spin: o.euler = axis * (360.0f * m.cycles * t); break;
    case MotionKind::Pulse: o.scale = m.amplitude * wave; break;
  }
  return o;
}

}  // namespace cc
