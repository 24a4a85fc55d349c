/*
 * Samples a closed spline into points with a running distance for each, then answers questions in
 * both directions: from a distance to a point or heading, and from a position to the nearest
 * distance. Building fills the points first and the distances second, since each distance needs
 * the next point. Distances are wrapped on the way in, so callers may pass negative values or more
 * than a lap.
 */
#include "game/modes/racing/race_route.hpp"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {

Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  auto f = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace

void RaceRoute::build(const std::vector<Vec2>& control, float spacing) {
  points_.clear();
  at_.clear();
  length_ = 0;
  const std::size_t n = control.size();
  if (n < 3 || !(spacing > 0)) return;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 p0 = control[(i + n - 1) % n], p1 = control[i], p2 = control[(i + 1) % n], p3 = control[(i + 2) % n];
    // A 10 m gap at spacing 4 gives 3 steps; the minimum of one keeps a point even where two
    // control points coincide. The step at t = 1 is left out because the next stretch starts
    // there.
    const int steps = std::max(1, static_cast<int>(std::ceil((p2 - p1).length() / spacing)));
    for (int k = 0; k < steps; ++k) {
      const Vec2 q = catmullRom(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(steps));
      points_.push_back({q.x, 0, q.y});
    }
  }
  at_.resize(points_.size());
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // The distance is stored before the edge is added, so the first point gets 0 and the closing
    // edge counts only towards the total length.
    at_[i] = length_;
    length_ += distance(points_[i], points_[(i + 1) % points_.size()]);
  }
}

float RaceRoute::wrap(float s) const {
  if (!(length_ > 0)) return 0;
  s = std::fmod(s, length_);
  // fmod keeps the sign: -12 on a 400 m loop stays -12 and becomes 388 here.
  return s < 0 ? s + length_ : s;
}

std::size_t RaceRoute::segmentAt(float s) const {
  // Finds the first point beyond s and steps back one: with points at 0, 4 and 8, s = 4 falls in
  // segment 1.
  auto it = std::upper_bound(at_.begin(), at_.end(), s);
  return it == at_.begin() ? 0 : static_cast<std::size_t>(it - at_.begin() - 1);
}

Vec3 RaceRoute::pointAt(float s) const {
  if (empty()) return {};
  s = wrap(s);
  const std::size_t i = segmentAt(s);
  const Vec3 a = points_[i], b = points_[(i + 1) % points_.size()];
  const float len = distance(a, b);
  return len > 0 ? lerp(a, b, (s - at_[i]) / len) : a;
}

Vec3 RaceRoute::directionAt(float s) const {
  if (empty()) return Vec3::forward();
  const std::size_t i = segmentAt(wrap(s));
  return (points_[(i + 1) % points_.size()] - points_[i]).normalized();
}

Vec3 RaceRoute::rightAt(float s) const {
  const Vec3 d = directionAt(s);
  return {d.z, 0, -d.x};
}

float RaceRoute::onSegment(Vec3 p, std::size_t seg, float& sqr) const {
  const Vec3 a = points_[seg], b = points_[(seg + 1) % points_.size()];
  const Vec3 ab{b.x - a.x, 0, b.z - a.z};
  const float len2 = ab.sqrLength();
  float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.z - a.z) * ab.z) / len2 : 0;
  // Without the clamp the foot of the perpendicular could lie outside the segment and report a
  // distance that belongs to a neighbour.
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = a.x + ab.x * t - p.x, dz = a.z + ab.z * t - p.z;
  sqr = dx * dx + dz * dz;
  return at_[seg] + t * std::sqrt(len2);
}

float RaceRoute::project(Vec3 p, std::size_t& hint) const {
  if (empty()) return 0;
  const std::size_t n = points_.size();
  float best = 0, bestSqr = 1e30f;
  std::size_t bestSeg = hint % n;
  auto consider = [&](std::size_t seg) {
    float sqr = 0;
    const float s = onSegment(p, seg, sqr);
    if (sqr < bestSqr) {
      bestSqr = sqr;
      best = s;
      bestSeg = seg;
    }
  };
  constexpr std::size_t kWindow = 24;
  // Starts 24 segments behind the hint: hint 2 of 200 points searches from 178 through 199 and 0
  // up to 26.
  for (std::size_t k = 0; k < 2 * kWindow + 1 && k < n; ++k) consider((hint % n + n + k - kWindow) % n);
  // Far from the racing line near the hint (a reset, a teleport): search the whole loop.
  if (bestSqr > 40.0f * 40.0f) {
    for (std::size_t seg = 0; seg < n; ++seg) consider(seg);
  }
  hint = bestSeg;
  // The end of the last segment equals the full length, which wraps to 0.
  return wrap(best);
}

float RaceRoute::project(Vec3 p) const {
  float bestSqr = 1e30f, best = 0;
  for (std::size_t seg = 0; seg < points_.size(); ++seg) {
    float sqr = 0;
    const float s = onSegment(p, seg, sqr);
    if (sqr < bestSqr) {
      bestSqr = sqr;
      best = s;
    }
  }
  return wrap(best);
}

}  // namespace cc
