/*
 * Free functions that work on the level controller's state and the shared GameManager flags. The
 * frame check drives the chase: speeding sets followTruck, which brings in a police car or lets
 * the active one drive, while a hit truck or a cleared flag makes it stand still or, far away,
 * disappear. Refuelling goes from popup to rewarded ad to refill, with time stopped meanwhile. A
 * reset freezes and lifts the bodies, then leaves the release to setMeshBlink, run by TruckReset;
 * resetAgain stays set until that routine ends and blocks both a second reset and the speed check.
 */
#include "game/level/police_and_fuel.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/vehicle/trailer_hitch.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "engine/store/store.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"
#include "game/level/truck_reset.hpp"

namespace cc {

namespace {

// Gives null for an index outside the list as well as for an empty reference, so callers need one
// check only.
Object* policeCar(gameControler& gc, int i) {
  const auto& cars = gc.playerData.PoliceCars;
  return (i >= 0 && static_cast<std::size_t>(i) < cars.size()) ? cars[static_cast<std::size_t>(i)].get() : nullptr;
}

bool anyPoliceActive(gameControler& gc) {
  Object* a = policeCar(gc, 0);
  Object* b = policeCar(gc, 1);
  return (a && a->activeSelf()) || (b && b->activeSelf());
}

// Cars enter 2 units above the navigation agent; without an agent the truck's position is used,
// and without a truck the origin.
Vec3 policeEntry(gameControler& gc) {
  Object* agent = gc.playerData.navAgent.get();
  Vec3 at = agent ? agent->transform().position() : (truckObject(gc) ? truckObject(gc)->transform().position() : Vec3{});
  return at + Vec3{0, 2, 0};
}

// A car with a vehicle controller is moved through its teleport, others by their transform; both
// keep the current rotation.
void placeVehicle(Object& car, Vec3 position) {
  if (auto* v = car.getComponent<VehicleController>()) {
    v->teleport(position, car.transform().rotation());
  } else {
    car.transform().setPosition(position);
  }
}

// Level numbers start at 1 and the list at 0, so level 3 is entry 2; a number outside the list
// gives null.
Object* levelObject(gameControler& gc) {
  const int L = gc.levelNumber();
  if (L < 1 || static_cast<std::size_t>(L) > gc.gameLevels.size()) return nullptr;
  return gc.gameLevels[static_cast<std::size_t>(L - 1)].get();
}

// The level's trailer when one is coupled to a vehicle.
bool levelTrailerCoupled(gameControler& gc) {
  Object* level = levelObject(gc);
  if (!level) return false;
  auto* trailer = level->getComponentInChildren<TrailerHitch>(true);
  return trailer && trailer->coupled();
}

// Rotation freeze on all three axes, in the rigid body's constraint flags.
constexpr int kFreezeRotation = static_cast<int>(freezeRotation);

// Sets or clears just the rotation bits, so other constraints on the body survive a reset.
void holdRotation(RigidBody& rb, bool on) {
  rb.setConstraints(on ? (rb.constraints() | kFreezeRotation) : (rb.constraints() & ~kFreezeRotation));
}

// Moved by code: the physics service pushes the new pose into the body before the next step.
void uprightBy(RigidBody& rb, Vec3 offset) {
  // Drops pitch and roll but keeps the heading: Euler angles (10, 90, 30) become (0, 90, 0).
  Transform& t = rb.transform();
  const Vec3 e = t.eulerAngles();
  t.setPosition(t.position() + offset);
  t.setRotation(Quat::euler(0, e.y, 0));
}

}  // namespace

int trafficBand(int level) {
  if (level >= 1 && level <= 10) return 0;
  if (level == 11 || level == 12) return 1;
  if (level >= 13 && level <= 17) return 2;
  if (level >= 18 && level <= 20) return 3;
  return -1;
}

void ActiveTraffic(gameControler& gc) {
  const int L = gc.levelNumber();
  const auto& table = gc.levelTraffic;
  // A filled levelTraffic table replaces the built-in ranges entirely. With an empty table level
  // 12 gives band 1; with a table its entry 11 decides, and a level past the table's end gives -1,
  // so nothing is activated.
  const int band = table.empty() ? trafficBand(L) : (L >= 1 && static_cast<std::size_t>(L) <= table.size() ? table[static_cast<std::size_t>(L - 1)] : -1);
  if (band < 0) return;
  auto activate = [band](const std::vector<Ref<Object>>& list) {
    // The three lists may differ in length, so the band is checked against each one.
    if (static_cast<std::size_t>(band) < list.size()) showObject(list[static_cast<std::size_t>(band)], true);
  };
  activate(gc.playerData.environments);
  activate(gc.playerData.trafficManagers);
  activate(gc.playerData.trafficSpawners);
}

void speedLimitCheck(gameControler& gc) {
  if (gc.gameOver || gc.gameWin || gc.gamePause || gc.resetAgain) return;
  GameManager& gm = GameManager::Instance();
  VehicleController* truck = truckVehicle(gc);
  const int L = gc.levelNumber();
  const auto& limits = gc.playerData.LevelSpeedLimits;
  if (truck && L >= 1 && static_cast<std::size_t>(L) <= limits.size()) {
    // The flag is only raised here: slowing down below the limit does not end a chase. While
    // isTruckHit is set, speeding cannot start a new one.
    if (truck->speedKmh() > limits[static_cast<std::size_t>(L - 1)] && !gm.isTruckHit) gm.followTruck = true;
  }
  if (gm.followTruck && !gm.isTruckHit) {
    if (!anyPoliceActive(gc)) {
      activePoliceCars(gc);
    } else {
      startPoliceCar(gc);
    }
  } else if (anyPoliceActive(gc)) {
    // Once the chase is off, a car more than 200 units from the truck is switched off with the
    // others; a nearer one stays visible with its controls disabled.
    Object* car = policeCar(gc, gc.randPoliceCarNum);
    Object* truckObj = truckObject(gc);
    if (car && truckObj && distance(car->transform().position(), truckObj->transform().position()) > 200) {
      disablePoliceCars(gc);
    } else {
      setCanControl(gc.policCarScript.get(), false);  // stands still
    }
    gc.once2 = false;
  }
}

void activePoliceCars(gameControler& gc) {
  const int count = static_cast<int>(gc.playerData.PoliceCars.size());
  if (count == 0) return;
  // The bounds are inclusive, so three cars give an index from 0 to 2. It is stored because later
  // checks and placements must use the same car.
  gc.randPoliceCarNum = gc.engine().random().rangeInclusive(0, count - 1);
  Object* car = policeCar(gc, gc.randPoliceCarNum);
  if (!car) return;
  const Vec3 at = policeEntry(gc);
  // Positioned before activation so that the car does not appear at its old place, then placed
  // again through its vehicle controller once active.
  car->transform().setPosition(at);
  car->setActive(true);
  placeVehicle(*car, at);
  gc.policCarScript = car->getComponent<VehicleController>();
  setCanControl(gc.policCarScript.get(), true);
}

void startPoliceCar(gameControler& gc) {
  setCanControl(gc.policCarScript.get(), true);
  if (gc.once2) {
    if (Object* car = policeCar(gc, gc.randPoliceCarNum)) placeVehicle(*car, policeEntry(gc));
  }
}

void disablePoliceCars(gameControler& gc) {
  for (const auto& car : gc.playerData.PoliceCars) showObject(car, false);
}

void activeFuelWatchAdPopup(gameControler& gc) {
  showObject(gc.playerData.fuelWatchAdPopup, true);
  // Game time stands still until fuelRefillbyWatchAd or hideFuelPopup sets the scale back to 1; a
  // new way to close this popup must do the same.
  gc.engine().setTimeScale(0);
}

void FuelRefill(gameControler& gc) {
  // The ad's callbacks can come later, so they hold a Ref instead of the raw reference and do
  // nothing when it yields null.
  Ref<gameControler> self(&gc);
  MobAdsNetwork* ads = MobAdsNetwork::instance.get();
  if (!ads) {
    NoInternetConnection(gc);
    return;
  }
  ads->ShowRewardedAd([self] { if (auto* c = self.get()) fuelRefillbyWatchAd(*c); },
                      [self] { if (auto* c = self.get()) NoInternetConnection(*c); });
}

void fuelRefillbyWatchAd(gameControler& gc) {
  showObject(gc.playerData.fuelWatchAdPopup, false);
  gc.countdown.refill();
  setCanControl(truckVehicle(gc), true);
  gc.engine().setTimeScale(1);
}

void hideFuelPopup(gameControler& gc) {
  gc.engine().setTimeScale(1);
  showObject(gc.playerData.fuelWatchAdPopup, false);
}

void NoInternetConnection(gameControler& gc) { showObject(gc.playerData.noInternetPopup, true); }
void hideInternetPopup(gameControler& gc) { showObject(gc.playerData.noInternetPopup, false); }

void resetCarFromStart(gameControler& gc, int /*unused*/) {
  if (gc.resetAgain) return;
  Random& random = gc.engine().random();
  const float r1 = random.range(0.5f, 0.7f);
  const float r2 = random.range(0.5f, 0.7f);
  // Taken before the bodies are touched; setMeshBlink gives it back as its last step.
  gc.resetAgain = true;
  Object* truck = truckObject(gc);
  RigidBody* rb = truck ? truck->getComponent<RigidBody>() : nullptr;
  if (rb) {
    rb->setVelocity({});
    rb->setAngularVelocity({});
    holdRotation(*rb, true);
  }
  // Read once and handed on to the routine, so a trailer frozen here is also released if it
  // uncouples in the meantime.
  const bool coupled = levelTrailerCoupled(gc);
  if (coupled) {
    // levelObject cannot be null here, since levelTrailerCoupled has just found a trailer in it.
    if (RigidBody* trailer = levelObject(gc)->getComponentInChildren<RigidBody>(true)) {
      const float r3 = random.range(0.5f, 0.7f);
      const float r4 = random.range(0.5f, 0.7f);
      trailer->setVelocity({});
      trailer->setAngularVelocity({});
      holdRotation(*trailer, true);
      uprightBy(*trailer, {r3, 1, r4});
    }
  }
  if (rb) {
    // Shifts the truck by 0.5 to 0.7 on x and z and lifts it by 1, then clears the velocities
    // again.
    uprightBy(*rb, {r1, 1, r2});
    rb->setVelocity({});
    rb->setAngularVelocity({});
  }
  TruckReset::on(gc).restart(setMeshBlink(gc, coupled));
}

// Timeline from the start: the truck becomes non-kinematic at 0.15 s, rotation is freed at 1.3 s
// and resetAgain clears at 2.3 s. Stopping the routine early leaves the rest undone, so whoever
// stops it must start another.
Routine setMeshBlink(gameControler& gc, bool trailerCoupled) {
  co_await waitSeconds(0.15);
  Object* truck = truckObject(gc);
  if (RigidBody* rb = truck ? truck->getComponent<RigidBody>() : nullptr) rb->setKinematic(false);
  co_await waitSeconds(0.15);
  co_await waitSeconds(1);
  // Looked up again after the waits, because a pointer from before them may no longer hold.
  truck = truckObject(gc);
  if (RigidBody* rb = truck ? truck->getComponent<RigidBody>() : nullptr) holdRotation(*rb, false);
  if (trailerCoupled) {
    if (Object* level = levelObject(gc)) {
      if (RigidBody* trailer = level->getComponentInChildren<RigidBody>(true)) {
        holdRotation(*trailer, false);
      }
    }
  }
  co_await waitSeconds(1);
  gc.resetAgain = false;
}

void repairCar(gameControler& gc) {
  if (VehicleController* v = truckVehicle(gc)) v->requestRepair();
}

}  // namespace cc
