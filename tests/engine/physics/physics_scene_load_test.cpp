/*
 * Loads real scene files from a temporary asset directory into an engine and checks what physics
 * and vehicles make of them. The fixture writes a scene list with two entries and keeps the second
 * as a slot that tests overwrite and load. A load reports through a string that is empty on
 * success. One test feeds it impossible values and expects one line of error with the running
 * scene untouched; the other loads a good scene, runs frames and inspects the resulting bodies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/modules.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "engine/vehicle/vehicle_types_registry.hpp"
#include "game/vehicles/game_vehicles.hpp"

namespace cc {
namespace {

namespace fs = std::filesystem;

// The directory name holds the process id and the test name, so tests running side by side in
// separate processes do not write over one another's scenes.
struct PhysicsSceneLoad : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("cc-physics-load-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<Engine> engine;

  PhysicsSceneLoad() {
    fs::create_directories(dir / "scenes");
    write("scenes/scenes.json", R"({"scenes": ["first", "second"]})");
    write("scenes/first.json", R"({"objects": [{"name": "Keep"}]})");
    EngineOptions o;
    o.assetDir = dir;
    engine = createEngine(o);
    registerGameVehicles(engine->service<VehicleService>()->presets());
  }
  // The engine is reset by hand because members are destroyed only after this body has run, which
  // would otherwise delete the asset directory under a live engine.
  ~PhysicsSceneLoad() override {
    engine.reset();
    fs::remove_all(dir);
  }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Overwrites the second scene and loads it by its index in scenes.json, 1. Returns the load
  // error, or an empty string on success.
  std::string load(const std::string& text) {
    write("scenes/second.json", text);
    return engine->scenes().loadNow(1);
  }
};

TEST_F(PhysicsSceneLoad, ImpossibleValuesFailTheLoadWithOneLineNamingTheValue) {
  // Makes scene 0 current first, so that a failed load has a scene to leave in place.
  ASSERT_EQ(engine->scenes().loadNow(0), "");
  struct Case {
    const char* component;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"type": "RigidBody", "mass": -5})", "object 'Crate': RigidBody: mass must be positive (got -5)"},
      {R"({"type": "RigidBody", "drag": -1})", "object 'Crate': RigidBody: drag must be zero or more (got -1)"},
      {R"({"type": "BoxCollider", "size": [0, 1, 1]})", "object 'Crate': BoxCollider: size must be positive on every axis (got (0, 1, 1))"},
      {R"({"type": "SphereCollider", "radius": -0.5})", "object 'Crate': SphereCollider: radius must be positive (got -0.5)"},
      {R"({"type": "CapsuleCollider", "direction": 3})", "object 'Crate': CapsuleCollider: direction must be 0 (x), 1 (y) or 2 (z) (got 3)"},
      {R"({"type": "PhysicsSettings", "ignoreCollisions": [[1, 40]]})", "object 'Crate': PhysicsSettings: ignoreCollisions layers must be 0 to 31 (got [1, 40])"},
      {R"({"type": "VehicleController", "enginePower": 0})", "object 'Crate': VehicleController: enginePower must be positive"},
      {R"({"type": "VehicleController", "preset": "tank"})", "object 'Crate': VehicleController: unknown preset \"tank\" (truck, car, police, trailer)"},
  };
  for (const Case& c : cases) {
    std::string err = load(std::string(R"({"objects": [{"name": "Crate", "components": [)") + c.component + "]}]}");
    EXPECT_NE(err.find("scenes/second.json: " + std::string(c.expected)), std::string::npos) << "got: " << err;
    EXPECT_EQ(err.find('\n'), std::string::npos);
    EXPECT_EQ(engine->scenes().activeIndex(), 0) << "the current scene stays";
    // The first scene holds one object without components, so the count is zero unless a rejected
    // file left a body behind.
    EXPECT_EQ(engine->service<PhysicsService>()->bodyCount(), 0u) << "nothing of the bad file was simulated";
  }
}

TEST_F(PhysicsSceneLoad, ASceneFileBuildsBodiesCollidersAndVehicles) {
  ASSERT_EQ(load(R"({"objects": [
    {"name": "World", "components": [{"type": "PhysicsSettings", "groundPlane": true, "ignoreCollisions": [[8, 9]]}]},
    {"name": "Crate", "position": [0, 4, 0], "components": [
      {"type": "RigidBody", "mass": 20, "constraints": 56},
      {"type": "BoxCollider", "size": [1, 1, 1]}]},
    {"name": "Truck", "tag": "Player", "position": [10, 0, 0], "components": [
      {"type": "VehicleController", "preset": "truck", "topSpeedKmh": 80}]},
    {"name": "Gate", "position": [0, 1, 30], "components": [{"type": "BoxCollider", "size": [8, 4, 1], "isTrigger": true}]}
  ]})"), "");
  auto* ps = engine->service<PhysicsService>();
  EXPECT_EQ(ps->bodyCount(), 2u) << "the crate and the truck (its rigid body added for it)";
  EXPECT_FALSE(ps->layersCollide(8, 9));
  // Two seconds in steps of 0.02 s, enough for the crate to drop from 4 m and settle with its
  // centre half its height above the ground.
  for (int i = 0; i < 100; ++i) engine->frame(0.02f);
  Object* crate = engine->find("Crate");
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(crate->getComponent<RigidBody>()->mass(), 20.0f);
  auto* truck = engine->find("Truck")->getComponent<VehicleController>();
  ASSERT_NE(truck->vehicle(), nullptr);
  // The speed in the file must reach the vehicle even though the same component also names a
  // preset.
  EXPECT_EQ(truck->vehicle()->settings().topSpeedKmh, 80.0f);
  EXPECT_EQ(engine->service<VehicleService>()->player(), truck);
}

}  // namespace
}  // namespace cc
