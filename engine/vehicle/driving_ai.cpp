/*
 * Turns a path or a moving target into throttle, steering and brake input for a vehicle, one step
 * per update call. A step refreshes the chase route if there is one, finds the vehicle's place on
 * the path (seg_ and segT_), then picks a speed and a steering angle from the path ahead of that
 * place. A vehicle that stalls while trying to move reverses for a moment and then heads for a
 * detour point, during which the path is swapped out and put back. Distances along the path ignore
 * height.
 */
#include "engine/vehicle/driving_ai.hpp"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {
// Tracking looks at most this many segments past the current one, so a path that crosses itself
// does not pull the car onto a much later stretch.
constexpr std::size_t kSearchWindow = 8;
Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

void DrivingAi::followPath(std::vector<Vec3> points, bool loop, float kmh, std::size_t startSegment) {
  mode_ = points.size() >= 2 ? Mode::follow : Mode::idle;
  path_ = std::move(points);
  loop_ = loop && path_.size() >= 3;
  speedKmh = kmh;
  // A loop of n points has n segments and an open path n - 1, so with five points the highest
  // start is 4 on a loop and 3 on an open path.
  seg_ = path_.size() >= 2 ? std::min(startSegment, path_.size() - (loop_ ? 1 : 2)) : 0;
  segT_ = 0;
  finished_ = false;
  stuckTime_ = reverseTime_ = detourTime_ = 0;
  stuckCount_ = 0;
  // Needs the resets above: this can already finish the path and call onPathEnd if the vehicle
  // stands at its end.
  if (mode_ == Mode::follow) track(vehicle_->position());
}

void DrivingAi::extendPath(const std::vector<Vec3>& points) {
  if (loop_) return;
  path_.insert(path_.end(), points.begin(), points.end());
  finished_ = false;
  if (mode_ == Mode::idle && path_.size() >= 2) mode_ = Mode::follow;
}

void DrivingAi::chase(std::function<Vec3()> target, float kmh) {
  mode_ = target ? Mode::chase : Mode::idle;
  target_ = std::move(target);
  speedKmh = kmh > 0 ? kmh : vehicle_->settings().topSpeedKmh;
  loop_ = false;
  finished_ = false;
  // Forgets the last position, so the jump from an old target to the new one is not taken for
  // speed.
  haveTarget_ = false;
  repathTimer_ = 0;
  stuckTime_ = reverseTime_ = detourTime_ = 0;
  stuckCount_ = 0;
  path_.clear();
}

void DrivingAi::stop() {
  mode_ = Mode::idle;
  path_.clear();
  target_ = nullptr;
  reverseTime_ = detourTime_ = 0;
  // update does nothing while idle, so this brake is the last input sent until a new path or chase
  // begins.
  vehicle_->setInput(0, 0, 1);
}

// Projects the position onto the nearest segment, searching forward from seg_ only, so progress on
// an open path never drops to an earlier segment. A segment of no length counts as fully passed (t
// = 1).
void DrivingAi::track(Vec3 pos) {
  const std::size_t n = path_.size();
  const std::size_t segs = loop_ ? n : n - 1;
  float best = 1e30f;
  std::size_t bestSeg = seg_;
  float bestT = segT_;
  for (std::size_t k = 0; k <= kSearchWindow && k < segs; ++k) {
    std::size_t i = loop_ ? (seg_ + k) % n : seg_ + k;
    if (i >= segs) break;
    Vec3 a = path_[i], b = path_[(i + 1) % n];
    Vec3 ab = flat(b - a);
    float len2 = ab.sqrLength();
    float t = len2 > 1e-6f ? std::clamp(dot(flat(pos - a), ab) / len2, 0.0f, 1.0f) : 1.0f;
    float d = flat(pos - (a + (b - a) * t)).sqrLength();
    // A later segment must be clearly nearer to win; at a shared corner, where both are equally
    // near, the earlier one stays.
    if (d < best - 1e-4f) {
      best = d;
      bestSeg = i;
      bestT = t;
    }
  }
  seg_ = bestSeg;
  segT_ = bestT;
  const bool atEnd = segT_ >= 0.999f || flat(pos - path_.back()).length() < 4.0f;
  if (!loop_ && mode_ == Mode::follow && seg_ + 1 == segs && atEnd && !finished_) {
    // Set before the callback, so that an extendPath made from it can clear the flag again.
    finished_ = true;
    if (onPathEnd) onPathEnd();
  }
}

// Walks the path from the tracked place until the distance is used up. On an open path with 3 m
// left and 10 m asked for, the result lies 7 m beyond the last point.
Vec3 DrivingAi::pointAhead(float distance) const {
  const std::size_t n = path_.size();
  std::size_t i = seg_;
  Vec3 a = path_[i], b = path_[(i + 1) % n];
  Vec3 p = a + (b - a) * segT_;
  for (std::size_t guard = 0; guard < n + 1; ++guard) {
    Vec3 next = path_[(i + 1) % n];
    float left = flat(next - p).length();
    if (left >= distance) return p + (next - p) * (distance / std::max(left, 1e-4f));
    distance -= left;
    p = next;
    i = loop_ ? (i + 1) % n : i + 1;
    if (!loop_ && i + 1 >= n) {
      // Past the end: carry on along the last direction so steering stays calm.
      Vec3 dir = flat(path_[n - 1] - path_[n - 2]).normalized();
      return p + dir * distance;
    }
  }
  return p;
}

