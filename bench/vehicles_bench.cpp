// Vehicle figures: 30 vehicles (the player's truck, 2 police cars chasing it, 27 traffic cars)
// on a ring road of 2 km, stepped in 1/60 s frames with the 0.02 s physics step; and the
// same 30 raycast vehicles in a bare Bullet world for comparison.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/vehicle/ai_driver.hpp"
#include "engine/vehicle/driving_ai.hpp"
#include "engine/vehicle/traffic_manager.hpp"
#include "engine/vehicle/traffic_spawner.hpp"
#include "engine/vehicle/traffic_system.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "engine/vehicle/vehicle_types_registry.hpp"
#if __has_include("engine/nav/nav_mesh.hpp")
#include "engine/nav/nav_mesh.hpp"
#include "game/vehicles/game_vehicles.hpp"
#define CC_BENCH_NAV 1
#endif

namespace {

using cc::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
// The step is longer than the frame, so some frames run none: the first leaves 0.0167 s waiting,
// the second reaches 0.0333, runs one step and keeps 0.0133. Six frames average five steps.
constexpr float kStep = 0.02f;
constexpr float kHalfX = 300, kHalfZ = 200;  // ring road 600 x 400 m: 2 km round

// One lane round the block, `offset` metres outside the road's centre line.
std::vector<Vec3> ringLane(float offset, bool clockwise) {
  std::vector<Vec3> p;
  const float x = kHalfX + offset, z = kHalfZ + offset;
  auto edge = [&](Vec3 a, Vec3 b) {
    // Rounded down, so points lie slightly over 10 m apart: with offset 3 the 606 m edge gives 60
    // pieces and the 406 m edge 40, 200 points in all. An edge under 10 m would give none.
    int n = int(cc::distance(a, b) / 10);
    // Stops short of b, where the next edge begins, so no corner appears twice and the list closes
    // as a loop.
    for (int i = 0; i < n; ++i) p.push_back(cc::lerp(a, b, float(i) / float(n)));
  };
  edge({-x, 0, -z}, {x, 0, -z});
  edge({x, 0, -z}, {x, 0, z});
  edge({x, 0, z}, {-x, 0, z});
  edge({-x, 0, z}, {-x, 0, -z});
  if (clockwise) std::reverse(p.begin(), p.end());
  return p;
}

struct Scene30 {
  // Declared first, hence destroyed last, after the vehicles and traffic built on it.
  cc::PhysicsWorld world;
  std::unique_ptr<cc::Vehicle> truck;
  std::unique_ptr<cc::DrivingAi> truckAi;
  std::vector<std::unique_ptr<cc::Vehicle>> police;
  std::vector<std::unique_ptr<cc::DrivingAi>> policeAi;
  std::unique_ptr<cc::TrafficSystem> traffic;
#ifdef CC_BENCH_NAV
  cc::NavMesh nav;
#endif
  float acc = 0;

