#include "engine/anim/procedural_motion.hpp"

#include <cmath>

namespace cc {

namespace {

// Linear between neighbouring keys, held before the first and after the last.
Vec3 sampleKeys(const std::vector<MotionKey>& keys, float t) {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const MotionKey& a = keys[i - 1];
    const MotionKey& b = keys[i];
    if (t > b.time) continue;
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1;
    return a.value + (b.value - a.value) * f;
  }
  return keys.back().value;
}

}  // namespace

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
    case MotionKind::Keys: {
      // A looping clip at normalized time 1 is back at its start; a held one shows its end.
      float kt = loop ? t : clamp01(normalizedTime);
      if (!std::isfinite(kt)) kt = 0;
      (m.move ? o.position : o.euler) = sampleKeys(m.keys, kt);
      break;
    }
  }
  return o;
}

}  // namespace cc
