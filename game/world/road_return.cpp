/*
 * Counts how long the player's truck has stayed out of bounds while a level is running and, past
 * the grace time, starts a routine that moves it back behind a fade. The per-frame check, the fade
 * and the move are separate steps: update decides when, run handles the timing and the player's
 * control, and bringBack does the move, which bringBackNow also reaches directly. The returning_
 * flag stops update from starting a second return during the first. Roads and map size come from
 * the WorldBuilder on the same object, and until that has built, nothing counts as out of bounds.
 */
#include "game/world/road_return.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/image.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/trailer_hitch.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/world_parts.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"
#include "game/world/world_builder.hpp"

namespace cc {

namespace {

constexpr float kLane = 2.5f;  // right of the centre line, as the traffic drives
constexpr float kFadeSeconds = 0.35f;
constexpr float kMessageSeconds = 2.5f;

// Level numbers start at one and the list at zero, so level 1 is gameLevels[0]; a number outside
// the list gives null.
Object* levelObject(gameControler& gc) {
  const int L = gc.levelNumber();
  if (L < 1 || static_cast<std::size_t>(L) > gc.gameLevels.size()) return nullptr;
  return gc.gameLevels[static_cast<std::size_t>(L - 1)].get();
}

// Where the player is to drive next: the armed checkpoint or point, else the delivery finish.
Object* nextGoal(gameControler& gc) {
  Object* level = levelObject(gc);
  if (!level) return nullptr;
  // CheckPoints is searched before Points. A gate counts as armed when both it and its first child
  // are switched on, and the first such child in order wins.
  for (const char* chain : {"CheckPoints", "Points"}) {
    if (Object* parent = level->findChild(chain)) {
      for (const auto& c : parent->children()) {
        if (c->activeSelf() && c->childCount() > 0 && c->child(0)->activeSelf()) return c.get();
      }
    }
  }
  return level->findChild("Delivery");
}

}  // namespace

WorldBuilder* RoadReturn::world() const {
  if (auto* w = object().getComponent<WorldBuilder>(); w && w->built()) return w;
  return nullptr;
}

// The map is centred on the origin, so one limit serves all four sides: with a size of 4000 and a
// margin of 70, anything beyond 1930 on either axis is out. The road distance is worked out only
// for points inside that limit.
bool RoadReturn::outOfBounds(float x, float z) const {
  const WorldBuilder* w = world();
  if (!w) return false;
  const float inner = w->layout().size * 0.5f - edgeMargin;
  if (std::fabs(x) > inner || std::fabs(z) > inner) return true;
  return w->layout().distanceToRoad(x, z) > farFromRoad;
}

void RoadReturn::update() {
  gameControler* gc = levelController();
  // Clearing the count here means that time before a pause, a reset or the end of the level does
  // not add up with time after it.
  if (returning_ || !gc || !gc->countdown.running() || gc->gameOver || gc->gameWin || gc->gamePause || gc->resetAgain) {
    outFor_ = 0;
    return;
  }
  Object* truck = truckObject(*gc);
  if (!truck) return;
  const Vec3 p = truck->transform().position();
  if (!outOfBounds(p.x, p.z)) {
    outFor_ = 0;
    return;
  }
  // The grace time has to be unbroken, as one frame back in bounds sets the count to zero.
  outFor_ += engine().clock().deltaTime;
  if (outFor_ < grace) return;
  outFor_ = 0;
  startRoutine(run());
}

void RoadReturn::setFade(float alpha) {
  Image* img = fade.get();
  if (!img) return;
  // At zero alpha the image object is switched off rather than left transparent over the screen.
  // Without an image the return still runs, just with no fade.
  img->object().setActive(alpha > 0);
  img->color.a = alpha;
}

Routine RoadReturn::run() {
  returning_ = true;
  gameControler* gc = levelController();
  // Control is taken before the screen darkens and handed back after it clears, so the player does
  // not drive blind.
  if (gc) setCanControl(truckVehicle(*gc), false);
  // The loop stops short of full alpha: with frames of 0.1 s it sets 0, 0.29, 0.57 and 0.86, and
  // the call after it sets the final 1.
  for (float t = 0; t < kFadeSeconds; t += engine().clock().deltaTime) {
    setFade(t / kFadeSeconds);
    co_await nextFrame();
  }
  setFade(1);
  // The controller is looked up again after the waits, since the level may have changed or gone in
  // the frames between.
  gc = levelController();
  const bool moved = gc && bringBack(*gc);
  for (float t = 0; t < kFadeSeconds; t += engine().clock().deltaTime) {
    setFade(1 - t / kFadeSeconds);
    co_await nextFrame();
  }
  setFade(0);
  gc = levelController();
  // If the level was won or lost during the fade, control stays off.
  if (gc && !gc->gameOver && !gc->gameWin) setCanControl(truckVehicle(*gc), true);
  // Cleared before the message, so the bounds check is at work again while the text is still up.
  returning_ = false;
  if (!moved) co_return;
  showObject(message, true);
  co_await waitSeconds(kMessageSeconds);
  showObject(message, false);
}

bool RoadReturn::bringBack(gameControler& gc) {
  WorldBuilder* w = world();
  Object* truck = truckObject(gc);
  VehicleController* vc = truckVehicle(gc);
  // Nothing has been moved at this point or at the road check below, so a false result leaves the
  // truck where it was.
  if (!w || !truck || !vc) return false;
  const Vec3 at = truck->transform().position();
  Vec3 point, a, b;
  if (!w->layout().nearestRoad(at.x, at.z, point, a, b)) return false;
  // Face the end of the road nearer the next gate, so the way on is ahead.
  Vec3 dir = Vec3{b.x - a.x, 0, b.z - a.z}.normalized();
  if (Object* goal = nextGoal(gc)) {
    const Vec3 g = goal->transform().position();
    if (distance(g, a) < distance(g, b)) dir = dir * -1.0f;
  } else if (dot(dir, truck->transform().forward()) < 0) {
    // With no goal, the truck keeps the road direction closer to its present one; a negative dot
    // product means the two are more than 90 degrees apart.
    dir = dir * -1.0f;
  }
  const Vec3 right{dir.z, 0, -dir.x};
  // For a road running along +z, right is +x, so a nearest point of (100, 0, 50) puts the truck at
  // (102.5, 0, 50).
  const Vec3 ground = point + right * kLane;
  const Quat facing = Quat::euler(0, parts::heading({}, dir), 0);

  // A coupled trailer goes along, straight behind with its kingpin on the hitch.
  Object* level = levelObject(gc);
  TrailerHitch* hitch = level ? level->getComponentInChildren<TrailerHitch>(true) : nullptr;
  // Read before the truck moves, and true only for a trailer coupled to this very truck.
  const bool towing = hitch && hitch->coupled() && hitch->tractorObject().get() == truck;
  vc->teleport(ground, facing);
  if (towing) {
    Transform& t = hitch->transform();
    // Taken after the teleport, because it has to be the hitch's place at the truck's new
    // position.
    const Vec3 hitchPoint = truck->transform().transformPoint(vc->settings().hitchPoint);
    const Vec3 kingpinOffset = facing * hitch->settings().kingpin;
    // Subtracting the turned kingpin offset puts the kingpin itself on the hitch. Facing +z, a
    // hitch at (0, 1, -2) and a kingpin at (0, 1, 4) put the trailer's origin at (0, 0, -6).
    t.setPosition(hitchPoint - kingpinOffset);
    t.setRotation(facing);
    if (Trailer* tr = hitch->trailer()) tr->vehicle().teleport(t.position(), t.rotation());
    if (auto* rb = hitch->object().getComponent<RigidBody>()) {
      if (auto* ps = engine().service<PhysicsService>()) ps->bodyTeleported(*rb);
    }
  }
  if (ChaseCamera* cam = gc.playerData.playerCam.get()) cam->snap();
  // Counts moves made through bringBackNow as well as those of the routine.
  ++returns_;
  char line[96];
  std::snprintf(line, sizeof(line), "world: the truck was brought back to the road at (%.0f, %.0f)", static_cast<double>(ground.x),
                static_cast<double>(ground.z));
  engine().log().debug(line, "world");
  return true;
}

// Skips the fade, the control lock and the message. Registered under the name bringBack, as it
// takes no argument.
bool RoadReturn::bringBackNow() {
  gameControler* gc = levelController();
  return gc && bringBack(*gc);
}

void RoadReturn::registerType(Registry& reg) {
  reg.add<RoadReturn>("RoadReturn")
      .field("message", &RoadReturn::message)
      .field("fade", &RoadReturn::fade)
      .field("farFromRoad", &RoadReturn::farFromRoad)
      .range(20, 2000)
      .field("edgeMargin", &RoadReturn::edgeMargin)
      .range(0, 500)
      .field("grace", &RoadReturn::grace)
      .range(0, 10)
      .readOnly("returning", [](const RoadReturn& r) { return r.returning(); })
      .readOnly("returns", [](const RoadReturn& r) { return r.returns(); })
      .method("bringBack", &RoadReturn::bringBackNow);
}

}  // namespace cc