  Scene30() {
    world.addGroundPlane();
#ifdef CC_BENCH_NAV
    cc::NavGeometry g;
    // Read as centre and half extents: the top lies at y = 0, and 6 m either side of the centre
    // line takes in both lanes at 3 m. The extra 6 m of length joins the strips at the corners.
    g.addBox({{0, -0.25f, -kHalfZ}, {kHalfX + 6, 0.25f, 6}, {}});
    g.addBox({{0, -0.25f, kHalfZ}, {kHalfX + 6, 0.25f, 6}, {}});
    g.addBox({{-kHalfX, -0.25f, 0}, {6, 0.25f, kHalfZ + 6}, {}});
    g.addBox({{kHalfX, -0.25f, 0}, {6, 0.25f, kHalfZ + 6}, {}});
    nav.build(g);
#endif
    auto outer = ringLane(3, false);
    cc::VehicleSettings ts = cc::vehicles::truck();
    truck = std::make_unique<cc::Vehicle>(world, ts, outer[0] + Vec3{0, ts.rideHeight(), 0}, cc::Quat::euler(0, 90, 0));
    truckAi = std::make_unique<cc::DrivingAi>(*truck);
    truckAi->followPath(outer, true, 70);
    cc::VehicleSettings ps = cc::vehicles::police();
    for (Vec3 at : {Vec3{-kHalfX - 3, 0, 0}, Vec3{kHalfX + 3, 0, 0}}) {
      police.push_back(std::make_unique<cc::Vehicle>(world, ps, at + Vec3{0, ps.rideHeight(), 0}, cc::Quat{}));
      policeAi.push_back(std::make_unique<cc::DrivingAi>(*police.back()));
      // The callback reads the truck's position when it is called, so the chase follows a moving
      // target. It captures this, so a scene must stay where it was built.
      policeAi.back()->chase([this] { return truck->position(); });
#ifdef CC_BENCH_NAV
      if (nav.valid())
        policeAi.back()->setPathSource([this](Vec3 a, Vec3 b, std::vector<Vec3>& c) { return nav.findPath(a, b, c); });
#endif
    }
    cc::TrafficSettings s;
    s.maxVehicles = 27;
    // The ring is about 730 m from corner to corner, so both radii cover the whole road wherever
    // the truck is.
    s.spawnRadius = 2000;
    s.minSpawnDistance = 20;
    s.despawnRadius = 5000;
    s.spawnInterval = 0;
    s.minSpacing = 25;
    traffic = std::make_unique<cc::TrafficSystem>(
        world, std::vector<cc::VehicleSettings>{cc::vehicles::car()}, s, 3);
    traffic->addLane({outer, true, 50, {}});
    traffic->addLane({ringLane(-3, true), true, 50, {}});
    // Stops at 27 cars or after 500 steps (10 s); if the road did not fill, the vehicles counter
    // shows fewer than 30.
    for (int i = 0; i < 500 && traffic->count() < 27; ++i) step();
    for (int i = 0; i < 250; ++i) step();  // 5 s to get everyone rolling
  }
  void step() {
    // The drivers and traffic update before the world, so the step that follows already uses their
    // decisions.
    truckAi->update(kStep);
    for (auto& ai : policeAi) ai->update(kStep);
    traffic->update(kStep, truck->position());
    world.step(kStep);
    world.takeEvents();
  }
  void frame() {
    for (acc += kFrame; acc >= kStep; acc -= kStep) step();
  }
  int vehicles() const { return 1 + int(police.size()) + traffic->count(); }
  float meanKmh() const {
    float sum = truck->speedKmh();
    for (auto& p : police) sum += p->speedKmh();
    // Entries that are off the road are skipped, so the mean holds only while count() counts the
    // same onRoad cars. The truck and police keep the divisor above zero.
    for (auto& c : traffic->cars())
      if (c.onRoad) sum += c.vehicle->speedKmh();
    return sum / float(vehicles());
  }
};

void BM_Vehicles30(benchmark::State& state) {
  // Building and warming up come before the loop, so they are not timed.
  Scene30 scene;
  for (auto _ : state) scene.frame();
  state.counters["vehicles"] = scene.vehicles();
#ifdef CC_BENCH_NAV
  state.counters["navMesh"] = scene.nav.valid() ? 1 : 0;
#endif
  state.counters["truckKmh"] = scene.truck->speedKmh();
  state.counters["meanKmh"] = scene.meanKmh();
}
BENCHMARK(BM_Vehicles30)->Unit(benchmark::kMicrosecond);

// The same chassis and wheels, driven with fixed inputs, in a Bullet world with nothing else.
struct Raw30 {
  // Bullet keeps plain pointers to these parts, so they are declared before the world and outlive
  // it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btStaticPlaneShape planeShape{btVector3(0, 1, 0), 0};
  std::unique_ptr<btRigidBody> plane;
  // Neither a compound shape nor the world owns what is added to it, so these lists do.
  std::vector<std::unique_ptr<btCompoundShape>> shapes;
  std::vector<std::unique_ptr<btBoxShape>> boxes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btDefaultVehicleRaycaster>> casters;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
  float acc = 0;

