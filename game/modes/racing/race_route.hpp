#pragma once
// A closed racing line on the ground: a smooth loop through control points, sampled every few
// metres, with distances along it measured from its first point (the finish line).
#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"

namespace cc {

class RaceRoute {
 public:
  // A closed Catmull-Rom loop through the control points (x, z), sampled about every `spacing`
  // metres. Fewer than three points give an empty route.
  void build(const std::vector<Vec2>& control, float spacing = 4);
  bool empty() const { return points_.size() < 3; }
  float length() const { return length_; }
  const std::vector<Vec3>& points() const { return points_; }

  // Wrapped into [0, length).
  float wrap(float s) const;
  Vec3 pointAt(float s) const;
  Vec3 directionAt(float s) const;
  // Right of the direction of travel, on the ground.
  Vec3 rightAt(float s) const;
  // Distance along the route of the route point nearest to p. `hint` is the segment found last
  // time (searched around first, so a loop that passes near itself does not jump); it is updated.
  float project(Vec3 p, std::size_t& hint) const;
  float project(Vec3 p) const;

 private:
  std::size_t segmentAt(float s) const;
  float onSegment(Vec3 p, std::size_t seg, float& sqr) const;
  std::vector<Vec3> points_;
  std::vector<float> at_;  // distance of each point from the first
  float length_ = 0;
};

}  // namespace cc
