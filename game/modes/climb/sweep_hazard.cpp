/*
 * Moves an object from side to side along local x, around the place it had at start. The position
 * is computed from the scene clock rather than added up per frame, so update and coversLineAt
 * agree for the same time.
 */
#include "game/modes/climb/sweep_hazard.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "game/modes/climb/climb_course.hpp"

namespace cc {

void SweepHazard::start() {
  const ClimbCourse* course = ClimbCourse::Instance.get();
  speed_ = (course ? course->level().hazardSpeed : 3.0f) * speedScale;
  baseX_ = object().transform().localPosition().x;
  update();
}

float SweepHazard::offsetAt(double t) const {
  if (!(range > 0) || !(speed_ > 0)) return 0;
  // A triangle wave from -range to +range and back.
  const double period = 4.0 * range / speed_;
  // With range 5, speed 3 and phase 0 the period is 6.67 s: t = 0 gives -5, a quarter period 0 and
  // half a period +5.
  double u = std::fmod(t / period + phase, 1.0);
  // fmod keeps the sign, so a negative phase needs this wrap.
  if (u < 0) u += 1;
  const double tri = u < 0.5 ? u * 4 - 1 : 3 - u * 4;
  return static_cast<float>(tri * range);
}

bool SweepHazard::coversLineAt(double t) const {
  const float x = baseX_ + offsetAt(t);
  return std::fabs(x) < halfWidth + 0.35f;
}

void SweepHazard::update() {
  Transform& tr = object().transform();
  Vec3 p = tr.localPosition();
  p.x = baseX_ + offsetAt(engine().clock().time);
  tr.setLocalPosition(p);
}

void SweepHazard::registerType(Registry& reg) {
  using S = SweepHazard;
  reg.add<S>("SweepHazard")
      .field("range", &S::range)
      .field("speedScale", &S::speedScale)
      .field("phase", &S::phase)
      .field("halfWidth", &S::halfWidth)
      .readOnly("speed", &S::speed);
}

}  // namespace cc
