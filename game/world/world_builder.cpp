/*
 * Builds the drivable world when the scene wakes, from three JSON tables for the roads, the levels
 * and the trucks. The tables are read in full before anything is created, and an error in one of
 * them leaves the world unbuilt. Static parts are made in a holding scene and adopted at the end,
 * while vehicles and traffic are added to objects of the live scene. The level lists are then
 * handed to the level controller and the story reader, and built_ is set last, so others can wait
 * for it before using the layout.
 */
#include "game/world/world_builder.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/vehicle/ai_driver.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/traffic_manager.hpp"
#include "engine/vehicle/traffic_spawner.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/one_per_scene.hpp"
#include "game/level/book_reading_script.hpp"
#include "game/level/game_controler.hpp"
#include "game/world/component_maker.hpp"
#include "game/core/world_parts.hpp"

namespace cc {

namespace {

// Right-hand traffic: a lane runs this far right of the road's centre line.
constexpr float kLaneOffset = 2.5f;
constexpr int kTrafficLooks = 4;                    // car colours the moving traffic wears
constexpr Vec3 kParkedCarSize{1.9f, 1.5f, 4.3f};

// Shifts a path sideways, to the right of travel for a positive offset. The direction at a point
// runs from its previous to its next neighbour, so a corner is shifted along its diagonal: for
// (0,0,0), (0,0,10), (10,0,10) and an offset of 2.5, the middle point lands near (1.77, 0.1,
// 8.23). A loop wraps round for its neighbours, and the ends of an open path use their one
// adjoining leg.
std::vector<Vec3> offsetLane(const std::vector<Vec3>& pts, bool loop, float offset) {
  std::vector<Vec3> out;
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 prev = i > 0 ? pts[i - 1] : (loop ? pts[n - 1] : pts[i]);
    const Vec3 next = i + 1 < n ? pts[i + 1] : (loop ? pts[0] : pts[i]);
    const Vec3 d = (next - prev).normalized();
    const Vec3 right{d.z, 0, -d.x};
    out.push_back(pts[i] + right * offset + Vec3{0, 0.1f, 0});
  }
  return out;
}

}  // namespace

// Level numbers start at one. With repeatFirstLevel set, whatever number is asked for gives level
// 1.
const LevelSpec* WorldBuilder::levelSpec(int level) const { return career_.level(repeatFirstLevel > 0 ? 1 : level); }

// Returns an empty string on success, or the first error met, after which the later tables are not
// read. The order matters, as the career table is loaded against the finished layout. It writes
// only to its arguments, which lets the scene check at the end of registerType run it without
// touching the builder.
std::string WorldBuilder::readTables(WorldLayout& layout, CareerTable& career, std::vector<TruckSpec>& trucks) const {
  const std::string dir = engine().options().assetDir.string();
  Json doc;
  std::string err = readAssetJson(dir, worldTable, doc);
  if (err.empty()) {
    err = layout.load(doc);
    if (!err.empty()) err = worldTable + ": " + err;
  }
  if (err.empty()) err = readAssetJson(dir, careerTable, doc);
  if (err.empty()) {
    err = career.load(doc, layout);
    if (!err.empty()) err = careerTable + ": " + err;
  }
  if (err.empty()) err = readAssetJson(dir, truckTable, doc);
  if (err.empty()) {
    err = loadTrucks(doc, trucks);
    if (!err.empty()) err = truckTable + ": " + err;
  }
  return err;
}

bool WorldBuilder::loadTables() {
  if (auto err = readTables(layout_, career_, trucks_); !err.empty()) {
    engine().log().error("world: " + err + "; the world is not built", "world");
    return false;
  }
  return true;
}

void WorldBuilder::awake() {
  // The tables come last in this test, so they are not read when a world already stands. After a
  // failure built_ stays false, and code that asks for it, such as RoadReturn, treats the world as
  // absent.
  if (built_ || anotherHasBuilt(*this, "world", "world") || !loadTables()) return;
  ComponentMaker make(engine());
  // Built in a holding scene that is not live, so every component has its values before its
  // first hook runs; then moved under this object.
  Scene holding(engine(), "world-build", -1);
  Object& world = holding.createObject("Ground");
  buildGeometry(holding, world, make);
  if (scenery) buildScenery(holding, world);
  buildVehicles(make);
  buildTraffic();
  buildLevels(holding, make);
  placeStart();
  writeLevelData();
  // Adopted after the building steps are through, so the finished tree goes live in one move.
  scene().adopt(holding, world, &object());
  built_ = true;
}