// Highest speed now that still lets the vehicle slow in time for the bends ahead and for the end
// of an open path. Each corner has its own speed vi, and braking over d allows sqrt(vi² +
// 2·aBrake·d): a 10 m/s corner 30 m away at 2.5 m/s² allows about 15.8 m/s. The lowest result
// wins.
float DrivingAi::plannedSpeed(float v) const {
  const VehicleSettings& s = vehicle_->settings();
  const float aBrake = std::max(2.5f, 0.5f * s.brakeForce / s.mass);
  const float aLat = s.maxLateralAccel;
  // Stopping distance plus 30 m: at 20 m/s with 5 m/s² of braking, corners up to 70 m away count.
  const float horizon = std::min(250.0f, v * v / (2 * aBrake) + 30);
  const std::size_t n = path_.size();
  float best = 1e9f;
  std::size_t i = seg_;
  Vec3 from = path_[i] + (path_[(i + 1) % n] - path_[i]) * segT_;
  float d = 0;
  for (std::size_t guard = 0; guard < n; ++guard) {
    std::size_t v1 = (i + 1) % n;
    d += flat(path_[v1] - from).length();
    if (d > horizon) break;
    bool last = !loop_ && v1 + 1 >= n;
    float vi;
    if (last) {
      // The end of a chase route is not a stopping place, so it sets no limit.
      if (mode_ == Mode::chase) break;
      vi = 0;
    } else {
      Vec3 in = flat(path_[v1] - path_[i]);
      Vec3 out = flat(path_[(v1 + 1) % n] - path_[v1]);
      float li = in.length(), lo = out.length();
      if (li < 1e-3f || lo < 1e-3f) {
        from = path_[v1];
        i = v1;
        continue;
      }
      float c = std::clamp(dot(in, out) / (li * lo), -1.0f, 1.0f);
      float theta = std::acos(c);
      // Estimates a radius from the turn angle and the shorter side, capped at 12 m. A right angle
      // between 20 m sides gives 12 / 1.41, about 8.5 m; a nearly straight joint gets a huge
      // radius and so no real limit.
      float radius = theta > 1e-3f ? std::min({li, lo, 12.0f}) / (2 * std::sin(theta / 2)) : 1e6f;
      vi = std::sqrt(aLat * std::max(radius, 3.0f));
    }
    best = std::min(best, std::sqrt(vi * vi + 2 * aBrake * std::max(0.0f, d - (last ? 3.0f : 0.0f))));
    if (last) break;
    from = path_[v1];
    i = v1;
  }
  return best;
}

void DrivingAi::replanChase(Vec3 pos, float dt) {
  Vec3 t = target_();
  if (haveTarget_ && dt > 0) targetVel_ = lerp(targetVel_, (t - lastTarget_) / dt, 0.2f);
  lastTarget_ = t;
  haveTarget_ = true;
  float dist = flat(t - pos).length();
  float closing = std::max(5.0f, vehicle_->velocity().length());
  Vec3 aim = t + flat(targetVel_) * std::clamp(dist / closing, 0.0f, 1.5f);
  repathTimer_ -= dt;
  if (dist > directRange && pathSource_) {
    // Keeps the present route until the timer runs out, so the path source is not asked on each
    // step.
    if (repathTimer_ > 0 && path_.size() >= 2) return;
    repathTimer_ = repathInterval;
    std::vector<Vec3> corners;
    if (pathSource_(pos, t, corners) && corners.size() >= 2) {
      path_ = std::move(corners);
      seg_ = 0;
      segT_ = 0;
      return;
    }
  }
  path_ = {pos, aim};
  seg_ = 0;
  segT_ = 0;
}

void DrivingAi::update(float dt) {
  if (mode_ == Mode::idle || !vehicle_->enabled()) return;
  Vec3 pos = vehicle_->position();
  stuckMemory_ = std::max(0.0f, stuckMemory_ - dt);
  // After 20 s without another stall the next detour starts small again.
  if (stuckMemory_ <= 0) stuckCount_ = 0;
  if (detourTime_ > 0 && reverseTime_ <= 0) {
    // Going round what stopped us before picking the route up again.
    detourTime_ -= dt;
    if (flat(detour_ - pos).length() < 4) detourTime_ = 0;
    std::vector<Vec3> saved;
    // pointAhead and plannedSpeed read the path members, so the two-point detour stands in for the
    // route during drive. track is not called, which leaves the place on the real route as it was.
    saved.swap(path_);
    std::size_t seg = seg_;
    float t = segT_;
    bool wasLoop = loop_;
    path_ = {pos, detour_};
    loop_ = false;
    seg_ = 0;
    segT_ = 0;
    Mode m = mode_;
    mode_ = Mode::chase;  // no stopping at the detour point
    drive(dt, pos);
    mode_ = m;
    path_.swap(saved);
    seg_ = seg;
    segT_ = t;
    loop_ = wasLoop;
    return;
  }
  if (mode_ == Mode::chase) replanChase(pos, dt);
  if (path_.size() < 2) return;
  track(pos);
  drive(dt, pos);
}

