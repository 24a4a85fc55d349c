#pragma once
// Road traffic: lanes as polylines, AI cars spawned on them around the player within a radius,
// far ones removed, the count capped. The manager switch stops and parks everything; the
// spawner switch only stops spawning and removing.
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/vehicle/driving_ai.hpp"

namespace cc {

struct TrafficLane {
  std::vector<Vec3> points;
  bool loop = false;
  float speedKmh = 50;
  std::vector<int> next;  // lanes that carry on from this one's end
};

struct TrafficSettings {
  float spawnRadius = 180;     // new cars appear at most this far from the player
  float minSpawnDistance = 50;  // and at least this far
  float despawnRadius = 240;
  int maxVehicles = 20;
  float spawnInterval = 0.25f;
  float minSpacing = 18;
  int layer = 0;
  std::uint32_t aheadMask = kAllLayers;
};

class TrafficSystem {
 public:
  struct Car {
    std::unique_ptr<Vehicle> vehicle;
    std::unique_ptr<DrivingAi> ai;
    int model = 0, lane = -1;
    bool onRoad = false;
  };

  TrafficSystem(PhysicsWorld& world, std::vector<VehicleSettings> models, TrafficSettings settings = {},
                std::uint32_t seed = 1);

  int addLane(TrafficLane lane);  // -1 when the lane has fewer than two points
  const std::vector<TrafficLane>& lanes() const { return lanes_; }
  TrafficSettings settings;

  bool managerActive() const { return managerActive_; }
  void setManagerActive(bool active);
  bool spawnerActive() const { return spawnerActive_; }
  void setSpawnerActive(bool active) { spawnerActive_ = active; }

  void update(float dt, Vec3 player);
  int count() const;  // cars on the road
  const std::vector<Car>& cars() const { return cars_; }

  std::function<void(Vehicle&)> onSpawn, onDespawn;
  // The user value given to a new car's body and shapes (index into cars()).
  std::function<std::uintptr_t(std::size_t index)> userFor;

 private:
  bool trySpawn(Vec3 player);
  void despawn(Car& c);
  void laneEnded(Car& c);

  PhysicsWorld& world_;
  std::vector<VehicleSettings> models_;
  std::vector<TrafficLane> lanes_;
  struct SpawnSegment {
    int lane;
    std::size_t segment;
    float endsAt;  // running length up to the end of this segment
  };
  std::vector<SpawnSegment> spawnSegments_;  // reused by each spawn
  std::vector<Car> cars_;
  std::mt19937 rng_;
  float spawnTimer_ = 0;
  bool managerActive_ = true, spawnerActive_ = true;
};

}  // namespace cc
