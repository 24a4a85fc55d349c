#pragma once
// An AI driver for a Vehicle: follows a waypoint path at a target speed (traffic) or chases a
// moving target (police), over paths from a path source when one is set, else straight at it.
// Slows for bends it sees ahead, keeps its distance when asked, and backs out when stuck.
#include <functional>
#include <vector>

#include "engine/vehicle/vehicle.hpp"

namespace cc {

class DrivingAi {
 public:
  using PathSource = std::function<bool(Vec3 from, Vec3 to, std::vector<Vec3>& corners)>;
  enum class Mode { idle, follow, chase };

  explicit DrivingAi(Vehicle& vehicle) : vehicle_(&vehicle) {}

  void followPath(std::vector<Vec3> points, bool loop, float speedKmh, std::size_t startSegment = 0);
  void extendPath(const std::vector<Vec3>& points);  // appended to an open path
  // speedKmh 0: as fast as the vehicle goes.
  void chase(std::function<Vec3()> target, float speedKmh = 0);
  void stop();
  void setPathSource(PathSource source) { pathSource_ = std::move(source); }
  void setVehicle(Vehicle& v) { vehicle_ = &v; }

  void update(float dt);

  Mode mode() const { return mode_; }
  bool recovering() const { return reverseTime_ > 0; }
  bool pathFinished() const { return finished_; }
  float desiredSpeedKmh() const { return desired_ * 3.6f; }
  const std::vector<Vec3>& path() const { return path_; }
  float speedKmh = 50;

  // Keep a gap to whatever is ahead on these layers (traffic).
  bool watchAhead = false;
  std::uint32_t aheadMask = kAllLayers;
  float repathInterval = 0.5f;
  float directRange = 25;  // chase straight at the target when this close
  std::function<void()> onPathEnd;

 private:
  void track(Vec3 pos);
  Vec3 pointAhead(float distance) const;
  float plannedSpeed(float v) const;
  void replanChase(Vec3 pos, float dt);
  void drive(float dt, Vec3 pos);

  Vehicle* vehicle_;
  Mode mode_ = Mode::idle;
  std::vector<Vec3> path_;
  bool loop_ = false, finished_ = false;
  std::size_t seg_ = 0;  // segment path_[seg_] -> path_[seg_ + 1]
  float segT_ = 0;       // projection along it, 0..1
  std::function<Vec3()> target_;
  PathSource pathSource_;
  Vec3 lastTarget_{}, targetVel_{};
  bool haveTarget_ = false;
  float repathTimer_ = 0;
  float desired_ = 0;
  float stuckTime_ = 0, reverseTime_ = 0, reverseSteer_ = 0, lastSteer_ = 0;
  float detourTime_ = 0, stuckMemory_ = 0;
  int stuckCount_ = 0;
  Vec3 detour_{};
};

}  // namespace cc
