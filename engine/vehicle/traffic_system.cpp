/*
 * Keeps a pool of AI-driven cars on a set of lanes around the player. Each update steps the cars
 * on the road, passes those at a lane's end to a following lane, removes cars that are too far
 * away and places at most one new car. A removed car stays in cars_ with onRoad false, disabled,
 * until a later spawn reuses it. Switching the manager off freezes the whole system, while
 * switching the spawner off only stops placement and removal.
 */
#include "engine/vehicle/traffic_system.hpp"

#include <algorithm>
#include <cmath>

namespace cc {

TrafficSystem::TrafficSystem(PhysicsWorld& world, std::vector<VehicleSettings> models, TrafficSettings s,
                             std::uint32_t seed)
    : settings(s), world_(world), models_(std::move(models)), rng_(seed) {
  // Removing a model shifts those after it, so a car's model number counts in the filtered list.
  models_.erase(std::remove_if(models_.begin(), models_.end(),
                               [](const VehicleSettings& m) { return !m.validate().empty(); }),
                models_.end());
}

// Returns the lane's index, the number other lanes use in `next`, or -1 for fewer than two points
// or a coordinate that is not finite.
int TrafficSystem::addLane(TrafficLane lane) {
  if (lane.points.size() < 2) return -1;
  for (Vec3 p : lane.points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return -1;
  lanes_.push_back(std::move(lane));
  return int(lanes_.size()) - 1;
}

// Leaves onRoad alone, so the same cars carry on where they stood when the manager is switched on
// again.
void TrafficSystem::setManagerActive(bool active) {
  if (active == managerActive_) return;
  managerActive_ = active;
  for (Car& c : cars_)
    if (c.onRoad) c.vehicle->setEnabled(active);
}

int TrafficSystem::count() const {
  int n = 0;
  for (const Car& c : cars_) n += c.onRoad;
  return n;
}

void TrafficSystem::despawn(Car& c) {
  // Told first, while the vehicle is still enabled and counted as on the road.
  if (onDespawn) onDespawn(*c.vehicle);
  c.onRoad = false;
  c.ai->stop();
  c.vehicle->setEnabled(false);
}

void TrafficSystem::laneEnded(Car& c) {
  const TrafficLane& lane = lanes_[std::size_t(c.lane)];
  if (lane.next.empty()) {
    if (spawnerActive_) despawn(c);  // a dead end: make room for a new car
    // With spawning off, a car at a dead end stays there with its path finished, and this is
    // reached again on each update.
    return;
  }
  int nextLane = lane.next[std::uniform_int_distribution<std::size_t>(0, lane.next.size() - 1)(rng_)];
  if (nextLane < 0 || nextLane >= int(lanes_.size())) return;
  c.lane = nextLane;
  const TrafficLane& n = lanes_[std::size_t(nextLane)];
  // Starting a new path clears the finished flag, which ends the calls to this method until the
  // next lane is done.
  c.ai->followPath(n.points, n.loop, n.speedKmh);
}

// Collects the lane segments that touch the ring round the player, then makes up to eight draws
// for a point that lies in the ring and is clear of other cars. Returns false if none fits.
bool TrafficSystem::trySpawn(Vec3 player) {
  if (lanes_.empty() || models_.empty()) return false;
  // Only the stretches of lane that reach into the ring round the player can take a car; drawing
  // over those (rather than over the whole network) keeps a far-out player in traffic.
  const Vec3 flatPlayer{player.x, 0, player.z};
  spawnSegments_.clear();
  float total = 0;
  for (std::size_t li = 0; li < lanes_.size(); ++li) {
    const TrafficLane& lane = lanes_[li];
    const std::size_t n = lane.points.size();
    const std::size_t segs = lane.loop ? n : n - 1;
    for (std::size_t seg = 0; seg < segs && n >= 2; ++seg) {
      const Vec3 a{lane.points[seg].x, 0, lane.points[seg].z};
      const Vec3 b{lane.points[(seg + 1) % n].x, 0, lane.points[(seg + 1) % n].z};
      const float len = distance(a, b);
      if (len <= 0) continue;
      const float t = std::clamp(dot(flatPlayer - a, b - a) / (len * len), 0.0f, 1.0f);
      // The nearest point may lie inside the segment, but the farthest is always one of its ends,
      // so these two distances show whether it can reach the ring.
      const float nearest = distance(a + (b - a) * t, flatPlayer);
      const float farthest = std::max(distance(a, flatPlayer), distance(b, flatPlayer));
      if (nearest > settings.spawnRadius || farthest < settings.minSpawnDistance) continue;
      total += len;
      // Stores the running total as the segment's end: lengths 30, 50 and 20 are stored as 30, 80
      // and 100.
      spawnSegments_.push_back({static_cast<int>(li), seg, total});
    }
  }
  if (spawnSegments_.empty()) return false;
  std::uniform_real_distribution<float> u(0, 1);
  for (int attempt = 0; attempt < 8; ++attempt) {
    // A point drawn evenly over those stretches.
    const float s = u(rng_) * total;
    const auto pick = std::lower_bound(spawnSegments_.begin(), spawnSegments_.end(), s,
                                       [](const SpawnSegment& g, float v) { return g.endsAt < v; });
    const SpawnSegment& g = pick == spawnSegments_.end() ? spawnSegments_.back() : *pick;
    const int li = g.lane;
    const std::size_t seg = g.segment;
    const TrafficLane& lane = lanes_[static_cast<std::size_t>(li)];
    const std::size_t n = lane.points.size();
    const Vec3 a = lane.points[seg], b = lane.points[(seg + 1) % n];
    const float len = distance(a, b);
    // Turns the draw into a distance along the segment. With the lengths above, a draw of 45 picks
    // the second one, and 50 - (80 - 45) puts the car 15 m into it.
    const float into = std::clamp(len - (g.endsAt - s), 0.0f, len);
    const Vec3 at = a + (b - a) * (len > 0 ? into / len : 0.0f);
    const Vec3 dir = (b - a).normalized();
    float d = distance(Vec3{at.x, 0, at.z}, Vec3{player.x, 0, player.z});
    // Needed again here, because a segment that reaches the ring can also have parts outside it.
    if (d < settings.minSpawnDistance || d > settings.spawnRadius) continue;
    bool clear = true;
    for (const Car& c : cars_)
      if (c.onRoad && distance(c.vehicle->position(), at) < settings.minSpacing) clear = false;
    if (!clear) continue;

    int model = std::uniform_int_distribution<int>(0, int(models_.size()) - 1)(rng_);
    Car* car = nullptr;
    // A vehicle keeps the model it was built with, so a parked one of the drawn model is
    // preferred.
    for (Car& c : cars_)
      if (!c.onRoad && c.model == model) car = &c;
    // Caps the pool: with maxVehicles at 20, once 40 cars exist a parked car of another model is
    // taken and the drawn model gives way to its own.
    if (!car && int(cars_.size()) >= settings.maxVehicles * 2) {
      for (Car& c : cars_)
        if (!c.onRoad) car = &c;  // reuse any parked car rather than grow forever
      if (car) model = car->model;
    }
    const VehicleSettings& m = models_[std::size_t(model)];
    Vec3 pos = at + Vec3{0, m.rideHeight() + 0.05f, 0};
    Quat rot = Quat::lookRotation(Vec3{dir.x, 0, dir.z});
    if (!car) {
      // The entry and its model must be in place before userFor runs, since the callback may look
      // the car up by index.
      cars_.push_back({});
      car = &cars_.back();
      car->model = model;
      const std::uintptr_t user = userFor ? userFor(cars_.size() - 1) : 0;
      car->vehicle = std::make_unique<Vehicle>(world_, m, pos, rot, settings.layer, user);
      car->ai = std::make_unique<DrivingAi>(*car->vehicle);
      car->ai->watchAhead = true;
    } else {
      car->vehicle->setEnabled(true);
      car->vehicle->teleport(pos, rot);
    }
    car->vehicle->repair();
    car->vehicle->setCanBeDriven(true);
    car->ai->aheadMask = settings.aheadMask;
    car->lane = li;
    car->onRoad = true;
    // Starts at the chosen segment because tracking searches only a short way forward and could
    // miss a spawn point far along the lane.
    car->ai->followPath(lane.points, lane.loop, lane.speedKmh, seg);
    // Sets off at 80% of lane speed, about 11 m/s on a 50 km/h lane, so the car does not appear
    // standing in traffic.
    world_.setVelocity(car->vehicle->body(), Vec3{dir.x, 0, dir.z} * (lane.speedKmh / 3.6f * 0.8f));
    if (onSpawn) onSpawn(*car->vehicle);
    return true;
  }
  return false;
}

void TrafficSystem::update(float dt, Vec3 player) {
  if (!managerActive_) return;
  for (Car& c : cars_) {
    if (!c.onRoad) continue;
    c.ai->update(dt);
    if (c.ai->pathFinished()) laneEnded(c);
  }
  if (!spawnerActive_) return;
  for (Car& c : cars_) {
    if (!c.onRoad) continue;
    Vec3 p = c.vehicle->position();
    // Distance is measured flat, so a car that has fallen out of the world is caught by its height
    // instead.
    if (distance(Vec3{p.x, 0, p.z}, Vec3{player.x, 0, player.z}) > settings.despawnRadius || p.y < -50)
      despawn(c);
  }
  spawnTimer_ -= dt;
  if (spawnTimer_ <= 0 && count() < settings.maxVehicles) {
    // Restarted even if no place is found, so a failed search also waits for the interval.
    spawnTimer_ = settings.spawnInterval;
    trySpawn(player);
  }
}

}  // namespace cc