// Fills parallel lists in which index i belongs to level i + 1. With repeatFirstLevel at 3, each
// list holds level 1's value three times.
void WorldBuilder::writeLevelData() {
  const std::size_t count = repeatFirstLevel > 0 ? static_cast<std::size_t>(repeatFirstLevel) : career_.levels().size();
  std::vector<float> times, limits;
  std::vector<int> traffic;
  std::vector<std::string> stories;
  for (std::size_t i = 0; i < count; ++i) {
    const LevelSpec* spec = levelSpec(static_cast<int>(i) + 1);
    // Stopping before any of the pushes keeps the four lists the same length.
    if (!spec) break;
    times.push_back(spec->time);
    limits.push_back(spec->speedLimit);
    traffic.push_back(spec->traffic);
    stories.push_back(spec->story);
  }
  if (gameControler* gc = levelController.get()) {
    gc->levelTime = times;
    gc->playerData.LevelSpeedLimits = limits;
    gc->levelTraffic = traffic;
  } else {
    engine().log().error("world: no level controller to give the level table to", "world");
  }
  if (BookReadingScript* story = storyReader.get()) story->story = stories;
}

void WorldBuilder::placeStart() {
  Object* pos = truckPos.get();
  if (!pos) return;
  const int level = engine().store().getInt("currentLevel");
  const LevelSpec* spec = levelSpec(level);
  // A stored number with no level in the table falls back to level 1.
  if (!spec) spec = career_.level(1);
  if (!spec) return;
  if (spec->startAt && !freeMode) {
    // The table's point is flat: its y is the world's z.
    pos->transform().setPosition({spec->startAt->x, 0, spec->startAt->y});
    pos->transform().setEulerAngles({0, spec->startHeading, 0});
    return;
  }
  std::vector<std::string> first;
  if (freeMode) {
    // Free mode starts at the last node of the route, looking towards its first.
    first = {spec->route.back(), spec->route.front()};
  } else {
    // Only the first two nodes of this path are used, to find which way the truck sets off.
    first = layout_.route(spec->start, spec->route.front());
  }
  const Vec3 a = layout_.node(first.front());
  // A path of a single node gives no direction, so the truck then faces +z.
  const Vec3 b = first.size() > 1 ? layout_.node(first[1]) : a + Vec3{0, 0, 1};
  // A few metres into the first leg, on the right-hand lane.
  const Vec3 dir = (b - a).normalized();
  const Vec3 right{dir.z, 0, -dir.x};
  // With a at the origin and b at (0, 0, 100), the truck stands at (2.5, 0, 8).
  pos->transform().setPosition(a + dir * 8.0f + right * kLaneOffset);
  pos->transform().setEulerAngles({0, parts::heading(a, b), 0});
}

