/*
 * Measures steering, coasting, braking and camera lag by driving a truck with injected keys.
 * runHandlingCheck loads the career scene, then makes three runs through Driver, each beginning
 * with cruiseFromStart so that they share a pose and a speed. Time is counted in fixed frames of
 * 1/60 s, so the figures are in simulated seconds. A run that cannot reach its speed ends the
 * check with an error, and the figures gathered before it stay in the result.
 */
#include "game/world/handling_check.hpp"

#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input_service.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/world/world_builder.hpp"

namespace cc {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Degrees from the forward vector on the ground plane: 0 along +z, 90 along +x.
float headingOf(Quat q) {
  const Vec3 f = q * Vec3::forward();
  return std::atan2(f.x, f.z) * kRad2Deg;
}

// Brings an angle into -180 up to but not including 180, so a turn across the seam stays small:
// 350 becomes 530, then 170, then -10. fmod keeps the sign of its input, hence the added 360 for
// negatives.
float wrapDeg(float a) {
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}

// One driving session on the loaded level, keys pressed through the engine's input.
class Driver {
 public:
  // The truck must still stand at the level's start here, as every run teleports back to this
  // pose.
  Driver(Engine& e, VehicleController& vc, ChaseCamera* cam) : e_(e), vc_(vc), cam_(cam) {
    start_ = vc.transform().position();
    startRot_ = vc.transform().rotation();
  }

  Input& input() { return e_.service<InputService>()->input(); }
  void key(const char* name, bool down) { input().injectKey(name, down); }
  float speed() const { return vc_.forwardSpeedKmh(); }
  float heading() const { return headingOf(vc_.transform().rotation()); }
  // With no chase camera this falls back on the truck's heading, and the measured lag comes out as
  // 0.
  float cameraHeading() const { return cam_ ? headingOf(cam_->transform().rotation()) : heading(); }
  Vec3 position() const { return vc_.transform().position(); }

  // A cruise speed of 0 leaves the gas key as it is, which the coasting and braking runs need.
  void frame(float cruiseKmh) {
    // A player's cruise: gas while under the speed, off the gas above it.
    if (cruiseKmh > 0) key("Up", speed() < cruiseKmh);
    e_.frame(kFrame);
  }

  // Back to the start, then up to speed and steady there; false when it never got there.
  bool cruiseFromStart(float kmh) {
    for (const char* k : {"Up", "Down", "Left", "Right", "Space"}) key(k, false);
    vc_.teleport(start_, startRot_);
    if (cam_) cam_->snap();
    // Half a second without gas lets the truck settle after the teleport.
    for (int i = 0; i < 30; ++i) frame(0);
    int steady = 0;
    // Gives up after 40 s. Success takes 90 frames in a row, 1.5 s, within 1 km/h of the target;
    // one frame outside starts the count again.
    for (int i = 0; i < 60 * 40 && steady < 90; ++i) {
      frame(kmh);
      steady = std::fabs(speed() - kmh) < 1.0f ? steady + 1 : 0;
    }
    return steady >= 90;
  }

 private:
  Engine& e_;
  VehicleController& vc_;
  ChaseCamera* cam_;
  Vec3 start_;
  Quat startRot_;
};

// First time the share of `change` is reached by a series of heading changes.
float timeToShare(const std::vector<float>& series, float change, float share) {
  for (std::size_t i = 0; i < series.size(); ++i)
    if (std::fabs(series[i]) >= share * std::fabs(change)) return float(i) * kFrame;
  // A share never reached counts as the full length of the series.
  return float(series.size()) * kFrame;
}

}  // namespace

Json HandlingFigures::toJson() const {
  if (!error.empty()) return Json{{"error", error}};
  auto r = [](float v, double perUnit) { return std::round(double(v) * perUnit) / perUnit; };
  return Json{{"truck", truckName},
              {"tap_speed_kmh", r(tapSpeedKmh, 10)},
              {"tap_s", r(tapSeconds, 100)},
              {"heading_at_release_deg", r(headingAtReleaseDeg, 10)},
              {"heading_at_rest_deg", r(headingAtRestDeg, 10)},
              {"release_share", r(releaseShare, 100)},
              {"lift_off_decel_kmh_per_s", r(liftOffDecelKmhPerS, 100)},
              {"brake_distance_m", r(brakeDistanceM, 10)},
              {"camera_lag_s", r(cameraLagS, 100)}};
}

