/*
 * Gives physics and vehicle tests a ready engine and short helpers for making objects, colliders
 * and ground. Probes put on objects turn the contacts they receive into text lines in one shared
 * log. A test builds its objects, attaches probes, runs steps and then reads the log with take or
 * count.
 */
#pragma once
// An engine with the physics and vehicle services, and a behaviour that writes down the contacts
// it is told about.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "engine/vehicle/vehicle_types_registry.hpp"
#include "game/vehicles/game_vehicles.hpp"

namespace cc::test {

class ContactProbe : public Behaviour {
 public:
  // Borrowed, not owned; when null, contacts are still collected but no lines are written.
  std::vector<std::string>* out = nullptr;
  std::vector<Contact> contacts;
  std::function<void(const Contact&)> onEnter;  // runs inside the enter hook

  void note(const char* what, const Contact& c) {
    contacts.push_back(c);
    // A line reads like "Ball:tEnter:Ground", with "?" when the contact names no other object.
    if (out) out->push_back(object().name() + ":" + what + ":" + (c.other ? c.other->name() : "?"));
  }
  void onTriggerEnter(const Contact& c) override {
    note("tEnter", c);
    // Called after note, so the contact is already recorded if the callback changes the scene.
    if (onEnter) onEnter(c);
  }
  void onTriggerStay(const Contact& c) override { note("tStay", c); }
  void onTriggerExit(const Contact& c) override { note("tExit", c); }
  void onCollisionEnter(const Contact& c) override {
    note("cEnter", c);
    if (onEnter) onEnter(c);
  }
  void onCollisionStay(const Contact& c) override { note("cStay", c); }
  void onCollisionExit(const Contact& c) override { note("cExit", c); }
  void onTriggerEnter2D(const Contact& c) override { note("enter2D", c); }
};

struct PhysicsFixture {
  std::vector<std::string> log;  // outlives the engine, whose teardown may still write
  Engine engine;
  PhysicsService* physics = nullptr;

  // Types are registered before the services are added, and the game's vehicles go into the
  // presets of the new vehicle service.
  PhysicsFixture() {
    registerPhysicsTypes(engine.registry());
    registerVehicleTypes(engine.registry());
    physics = &engine.addService(std::make_unique<PhysicsService>(engine));
    registerGameVehicles(engine.addService(std::make_unique<VehicleService>(engine)).presets());
  }
  // Replacing the scene here ends the test's objects while the engine, its services and the log
  // still exist.
  ~PhysicsFixture() { engine.scenes().switchTo(std::make_unique<Scene>(engine, "end", -1)); }

  Object& make(const std::string& name, Vec3 at = {}, Object* parent = nullptr) {
    Object& o = engine.scene().createObject(name, parent);
    o.transform().setPosition(at);
    return o;
  }
  ContactProbe& probe(Object& o) {
    auto& p = o.addComponent<ContactProbe>();
    p.out = &log;
    return p;
  }
  BoxCollider& box(Object& o, Vec3 size, bool trigger = false) {
    auto& b = o.addComponent<BoxCollider>();
    b.size = size;
    b.isTrigger = trigger;
    physics->syncTransforms();  // fields set after the component went live
    return b;
  }
  Object& ground() {
    Object& g = make("Ground");
    auto& s = g.addComponent<PhysicsSettings>();
    s.groundPlane = true;
    // Setting the field alone is not enough; apply puts the ground plane into effect.
    s.apply();
    return g;
  }
  void steps(int n) {
    // Each frame is 0.02 s, so steps(50) covers one second.
    for (int i = 0; i < n; ++i) engine.frame(0.02f);
  }
  std::vector<std::string> take() {
    auto l = std::move(log);
    // A moved-from vector has no guaranteed content, so it is cleared to start the next stretch
    // empty.
    log.clear();
    return l;
  }
  // Counts whole lines that match exactly, written since the last take.
  int count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }
};

}  // namespace cc::test