  // Builds a compound chassis, a body around it, then a raycast vehicle with two wheels per axle.
  // Bullet takes a body's origin as its centre of mass, so boxes and wheels are shifted by it and
  // the world position adds it back.
  void add(const cc::VehicleSettings& s, Vec3 at, float yaw, float steer) {
    auto shape = std::make_unique<btCompoundShape>(true, 0);
    for (const cc::BoxPart& b : s.chassis) {
      boxes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
      Vec3 c = b.center - s.centerOfMass;
      shape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z)), boxes.back().get());
    }
    btVector3 inertia;
    // Must follow the child boxes, as the compound derives its inertia from their bounds.
    shape->calculateLocalInertia(s.mass, inertia);
    auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(s.mass, nullptr, shape.get(), inertia));
    Vec3 p = at + Vec3{0, s.rideHeight(), 0} + s.centerOfMass;
    body->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), yaw * cc::kDeg2Rad), btVector3(p.x, p.y, p.z)));
    // A body that fell asleep would leave the simulation and make the step look cheaper.
    body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body.get());
    btRaycastVehicle::btVehicleTuning tuning;
    const float wheels = float(s.axles.size() * 2);
    // Bullet multiplies spring and damper forces by the chassis mass, so n wheels of stiffness k
    // have a critical damping of 2*sqrt(n*k) per unit mass, shared here among the wheels. Four
    // wheels of stiffness 25 give 2*sqrt(100)/4 = 5. It needs at least one axle.
    const float critical = 2.0f * std::sqrt(wheels * s.suspensionStiffness) / wheels;
    tuning.m_suspensionStiffness = s.suspensionStiffness;
    tuning.m_suspensionCompression = s.compressionDamping * critical;
    tuning.m_suspensionDamping = s.relaxationDamping * critical;
    tuning.m_maxSuspensionTravelCm = s.suspensionTravel * 100;
    tuning.m_frictionSlip = s.frictionSlip;
    // With Bullet's default gravity of 10, kept here, each wheel may push with up to three times
    // the vehicle's weight.
    tuning.m_maxSuspensionForce = s.mass * 30;
    casters.push_back(std::make_unique<btDefaultVehicleRaycaster>(&world));
    auto v = std::make_unique<btRaycastVehicle>(tuning, body.get(), casters.back().get());
    v->setCoordinateSystem(0, 1, 2);
    for (const cc::AxleSettings& a : s.axles)
      for (float side : {-1.0f, 1.0f}) {
        Vec3 m = Vec3{side * a.halfTrack, s.connectionHeight, a.z} - s.centerOfMass;
        // The last argument, a.steer, becomes m_bIsFrontWheel, which decides below which wheels
        // get the steering angle.
        v->addWheel(btVector3(m.x, m.y, m.z), btVector3(0, -1, 0), btVector3(-1, 0, 0), s.suspensionRest,
                    s.wheelRadius, tuning, a.steer);
      }
    for (int i = 0; i < v->getNumWheels(); ++i) {
      v->applyEngineForce(s.mass * 0.4f, i);  // light cruise on every wheel
      v->setSteeringValue(v->getWheelInfo(i).m_bIsFrontWheel ? steer : 0, i);
    }
    world.addAction(v.get());
    shapes.push_back(std::move(shape));
    bodies.push_back(std::move(body));
    vehicles.push_back(std::move(v));
  }

  Raw30() {
    plane = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &planeShape));
    world.addRigidBody(plane.get());
    // Each circles on its own patch of the plane, so none collide: the cheapest possible case.
    for (int i = 0; i < 30; ++i) {
      cc::VehicleSettings s = i == 0 ? cc::vehicles::truck()
                                     : (i < 3 ? cc::vehicles::police() : cc::vehicles::car());
      // Six columns by five rows, 150 m apart: i = 7 is column 1, row 1, at x = -225, z = -150. At
      // 0.05 rad a vehicle with 3 m between its axles would circle at a radius of about 60 m,
      // which fits that spacing.
      add(s, {float(i % 6) * 150.0f - 375.0f, 0, float(i / 6) * 150.0f - 300.0f}, 0, 0.05f);
    }
    for (int i = 0; i < 300; ++i) frame();
  }
  ~Raw30() {
    // The lists are declared after the world and so die before it; removing everything first
    // leaves the world no pointers to dead objects.
    for (auto& v : vehicles) world.removeAction(v.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeRigidBody(plane.get());
  }
  void frame() {
    for (acc += kFrame; acc >= kStep; acc -= kStep) {
      for (auto& v : vehicles) {  // a bare cruise control at 50 km/h
        float f = std::fabs(v->getCurrentSpeedKmHour()) < 50 ? v->getRigidBody()->getMass() * 0.4f : 0.0f;
        for (int i = 0; i < v->getNumWheels(); ++i) v->applyEngineForce(f, i);
      }
      // Zero substeps makes Bullet take one step of exactly kStep; otherwise it would cut the time
      // into its own 1/60 s steps and do different work from BM_Vehicles30.
      world.stepSimulation(kStep, 0);
    }
  }
};