HandlingFigures runHandlingCheck(Engine& engine, int truck, float cruiseKmh, float tapSeconds, int level) {
  HandlingFigures out;
  Store& store = engine.store();
  // Only ever raises the stored Level, so higher progress is kept.
  if (store.getInt("Level") < level) store.setInt("Level", level);
  store.setInt("currentLevel", level);
  GameManager::Instance().carNumber = truck;
  if (std::string err = engine.scenes().loadNow(3); !err.empty()) {
    out.error = err;
    return out;
  }
  engine.frame(kFrame);
  gameControler* gc = gameControler::Instance.get();
  VehicleController* vc = gc ? gc->TruckScipt.get() : nullptr;
  if (!vc || !engine.service<InputService>()) {
    out.error = "the career scene has no player truck";
    return out;
  }
  for (WorldBuilder* wb : engine.scene().findObjectsOfType<WorldBuilder>()) {
    out.truckCount = int(wb->trucks().size());
    if (truck >= 0 && truck < out.truckCount) out.truckName = wb->trucks()[std::size_t(truck)].name;
  }
  gc->hidegamestory();
  // Filled far beyond need so that the countdown does not run out during the runs.
  gc->countdown.setFull(1e6f);
  gc->countdown.setLeft(1e6f);
  Driver d(engine, *vc, gc->playerData.playerCam.get());
  const std::string slow = "the truck did not hold " + std::to_string(int(cruiseKmh)) + " km/h on the level's start road";

  // A tap of the right arrow: the heading at release against the heading once the truck runs
  // straight again, and how long the camera's heading trails the truck's.
  if (!d.cruiseFromStart(cruiseKmh)) {
    out.error = slow;
    return out;
  }
  out.tapSpeedKmh = d.speed();
  out.tapSeconds = tapSeconds;
  const float h0 = d.heading(), c0 = d.cameraHeading();
  std::vector<float> truckTurn, camTurn;
  auto sample = [&] {
    truckTurn.push_back(wrapDeg(d.heading() - h0));
    camTurn.push_back(wrapDeg(d.cameraHeading() - c0));
  };
  // A tap of 0.3 s is 18 frames. At least one frame is held, so truckTurn has a sample to read at
  // release.
  const int held = std::max(1, int(std::lround(tapSeconds / kFrame)));
  d.key("Right", true);
  for (int i = 0; i < held; ++i) {
    d.frame(cruiseKmh);
    sample();
  }
  d.key("Right", false);
  out.headingAtReleaseDeg = truckTurn.back();
  // At rest means 60 frames in a row turning slower than 0.2 degrees per second; after 8 s the
  // last heading is taken anyway.
  for (int i = 0, still = 0; i < 60 * 8 && still < 60; ++i) {
    d.frame(cruiseKmh);
    sample();
    const float rate = std::fabs(truckTurn.back() - truckTurn[truckTurn.size() - 2]) / kFrame;
    still = rate < 0.2f ? still + 1 : 0;
  }
  out.headingAtRestDeg = truckTurn.back();
  // 6 degrees at release and 8 at rest give 0.75. A truck that hardly turned gives 0 rather than a
  // division by nearly nothing.
  out.releaseShare = std::fabs(out.headingAtRestDeg) > 1e-3f ? out.headingAtReleaseDeg / out.headingAtRestDeg : 0.0f;
  for (int i = 0; i < 60 * 3; ++i) {  // the camera settles too
    d.frame(cruiseKmh);
    sample();
  }
  // Both times are to 90% of the truck's final turn: truck at 0.6 s and camera at 1.1 s make a lag
  // of 0.5 s.
  out.cameraLagS = timeToShare(camTurn, out.headingAtRestDeg, 0.9f) - timeToShare(truckTurn, out.headingAtRestDeg, 0.9f);

  // Off the gas on the flat.
  if (!d.cruiseFromStart(cruiseKmh)) {
    out.error = slow;
    return out;
  }
  d.key("Up", false);
  const float v0 = d.speed();
  for (int i = 0; i < 120; ++i) d.frame(0);
  // The 120 frames last 2 s, so a drop from 35 to 31 km/h is 2 km/h per second.
  out.liftOffDecelKmhPerS = (v0 - d.speed()) / 2.0f;

  // Full brake to a halt.
  if (!d.cruiseFromStart(cruiseKmh)) {
    out.error = slow;
    return out;
  }
  d.key("Up", false);
  d.key("Space", true);
  const Vec3 from = d.position();
  for (int i = 0; i < 60 * 20 && d.speed() > 0.3f; ++i) d.frame(0);
  d.key("Space", false);
  const Vec3 to = d.position();
  // Straight-line distance on the ground plane; height is left out.
  out.brakeDistanceM = std::hypot(to.x - from.x, to.z - from.z);
  return out;
}

}  // namespace cc