// Equips the cars and police cars already placed in the scene. Car i takes entry i of the truck
// table, so the two lists must keep the same order. One that already has a VehicleController is
// left as it is.
void WorldBuilder::buildVehicles(ComponentMaker& make) {
  for (std::size_t i = 0; i < playerCars.size(); ++i) {
    Object* truck = playerCars[i].get();
    if (!truck || truck->getComponent<VehicleController>()) continue;
    const TruckSpec* spec = i < trucks_.size() ? &trucks_[i] : nullptr;
    if (!spec) {
      engine().log().error("world: no truck table entry for " + truck->path(), "world");
      // The car stays in the scene without physics or controls, and the remaining cars are still
      // set up.
      continue;
    }
    truck->setTag("Player");
    parts::art(*truck, spec->art, false);
    auto& rb = truck->addComponent<RigidBody>();
    // The same figure goes to the controller below, so body and controller agree on the mass.
    rb.setMass(spec->mass);
    auto& vc = truck->addComponent<VehicleController>();
    vc.preset = "truck";
    vc.mass = spec->mass;
    vc.topSpeedKmh = spec->topSpeedKmh;
    vc.enginePower = spec->enginePower;
    vc.brakeForce = spec->brakeForce;
    vc.maxSteerDeg = spec->maxSteerDeg;
    vc.isPlayer = true;
    make.add(*truck, "PlayerLife");
    make.add(*truck, "MiniMapIcon", {{"shape", "Arrow"}});
  }
  Object* chased = nullptr;
  const int car = GameManager::Instance().carNumber;
  // A car number outside the list leaves the target null, for the police and the camera alike.
  if (car >= 0 && static_cast<std::size_t>(car) < playerCars.size()) chased = playerCars[static_cast<std::size_t>(car)].get();
  for (const auto& ref : policeCars) {
    Object* police = ref.get();
    if (!police || police->getComponent<VehicleController>()) continue;
    police->setTag("Enemy");
    parts::art(*police, "police_car", false);
    auto& rb = police->addComponent<RigidBody>();
    rb.setMass(1500);
    auto& vc = police->addComponent<VehicleController>();
    vc.preset = "police";
    auto& ai = police->addComponent<AiDriver>();
    ai.chaseTarget = chased;
    make.add(*police, "MiniMapIcon", {{"color", {1, 0.2, 0.2, 1}}});
  }
  if (Object* cam = playerCam.get()) {
    // A target already set in the scene is kept.
    if (auto* chase = cam->getComponent<ChaseCamera>(); chase && !chase->target) chase->target = chased;
  }
}

// Sets up moving and parked cars for each traffic band. The band number is the index into the
// manager, spawner and environment lists, and a short list or an empty slot skips just that part
// of the band.
void WorldBuilder::buildTraffic() {
  Scene& live = scene();
  // The looks of the moving cars: templates under an inactive holder, copied for each car.
  Object& looks = live.createObject("TrafficLooks");
  looks.setActive(false);
  std::vector<Ref<Object>> carLooks;
  for (int i = 0; i < kTrafficLooks; ++i) {
    Object& look = parts::place(live, "Car" + std::to_string(i), &looks, {});
    parts::art(look, "car:" + std::to_string(i), false);
    carLooks.emplace_back(&look);
  }
  for (const TrafficBandSpec& band : layout_.trafficBands) {
    const std::size_t b = static_cast<std::size_t>(band.band);
    Object* manager = b < trafficManagers.size() ? trafficManagers[b].get() : nullptr;
    if (manager && band.cars > 0 && !manager->getComponent<TrafficManager>()) {
      auto& tm = manager->addComponent<TrafficManager>();
      // One model name per look, so models and carTemplates have the same length.
      tm.models.assign(carLooks.size(), "car");
      tm.carTemplates = carLooks;
      tm.maxVehicles = band.cars;
      // Band 0 drives at 35 km/h with seed 17, band 2 at 45 with seed 19. The seeds are fixed, so
      // they do not change from run to run.
      tm.laneSpeedKmh = 35 + 5 * static_cast<float>(band.band);
      tm.seed = 17 + band.band;
      tm.loopLanes = true;
      int lane = 0;
      // Makes two lanes from one loop, one each way. The points are reversed before the shift, so
      // right of travel falls on the other side of the road, and on a straight the lanes lie 5 m
      // apart. The lane counter runs on across calls, which keeps the names distinct under one
      // manager.
      auto addLoop = [&](std::vector<Vec3> pts) {
        for (float side : {1.0f, -1.0f}) {
          std::vector<Vec3> way = pts;
          if (side < 0) std::reverse(way.begin(), way.end());
          Object& l = live.createObject("Lane" + std::to_string(lane++), manager);
          int k = 0;
          for (const Vec3& p : offsetLane(way, true, kLaneOffset)) parts::place(live, "P" + std::to_string(k++), &l, p);
        }
      };
      for (const std::string& name : band.roads) {
        if (name == "Town") {
          // Loops round the town's outer and inner blocks.
          addLoop({layout_.node("T00"), layout_.node("T40"), layout_.node("T44"), layout_.node("T04")});
          addLoop({layout_.node("T11"), layout_.node("T31"), layout_.node("T33"), layout_.node("T13")});
        } else if (const WorldRoad* r = layout_.road(name)) {
          // Open roads are closed into loops over the ring road's shortest way back.
          std::vector<std::string> chain = r->nodes;
          if (!r->loop) {
            auto back = layout_.route(chain.back(), chain.front());
            // Both ends of the way back are already in the chain, so only its middle is added: A,
            // B, C with a way back of C, D, A becomes A, B, C, D. A way back of two nodes adds
            // nothing, as the loop closes from the last point to the first anyway.
            if (back.size() > 2) chain.insert(chain.end(), back.begin() + 1, back.end() - 1);
          }
          std::vector<Vec3> pts;
          for (const auto& n : chain) pts.push_back(layout_.node(n));
          addLoop(pts);
        }
      }
    }
    Object* spawner = b < trafficSpawners.size() ? trafficSpawners[b].get() : nullptr;
    if (spawner && manager && band.cars > 0 && !spawner->getComponent<TrafficSpawner>()) {
      // Has to follow the manager's setup above, since it links to the component made there.
      spawner->addComponent<TrafficSpawner>().manager = manager->getComponent<TrafficManager>();
    }
    // Environment of a band: cars parked by the roads it uses.
    Object* env = b < environments.size() ? environments[b].get() : nullptr;
    // An environment that already has children is kept as it is. The count is halved in whole
    // numbers, so a band of 5 cars parks 2.
    if (env && band.cars > 0 && env->childCount() == 0) {
      for (int k = 0; k < band.cars / 2; ++k) {
        // Steps of seven spread the cars over the road list, and the band shifts the start: with
        // 10 roads, band 1 uses roads 1, 8 and 5 for its first three cars.
        const WorldRoad& r = layout_.roads()[static_cast<std::size_t>(k * 7 + band.band) % layout_.roads().size()];
        const Vec3 a = layout_.node(r.nodes[0]), c = layout_.node(r.nodes[1]);
        const Vec3 dir = (c - a).normalized();
        // On the road's first leg, 35% of the way along and 2.5 m beyond the right-hand edge: 7.5
        // m from the centre line of a road 10 m wide.
        const Vec3 at = lerp(a, c, 0.35f) + Vec3{dir.z, 0, -dir.x} * (layout_.roadWidth * 0.5f + 2.5f);
        Object& o = parts::place(live, "Parked" + std::to_string(k), env, at, parts::heading(a, c));
        parts::art(o, "car:" + std::to_string((k + band.band) % 8));
        auto& body = o.addComponent<BoxCollider>();  // parked cars are in the way, not ghosts
        body.size = kParkedCarSize;
        // The box is centred on its middle, so raising it by half its height, 0.75 m, rests it on
        // the ground.
        body.center = {0, kParkedCarSize.y * 0.5f, 0};
      }
    }
  }
}