void BM_RawBullet30(benchmark::State& state) {
  Raw30 raw;
  for (auto _ : state) raw.frame();
  state.counters["vehicles"] = double(raw.vehicles.size());
  double sum = 0;
  for (auto& v : raw.vehicles) sum += std::fabs(v->getCurrentSpeedKmHour());
  state.counters["meanKmh"] = sum / double(raw.vehicles.size());
}
BENCHMARK(BM_RawBullet30)->Unit(benchmark::kMicrosecond);

// The ring of BM_Vehicles30 built from scene objects and components, as a level is: the physics
// service syncing transforms and delivering contacts, 20 checkpoint triggers along the road, the
// player's truck, 2 police AI drivers and a traffic manager with 27 cars. Frames of 1/60 s.
class GateCounter : public cc::Behaviour {
 public:
  int enters = 0;
  void onTriggerEnter(const cc::Contact&) override { ++enters; }
};

struct ComponentScene30 {
  cc::Engine engine;
  // Plain pointers to components that belong to the scene's objects, for use only while that scene
  // lives.
  cc::VehicleController* truck = nullptr;
  cc::TrafficManager* traffic = nullptr;
  std::vector<GateCounter*> gates;

  ComponentScene30() {
    cc::registerPhysicsTypes(engine.registry());
    cc::registerVehicleTypes(engine.registry());
    engine.addService(std::make_unique<cc::PhysicsService>(engine));
    // The presets are registered before the first VehicleController is made, since the police ask
    // for theirs by name.
    cc::registerGameVehicles(engine.addService(std::make_unique<cc::VehicleService>(engine)).presets());
    cc::Scene& sc = engine.scene();
    sc.createObject("World").addComponent<cc::PhysicsSettings>().groundPlane = true;
    sc.find("World")->getComponent<cc::PhysicsSettings>()->apply();
    auto outer = ringLane(3, false);
    for (int i = 0; i < 20; ++i) {
      cc::Object& g = sc.createObject("Gate" + std::to_string(i));
      // Multiplying before dividing spreads the gates evenly: with 200 points, gate 3 sits at
      // point 30, and gates are about 100 m apart.
      g.transform().setPosition(outer[std::size_t(i) * outer.size() / 20] + Vec3{0, 2, 0});
      auto& box = g.addComponent<cc::BoxCollider>();
      // Centred on the outer lane, the 14 m box reaches from 4 m inside the road's centre line to
      // 10 m outside, so the inner lane passes through it too. At 4 m high and centred at 2 m, it
      // stands on the ground.
      box.size = {14, 4, 14};
      box.isTrigger = true;
      gates.push_back(&g.addComponent<GateCounter>());
    }
    cc::Object& t = sc.createObject("Truck");
    t.setTag("Player");
    truck = &t.addComponent<cc::VehicleController>();
    truck->teleport(outer[0], cc::Quat::euler(0, 90, 0));
    auto& ai = t.addComponent<cc::AiDriver>();
    ai.waypoints = outer;
    ai.targetSpeed = 70;
    for (Vec3 at : {Vec3{-kHalfX - 3, 0, 0}, Vec3{kHalfX + 3, 0, 0}}) {
      cc::Object& p = sc.createObject("Police");
      auto& v = p.addComponent<cc::VehicleController>();
      v.preset = "police";
      // The preset is changed after the component was added, so the vehicle is rebuilt before it
      // is placed.
      v.rebuild();
      v.teleport(at, {});
      p.addComponent<cc::AiDriver>().chaseTarget = &t;
    }
    cc::Object& m = sc.createObject("Traffic");
    for (bool cw : {false, true}) {
      cc::Object& lane = sc.createObject(cw ? "Inner" : "Outer", &m);
      for (Vec3 w : ringLane(cw ? -3 : 3, cw)) sc.createObject("W", &lane).transform().setPosition(w);
    }
    traffic = &m.addComponent<cc::TrafficManager>();
    // The same figures as in Scene30, so that the two benchmarks can be compared.
    traffic->maxVehicles = 27;
    traffic->spawnRadius = 2000;
    traffic->minSpawnDistance = 20;
    traffic->despawnRadius = 5000;
    traffic->spawnInterval = 0;
    traffic->minSpacing = 25;
    traffic->seed = 3;
    sc.createObject("Spawner", &m).addComponent<cc::TrafficSpawner>();
    for (int i = 0; i < 1500 && traffic->carCount() < 27; ++i) engine.frame(kStep);
    for (int i = 0; i < 300; ++i) engine.frame(kFrame);
  }
  // Swaps in an empty scene while the engine and its services still exist.
  ~ComponentScene30() { engine.scenes().switchTo(std::make_unique<cc::Scene>(engine, "end", -1)); }
};

