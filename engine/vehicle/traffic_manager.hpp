#pragma once
// Road traffic on a scene object. Lanes come from its children: each child holding waypoint
// children is one lane (waypoints in child order); with no such child, the direct children
// form one lane. Cars (driving AI vehicles) appear around the player while a TrafficSpawner
// switches spawning on, and run only while this object is active: deactivating it parks them.
// Each car is mirrored by a child object (tag "Traffic") that moves with it, copied from
// carTemplates when given (the art), so contacts and the renderer see an object.
#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/vehicle/traffic_system.hpp"
#include "engine/vehicle/vehicle_controller.hpp"

namespace cc {

class TrafficManager : public Behaviour {
 public:
  std::vector<std::string> models;  // preset names, one per car look
  std::vector<Ref<Object>> carTemplates;  // by model index; optional
  Ref<Object> player;                     // default: the object tagged "Player"
  int maxVehicles = 20;
  float spawnRadius = 180, minSpawnDistance = 50, despawnRadius = 240;
  float spawnInterval = 0.25f, minSpacing = 18;
  float laneSpeedKmh = 50;
  bool loopLanes = true;
  int carLayer = 0;
  int seed = 1;

  bool spawnerActive() const { return spawnerOn_; }
  void setSpawnerActive(bool on);
  int carCount() const { return system_ ? system_->count() : 0; }
  std::size_t laneCount() const { return system_ ? system_->lanes().size() : 0; }
  TrafficSystem* system() const { return system_.get(); }
  // The object standing for a car, or null.
  Object* carObject(std::size_t index) const;
  std::string check() const;

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void update() override;
  void onDestroy() override;

 private:
  void build();
  TrafficSettings currentSettings() const;
  Vec3 playerPosition() const;
  std::unique_ptr<TrafficSystem> system_;
  struct CarLink {
    Ref<Object> object;
    std::uintptr_t key = 0;
  };
  std::vector<CarLink> links_;
  Ref<Object> carParent_;
  bool spawnerOn_ = false;
};

}  // namespace cc