void WorldBuilder::registerType(Registry& reg) {
  reg.add<WorldBuilder>("WorldBuilder")
      .field("worldTable", &WorldBuilder::worldTable)
      .field("careerTable", &WorldBuilder::careerTable)
      .field("truckTable", &WorldBuilder::truckTable)
      .field("levelsParent", &WorldBuilder::levelsParent)
      .field("truckPos", &WorldBuilder::truckPos)
      .field("playerCars", &WorldBuilder::playerCars)
      .field("policeCars", &WorldBuilder::policeCars)
      .field("trafficManagers", &WorldBuilder::trafficManagers)
      .field("trafficSpawners", &WorldBuilder::trafficSpawners)
      .field("environments", &WorldBuilder::environments)
      .field("freeMode", &WorldBuilder::freeMode)
      .field("repeatFirstLevel", &WorldBuilder::repeatFirstLevel)
      .range(0, kMaxRepeatedLevels)
      .field("playerCam", &WorldBuilder::playerCam)
      .field("levelController", &WorldBuilder::levelController)
      .field("storyReader", &WorldBuilder::storyReader)
      .field("scenery", &WorldBuilder::scenery)
      .readOnly("built", [](const WorldBuilder& w) { return w.built(); })
      // A scene whose tables cannot be read is refused as a whole, so a load never answers
      // ok over an empty world.
      .validate([](const WorldBuilder& w) {
        // Throwaway tables, so checking a scene leaves the builder's own unchanged. The error text
        // from readTables is the result, and an empty one means the tables can be read.
        WorldLayout layout;
        CareerTable career;
        std::vector<TruckSpec> trucks;
        return w.readTables(layout, career, trucks);
      });
}

}  // namespace cc