void BM_VehicleComponents30(benchmark::State& state) {
  ComponentScene30 scene;
  for (auto _ : state) scene.engine.frame(kFrame);
  int enters = 0;
  // Nothing resets the gates before the loop, so the sum includes entries from the warm-up.
  for (auto* g : scene.gates) enters += g->enters;
  state.counters["vehicles"] = 3 + scene.traffic->carCount();
  state.counters["carsMade"] = double(scene.traffic->system()->cars().size());
  state.counters["truckKmh"] = scene.truck->speedKmh();
  state.counters["gateEnters"] = enters;
}
BENCHMARK(BM_VehicleComponents30)->Unit(benchmark::kMicrosecond);

// The service's own cost per step: 100 resting crates and 500 static colliders, each compared
// with its object every step, and the contacts handed out.
void BM_PhysicsSync600(benchmark::State& state) {
  cc::Engine engine;
  cc::registerPhysicsTypes(engine.registry());
  engine.addService(std::make_unique<cc::PhysicsService>(engine));
  cc::Scene& sc = engine.scene();
  auto& ps = sc.createObject("World").addComponent<cc::PhysicsSettings>();
  ps.groundPlane = true;
  ps.apply();
  for (int i = 0; i < 500; ++i) {
    cc::Object& o = sc.createObject("Wall");
    // Rows of 25, 8 m apart, so the 2 m boxes never touch. They start at z = 300, far from the
    // crates, which end at z = 27.
    o.transform().setPosition({float(i % 25) * 8.0f, 1, float(i / 25) * 8.0f + 300});
    o.addComponent<cc::BoxCollider>().size = {2, 2, 2};
  }
  for (int i = 0; i < 100; ++i) {
    cc::Object& o = sc.createObject("Crate");
    o.transform().setPosition({float(i % 10) * 3.0f, 0.5f, float(i / 10) * 3.0f});
    o.addComponent<cc::BoxCollider>();
    o.addComponent<cc::RigidBody>().setMass(10);
  }
  for (int i = 0; i < 200; ++i) engine.frame(kStep);
  // The frame is as long as the physics step, so the timing is not blurred by frames that run no
  // step.
  for (auto _ : state) engine.frame(kStep);
  state.counters["bodies"] = double(engine.service<cc::PhysicsService>()->bodyCount());
  state.counters["colliders"] = double(engine.service<cc::PhysicsService>()->colliderCount());
  engine.scenes().switchTo(std::make_unique<cc::Scene>(engine, "end", -1));
}
BENCHMARK(BM_PhysicsSync600)->Unit(benchmark::kMicrosecond);

}  // namespace