void DrivingAi::drive(float dt, Vec3 pos) {
  const VehicleSettings& s = vehicle_->settings();
  const float v = dot(vehicle_->velocity(), vehicle_->forward());
  desired_ = std::min(speedKmh / 3.6f, plannedSpeed(std::fabs(v)));
  if (mode_ == Mode::follow && finished_) desired_ = 0;

  if (watchAhead) {
    const float aBrake = std::max(2.5f, 0.5f * s.brakeForce / s.mass);
    float halfLen = 0;
    for (const BoxPart& b : s.chassis) halfLen = std::max(halfLen, b.center.z + b.size.z * 0.5f);
    Vec3 fwd = vehicle_->forward();
    Vec3 from = pos + fwd * (halfLen + 0.3f) + Vec3{0, 0.5f, 0};
    RayQuery q;
    q.layerMask = aheadMask;
    q.ignoreBody = vehicle_->body();
    // Limits the speed so that the vehicle can stop 5 m short of the hit: with 5 m/s² of braking
    // and a hit at 15 m, sqrt(2·5·10) = 10 m/s. The ray starts just beyond the front of the
    // chassis boxes.
    if (auto hit = vehicle_->world().raycast(from, fwd, v * v / (2 * aBrake) + 10, q))
      desired_ = std::min(desired_, std::sqrt(std::max(0.0f, 2 * aBrake * (hit->distance - 5))));
  }

  float look = std::clamp(4 + 0.4f * std::fabs(v), 6.0f, 22.0f);
  Vec3 aim = pointAhead(look);
  Vec3 local = vehicle_->rotation().conjugate() * (aim - pos);
  float steer;
  // A point beside or behind the vehicle gives no useful steering angle, so turn fully toward its
  // side.
  if (local.z < 0.5f) {
    steer = local.x >= 0 ? 1.0f : -1.0f;
  } else {
    float alpha = std::atan2(local.x, local.z);
    // Pure pursuit: the wheel angle whose arc passes through the aim point. A 2.5 m wheelbase, a
    // 10 m look distance and a point 30° off give atan(0.25), about 14°, which is half steer if
    // 28° is the limit now.
    float delta = std::atan(2 * s.wheelBase() * std::sin(alpha) / look) * kRad2Deg;
    steer = std::clamp(delta / std::max(1.0f, vehicle_->maxSteerNowDeg()), -1.0f, 1.0f);
  }
  lastSteer_ = steer;

  float err = desired_ - v;
  // Base throttle that holds the speed with no error, growing with the wanted speed. At half the
  // top speed it is 0.3, and being 1 m/s too slow raises it to 0.7; braking starts only from 0.5
  // m/s too fast.
  float feed = 0.1f + 0.4f * std::clamp(desired_ / (s.topSpeedKmh / 3.6f), 0.0f, 1.0f);
  float throttle = 0, brake = 0;
  if (desired_ < 0.3f && std::fabs(v) < 0.5f) {
    brake = 1;
  } else if (err > -0.5f) {
    throttle = std::clamp(feed + err * 0.4f, 0.0f, 1.0f);
  } else {
    brake = std::clamp(-err * 0.25f, 0.0f, 1.0f);
  }

  // Backing out overrides the inputs worked out above, with the steering fixed when the stall was
  // found.
  if (reverseTime_ > 0) {
    reverseTime_ -= dt;
    vehicle_->setInput(-0.8f, reverseSteer_, 0);
    return;
  }
  if (vehicle_->controlled() && desired_ > 1.5f && throttle > 0.3f && std::fabs(v) < 0.5f) {
    stuckTime_ += dt;
    if (stuckTime_ > 1.5f) {
      stuckTime_ = 0;
      reverseTime_ = 1.2f;
      float side = local.x >= 0 ? 1.0f : -1.0f;
      // Opposite lock in reverse swings the nose toward the side the vehicle wants to go.
      reverseSteer_ = -(std::fabs(steer) > 0.2f ? steer : side);
      // Then aim beside the obstacle, further out each time it happens again soon.
      ++stuckCount_;
      stuckMemory_ = 20;
      Vec3 f = flat(vehicle_->forward()).normalized();
      Vec3 right{f.z, 0, -f.x};
      // 18 m to the side after the first stall, 26 m after a second within the memory time, and
      // slightly behind the present position.
      detour_ = pos + right * (side * (10.0f + 8.0f * float(stuckCount_))) - f * 3.0f;
      detourTime_ = 5;
    }
  } else {
    // Runs down rather than resetting, so a brief twitch does not wipe out the time already spent
    // stuck.
    stuckTime_ = std::max(0.0f, stuckTime_ - dt);
  }
  vehicle_->setInput(throttle, steer, brake);
}

}  // namespace cc
