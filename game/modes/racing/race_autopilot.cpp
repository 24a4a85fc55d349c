/*
 * Each step finds the race, projects the car onto the route, steers at a point ahead of it and
 * sets throttle or brake from a planned speed. The director, the pickups and the projection hint
 * are kept between steps and renewed when the scene changes. The two timers for getting unstuck
 * also carry over from step to step.
 */
#include "game/modes/racing/race_autopilot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/modes/racing/add_nos_value.hpp"
#include "game/modes/racing/race_director.hpp"

namespace cc {

bool RaceAutopilot::inRace(Engine& engine) {
  Scene& scene = engine.scene();
  // The whole scene is searched once when it changes; a director woken later is taken then.
  RaceDirector* woken = RaceDirector::Instance.get();
  // Instance may belong to another scene than the current one; such a director is ignored.
  if (woken && &woken->scene() != &scene) woken = nullptr;
  if (sceneKey_ != &scene || (!director_.get() && woken)) {
    sceneKey_ = &scene;
    director_ = woken ? woken : scene.findObjectOfType<RaceDirector>(true);
    hint_ = 0;
    pickups_.clear();
    for (AddNosValue* n : scene.findObjectsOfType<AddNosValue>()) pickups_.emplace_back(&n->object());
  }
  return director_.get() != nullptr;
}

// Plans the highest speed now, in km/h, from which every bend in the next 160 m can still be
// reached slowly enough.
float RaceAutopilot::plannedSpeed(const RaceDirector& d, float s, float topKmh) const {
  const RaceRoute& r = d.route();
  float target = topKmh / 3.6f;
  constexpr float kStep = 6;
  for (float ahead = 0; ahead < 160; ahead += kStep) {
    const Vec3 a = r.directionAt(s + ahead), b = r.directionAt(s + ahead + kStep * 2);
    const float turn = std::acos(std::clamp(dot(a, b), -1.0f, 1.0f));
    if (turn < 1e-3f) continue;
    const float radius = kStep * 2 / turn;
    const float corner = std::sqrt(lateralAccel * radius);
    // A turn of 0.2 rad over 12 m is a radius of 60 m, good for 22.6 m/s at 8.5 m/s^2. Found 54 m
    // ahead, it allows 34.8 m/s now, braking at 7 m/s^2 over 50 m.
    target = std::min(target, std::sqrt(corner * corner + 2 * brakeDecel * std::max(0.0f, ahead - 4)));
  }
  return target * 3.6f;
}

// Takes the first active pickup in list order between 5 and 90 m ahead. Its sideways offset, at
// most 4 m, counts half at 65 m and fully from 40 m on.
float RaceAutopilot::laneFor(const RaceDirector& d, float s) {
  const RaceRoute& r = d.route();
  for (const auto& ref : pickups_) {
    const Object* p = ref.get();
    if (!p || !p->activeInHierarchy()) continue;
    const Vec3 at = p->transform().position();
    const float sp = r.project(at);
    const float ahead = r.wrap(sp - s);
    // Eases over to it from 90 m out, so the car is not thrown sideways at speed.
    if (ahead > 5 && ahead < 90) {
      const float lateral = std::clamp(dot(at - r.pointAt(sp), r.rightAt(sp)), -4.0f, 4.0f);
      return lateral * std::clamp((90 - ahead) / 50, 0.0f, 1.0f);
    }
  }
  return 0;
}

bool RaceAutopilot::step(Engine& engine) {
  if (!inRace(engine)) return false;
  RaceDirector& d = *director_;
  Object* car = d.player.get();
  VehicleController* vc = car ? car->getComponent<VehicleController>() : nullptr;
  // Still true: the scene holds a race even if there is nothing to steer.
  if (!vc || d.route().empty()) return true;
  if (!d.running()) {
    vc->setDriverInput(0, 0, d.over() ? 1.0f : 0.0f);
    return true;
  }
  const RaceRoute& r = d.route();
  const Vec3 pos = car->transform().position();
  const float s = r.project(pos, hint_);
  const float v = vc->forwardSpeedKmh();
  // The aim point moves out with speed: 21 m at 72 km/h, within 8 to 26 m.
  const float look = std::clamp(7 + std::fabs(v) / 3.6f * 0.7f, 8.0f, 26.0f);
  const Vec3 aim = r.pointAt(s + look) + r.rightAt(s + look) * laneFor(d, s);
  const Vec3 local = car->transform().inverseTransformDirection(Vec3{aim.x - pos.x, 0, aim.z - pos.z});
  const float maxSteer = std::max(10.0f, vc->settings().maxSteerDeg);
  // The floor on local.z keeps the angle below 90 degrees when the aim point is beside or behind
  // the car. A point 3 m right and 20 m ahead is 8.5 degrees, which at 35 degrees of lock steers
  // 0.34.
  const float steer = std::clamp(std::atan2(local.x, std::max(0.5f, local.z)) * kRad2Deg / maxSteer * 1.4f, -1.0f, 1.0f);
  // Wedged against a barrier or a car: back out, wheel turned the other way, then go on.
  const float dt = engine.clock().fixedDeltaTime;
  if (reversing_ > 0) {
    reversing_ -= dt;
    vc->setDriverInput(-0.8f, -steer, 0);
    return true;
  }
  // More than 1.5 s below 4 km/h starts 1.6 s of reversing, from the next step on.
  stuck_ = std::fabs(v) < 4 ? stuck_ + dt : 0;
  if (stuck_ > 1.5f) {
    stuck_ = 0;
    reversing_ = 1.6f;
  }
  // The extra 20 km/h keep the throttle full on a straight: at top speed the error is still 20.
  const float target = plannedSpeed(d, s, vc->settings().topSpeedKmh + 20);
  const float err = target - v;
  float throttle = std::clamp(err * 0.15f, 0.0f, 1.0f), brake = 0;
  // Up to 3 km/h too fast the car just coasts, so throttle and brake do not alternate around the
  // target.
  if (err < -3) {
    throttle = 0;
    brake = std::clamp(-err * 0.06f, 0.05f, 1.0f);
  }
  vc->setDriverInput(throttle, steer, brake);
  return true;
}

}  // namespace cc
