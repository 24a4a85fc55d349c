/*
 * Builds a TrafficSystem from the positions of child objects, steps it in fixedUpdate and mirrors
 * its cars with scene objects. onEnable tries the build and fixedUpdate tries again while there is
 * no system. Entry i of links_ belongs to car i of the system: the system asks for the object
 * through userFor when it makes a car, switches it through onSpawn and onDespawn, and update
 * copies the car's pose to it.
 */
#include "engine/vehicle/traffic_manager.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/vehicle/vehicle_service.hpp"

namespace cc {

namespace {
// Also a reserved name: build skips a child called this, so the car objects are not read as a
// lane.
constexpr const char* kCarParent = "Traffic Cars";
}  // namespace

// Returns the first problem found, or an empty string when the values can be used. Both build and
// the live settings update depend on it.
std::string TrafficManager::check() const {
  if (models.empty()) return "models must name at least one preset";
  const auto* vs = engine().service<VehicleService>();
  if (!vs) return "no vehicle service";
  for (const std::string& m : models)
    if (std::string why = vs->presets().check(m); !why.empty()) return "models: " + why;
  if (maxVehicles < 0) return "maxVehicles must not be negative (got " + std::to_string(maxVehicles) + ")";
  // Tests for finite first because a NaN would pass the comparison with zero.
  auto bad = [](float v) { return !std::isfinite(v) || v < 0; };
  if (bad(spawnRadius) || bad(minSpawnDistance) || bad(despawnRadius) || bad(spawnInterval) || bad(minSpacing) || bad(laneSpeedKmh))
    return "radii, spacing, interval and lane speed must be zero or more";
  if (minSpawnDistance > spawnRadius) return "minSpawnDistance must not exceed spawnRadius";
  if (carLayer < 0 || carLayer > 31) return "carLayer must be 0 to 31 (got " + std::to_string(carLayer) + ")";
  return {};
}

Object* TrafficManager::carObject(std::size_t i) const { return i < links_.size() ? links_[i].object.get() : nullptr; }

void TrafficManager::setSpawnerActive(bool on) {
  // Remembered here as well, since a spawner may switch on before the system exists; build passes
  // the value on.
  spawnerOn_ = on;
  if (system_) system_->setSpawnerActive(on);
}

// Does nothing once a system exists. Without a physics service, or with values that check refuses,
// system_ stays null and the other methods skip their work.
void TrafficManager::build() {
  if (system_) return;
  PhysicsService* ps = engine().service<PhysicsService>();
  if (!ps) return;
  if (std::string why = check(); !why.empty()) {
    engine().log().error("TrafficManager on '" + object().path() + "': " + why, "vehicle");
    return;
  }
  std::vector<VehicleSettings> settings;
  const VehiclePresets& presets = engine().service<VehicleService>()->presets();
  // The lookup result is used directly because check has already asked the presets about each
  // name.
  for (const std::string& m : models) settings.push_back(groundOrigin(*presets.find(m)));
  system_ = std::make_unique<TrafficSystem>(ps->world(), std::move(settings), currentSettings(), std::uint32_t(seed));
  system_->setSpawnerActive(spawnerOn_);

  // A refused lane is logged and left out while the others still count.
  auto addLane = [&](std::vector<Vec3> pts) {
    TrafficLane lane;
    lane.points = std::move(pts);
    lane.loop = loopLanes;
    lane.speedKmh = laneSpeedKmh;
    if (system_->addLane(std::move(lane)) < 0)
      engine().log().error("TrafficManager on '" + object().path() + "': a lane needs two or more waypoints", "vehicle");
  };
  // One child with children of its own is enough to choose the nested layout, and childless direct
  // children are then ignored.
  bool nested = false;
  for (const auto& child : object().children()) {
    if (child->destroyed() || child->name() == kCarParent || child->childCount() == 0) continue;
    nested = true;
    std::vector<Vec3> pts;
    for (const auto& wp : child->children()) pts.push_back(wp->transform().position());
    addLane(std::move(pts));
  }
  if (!nested) {
    std::vector<Vec3> pts;
    for (const auto& wp : object().children())
      if (!wp->destroyed() && wp->name() != kCarParent) pts.push_back(wp->transform().position());
    if (!pts.empty()) addLane(std::move(pts));
  }
  if (system_->lanes().empty())
    engine().log().error("TrafficManager on '" + object().path() + "': no lanes (children with waypoint children)", "vehicle");

  // One object per car, made as the system creates cars.
  system_->userFor = [this, ps](std::size_t index) -> std::uintptr_t {
    if (!carParent_) carParent_ = &scene().createObject(kCarParent, &object());
    Object* parent = carParent_.get();
    Object* o = nullptr;
    const std::size_t model = index < system_->cars().size() ? std::size_t(system_->cars()[index].model) : 0;
    if (model < carTemplates.size() && carTemplates[model]) o = &scene().instantiate(*carTemplates[model], parent);
    else o = &scene().createObject("Traffic Car", parent);
    o->setName("Traffic Car " + std::to_string(index));
    o->setTag("Traffic");
    o->setLayer(carLayer);
    o->setActive(true);
    // Grows the list to keep its indexes equal to those of the system's cars.
    if (links_.size() <= index) links_.resize(index + 1);
    links_[index].object = o;
    links_[index].key = ps->addExternal(*o);
    return links_[index].key;
  };
  // The callback gets only the vehicle, so the car's index is found by comparing addresses. This
  // matters for a reused car, whose object was switched off when it was parked.
  system_->onSpawn = [this](Vehicle& v) {
    for (std::size_t i = 0; i < system_->cars().size() && i < links_.size(); ++i)
      if (system_->cars()[i].vehicle.get() == &v)
        if (Object* o = links_[i].object.get()) o->setActive(true);
  };
  // The object is switched off, not destroyed, because the parked car may return under the same
  // index.
  system_->onDespawn = [this](Vehicle& v) {
    for (std::size_t i = 0; i < system_->cars().size() && i < links_.size(); ++i)
      if (system_->cars()[i].vehicle.get() == &v)
        if (Object* o = links_[i].object.get()) o->setActive(false);
  };
}

// Leaves aheadMask at its default, so a mask set directly on the system lasts only until the next
// fixedUpdate with valid values.
TrafficSettings TrafficManager::currentSettings() const {
  TrafficSettings ts;
  ts.spawnRadius = spawnRadius;
  ts.minSpawnDistance = minSpawnDistance;
  ts.despawnRadius = despawnRadius;
  ts.maxVehicles = maxVehicles;
  ts.spawnInterval = spawnInterval;
  ts.minSpacing = minSpacing;
  ts.layer = carLayer;
  return ts;
}

// Centre of the spawn and despawn distances; without a player, traffic gathers round this object.
Vec3 TrafficManager::playerPosition() const {
  if (Object* p = player.get()) return p->transform().position();
  if (Object* p = scene().findWithTag("Player")) return p->transform().position();
  return transform().position();
}

void TrafficManager::onEnable() {
  build();
  if (system_) system_->setManagerActive(true);
}

void TrafficManager::onDisable() {
  if (system_) system_->setManagerActive(false);
}

void TrafficManager::fixedUpdate() {
  if (!system_) build();
  if (!system_) return;
  // Values changed since the build count from now on (lanes and models stay).
  if (check().empty()) system_->settings = currentSettings();
  system_->update(engine().clock().fixedDeltaTime, playerPosition());
}

void TrafficManager::update() {
  if (!system_) return;
  const auto& cars = system_->cars();
  for (std::size_t i = 0; i < cars.size() && i < links_.size(); ++i) {
    // Parked cars keep their last pose, as their objects are switched off.
    if (!cars[i].onRoad) continue;
    if (Object* o = links_[i].object.get()) {
      o->transform().setPosition(cars[i].vehicle->position());
      o->transform().setRotation(cars[i].vehicle->rotation());
    }
  }
}

void TrafficManager::onDestroy() {
  // The cars' bodies live in the physics world, which outlives this component.
  if (PhysicsService* ps = engine().service<PhysicsService>())
    for (CarLink& l : links_) ps->removeExternal(l.key);
  // Cleared only after the keys are handed back, because this list is the manager's record of
  // them.
  links_.clear();
  system_.reset();
}

}  // namespace cc
