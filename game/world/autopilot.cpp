/*
 * Plays levels by itself: it plans a path through the level's road nodes, follows it in the fixed
 * update and sends throttle, steering and brake to the vehicle, a virtual pad or an injected tilt.
 * The phase text controls the flow, from driving through coupling and delivering to done, and
 * coupleAt_ holds the truck at the pick-up until the trailer is on. drive stores the position that
 * plannedSpeed measures from, so it must do that first. Climbs and races go to their own pilots.
 * The functions at the end switch the autopilot by command and time a profile run.
 */
#include "game/world/autopilot.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/from_to_rotation.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_service.hpp"
#include "engine/input/virtual_pad.hpp"
#include "engine/store/store.hpp"
#include "engine/vehicle/trailer_hitch.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/input/calibration_input.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/climb/climb_course.hpp"
#include "game/world/player_drive_input.hpp"
#include "game/world/world_builder.hpp"

namespace cc {

namespace {

constexpr float kLane = 2.5f;       // right of the centre line
constexpr float kBrakeDecel = 2.5f;  // m/s^2 planned for slowing into bends

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

// Gives the change of direction at b on the ground: 0 for straight on, 90 for a square corner, 180
// for a turn back. The clamp is needed because rounding can push the dot product just past 1,
// where acos returns NaN.
float turnAngleDeg(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 u = flat(b - a).normalized(), w = flat(c - b).normalized();
  return std::acos(std::clamp(dot(u, w), -1.0f, 1.0f)) * kRad2Deg;
}

}  // namespace

bool Autopilot::plan(gameControler& gc) {
  // The old plan is cleared before the first early return, so a failed plan leaves an empty path,
  // which fixedUpdate does not drive.
  path_.clear();
  coupleAt_ = 0;
  seg_ = 0;
  trailer_ = nullptr;
  plannedFor_ = &gc;
  auto* wb = engine().scene().findObjectOfType<WorldBuilder>(true);
  if (!wb || !wb->built()) return false;
  const WorldLayout& w = wb->layout();
  const LevelSpec* spec = wb->levelSpec(gc.levelNumber());
  std::vector<std::string> chain;
  if (wb->freeMode) {
    if (!spec) return false;
    const auto& loop = spec->route;
    // Starting from the last node closes the loop: a route A, B, C is driven as C, A, B, C with
    // the nodes between them. Each leg begins with the node already at the end of the chain, so
    // its first entry is dropped. The route must have at least one node.
    chain.push_back(loop.back());
    for (const auto& n : loop) {
      auto leg = w.route(chain.back(), n);
      if (leg.size() > 1) chain.insert(chain.end(), leg.begin() + 1, leg.end());
    }
  } else {
    if (!spec) return false;
    chain = CareerTable::drivenChain(*spec, w);
  }
  std::vector<Vec3> centre;
  for (const auto& n : chain) centre.push_back(w.node(n));
  // Right-hand lane: each point moved right of the average direction through it.
  for (std::size_t i = 0; i < centre.size(); ++i) {
    const Vec3 prev = i > 0 ? centre[i - 1] : centre[i];
    const Vec3 next = i + 1 < centre.size() ? centre[i + 1] : centre[i];
    const Vec3 d = flat(next - prev).normalized();
    // Swapping the parts this way turns the direction 90 degrees to the right: heading along +z,
    // the point moves 2.5 m toward +x. At either end the missing neighbour is the node itself, so
    // the single leg there sets the direction.
    path_.push_back(centre[i] + Vec3{d.z, 0, -d.x} * kLane);
  }
  if (spec && spec->trailer && !wb->freeMode) {
    // The pick-up is where the route part ends: the node after which the delivery begins.
    std::size_t stops = 0, routeEnd = 0;
    const auto s = spec->stops();
    // The chain also holds the nodes between stops, so the stops are matched in order. With the
    // chain S, x, A, y, B, z, D, the stops S, A, B, D and a route of two nodes, three stops are
    // matched, at 0, 2 and 4, and the pick-up is index 4.
    for (std::size_t i = 0; i < chain.size() && stops < spec->route.size() + 1; ++i) {
      if (chain[i] == s[stops]) {
        routeEnd = i;
        ++stops;
      }
    }
    coupleAt_ = routeEnd;
    const int n = gc.levelNumber();
    // Level numbers start at 1 and the list at 0. Without a level object or trailer, trailer_
    // stays null and couple goes straight on to the delivery.
    Object* level = n > 0 && static_cast<std::size_t>(n) <= gc.gameLevels.size() ? gc.gameLevels[static_cast<std::size_t>(n - 1)].get() : nullptr;
    if (level) trailer_ = level->findChild("Trailer");
  }
  return path_.size() >= 2;
}

float Autopilot::plannedSpeed(float limit) const {
  // At a limit of 50 the cruise speed is 44 km/h, or 90 when speeding.
  const float cruise = speeding ? limit * 1.5f + 15 : std::max(10.0f, limit * 0.9f - 1);
  float target = cruise;
  // Slow for the bends ahead: a bend of angle a allows a speed from the corner speed (90 degrees)
  // up to the cruise speed (gentle), reached by braking at kBrakeDecel.
  float along = 0;
  const Vec3 pos = flat(lastPos_);
  for (std::size_t i = seg_ + 1; i + 1 < path_.size() && along < 250; ++i) {
    along += distance(i == seg_ + 1 ? pos : flat(path_[i - 1]), flat(path_[i]));
    const float ang = turnAngleDeg(path_[i - 1], path_[i], path_[i + 1]);
    if (ang < 12) continue;
    // A bend of 12 degrees still allows the cruise speed, one of 46 the middle between cruise and
    // corner speed, and one of 80 the corner speed. Sharper bends go down to 14 km/h, reached at
    // 140 degrees.
    const float corner = ang >= 80 ? lerp(cornerSpeedKmh, 14.0f, std::min(1.0f, (ang - 80) / 60)) : lerp(cruise, cornerSpeedKmh, (ang - 12) / 68);
    const float vc = corner / 3.6f;
    // This is the speed from which planned braking just reaches the corner speed 8 m before the
    // bend. For a corner at 18 km/h (5 m/s) that is 28 m away, the root of 25 + 2 * 2.5 * 20 gives
    // 11.2 m/s, about 40 km/h.
    const float allowed = std::sqrt(vc * vc + 2 * kBrakeDecel * std::max(0.0f, along - 8)) * 3.6f;
    target = std::min(target, allowed);
  }
  // Stop at the end of the path (and before the pick-up, where the truck backs up).
  const std::size_t stopAt = (coupleAt_ > 0 && phase_ == "driving" && seg_ < coupleAt_) ? coupleAt_ : path_.size() - 1;
  float toStop = 0;
  for (std::size_t i = seg_ + 1; i <= stopAt && i < path_.size(); ++i) toStop += distance(i == seg_ + 1 ? pos : flat(path_[i - 1]), flat(path_[i]));
  if (stopAt < path_.size() - 1 || coupleAt_ == 0 || phase_ != "driving") {
    // Before the pick-up the speed falls to zero 2 m short of the point, inside the 8 m that drive
    // asks for before coupling. At the final end 8 km/h are added so that the truck keeps rolling
    // into the finish instead of stopping short.
    target = std::min(target, std::sqrt(2 * kBrakeDecel * std::max(0.0f, toStop - 2)) * 3.6f + (stopAt == path_.size() - 1 ? 8.0f : 0.0f));
  }
  return target;
}

// Needs a path that is not empty, which fixedUpdate checks before the call.
void Autopilot::drive(VehicleController& vc, float limit) {
  const Vec3 pos = vc.object().transform().position();
  lastPos_ = pos;
  // Advance along the path: the segment whose end is nearest ahead.
  while (seg_ + 1 < path_.size()) {
    const Vec3 a = flat(path_[seg_]), b = flat(path_[seg_ + 1]);
    const Vec3 ab = b - a;
    // The share of the segment already covered; the lower bound avoids a division by zero when two
    // points coincide.
    const float t = dot(flat(pos) - a, ab) / std::max(1e-3f, dot(ab, ab));
    // Past the segment's end, or cutting the corner into the next one.
    bool next = t >= 1;
    if (!next && seg_ + 2 < path_.size() && distance(flat(pos), b) < 12) {
      const Vec3 c = flat(path_[seg_ + 2]);
      next = dot(flat(pos) - b, c - b) > 0;
    }
    if (!next) break;
    // The truck must not move on to the delivery part without its trailer, so the segment into the
    // pick-up is kept until couple clears coupleAt_ and advances seg_ itself.
    if (coupleAt_ > 0 && phase_ == "driving" && seg_ + 1 >= coupleAt_) break;
    ++seg_;
  }
  const float v = vc.forwardSpeedKmh();
  // The look-ahead is 6 m plus 0.9 s of travel: 15 m at 36 km/h. Its bounds keep the steering
  // steady when slow and stop it cutting corners too early when fast.
  const float look = std::clamp(6 + std::fabs(v) / 3.6f * 0.9f, 7.0f, 22.0f);
  // The point `look` metres ahead of the projection on the current segment.
  Vec3 aim = path_.back();
  {
    const Vec3 a = flat(path_[seg_]);
    const Vec3 b = seg_ + 1 < path_.size() ? flat(path_[seg_ + 1]) : a;
    const Vec3 ab = b - a;
    const float len = ab.length();
    float t = len > 0 ? std::clamp(dot(flat(pos) - a, ab) / (len * len), 0.0f, 1.0f) * len : 0;
    float left = look;
    std::size_t i = seg_;
    const std::size_t last = (coupleAt_ > 0 && phase_ == "driving") ? coupleAt_ : path_.size() - 1;
    // Distance left over at the end of a segment carries into the next: 30 m along a 40 m segment
    // with 15 m to look, the aim lies 5 m into the following one. At the last allowed point the
    // aim stays there.
    while (i < last) {
      const Vec3 p = flat(path_[i]), q = flat(path_[i + 1]);
      const float l = distance(p, q);
      if (t + left <= l) {
        aim = lerp(p, q, (t + left) / std::max(l, 1e-3f));
        break;
      }
      left -= (l - t);
      t = 0;
      ++i;
      aim = q;
    }
  }
  const Vec3 local = vc.object().transform().inverseTransformDirection(flat(aim) - flat(pos));
  const float maxSteer = std::max(10.0f, vc.settings().maxSteerDeg);
  // An aim 10 degrees to the right with a 32 degree lock gives 10 / 32 * 1.3, about 0.41. The
  // floor of 0.5 on local.z keeps a point beside or behind the truck on its own side, as a hard
  // turn.
  const float steer = std::clamp(std::atan2(local.x, std::max(0.5f, local.z)) * kRad2Deg / maxSteer * 1.3f, -1.0f, 1.0f);
  const float target = plannedSpeed(limit);
  const float err = target - v;
  // Between the target and 1.5 km/h above it neither pedal is pressed, which stops throttle and
  // brake from alternating. At 5 km/h too slow the throttle is 0.6, at 5 too fast the brake is
  // 0.4.
  float throttle = std::clamp(err * 0.12f, 0.0f, 1.0f), brake = 0;
  if (err < -1.5f) {
    throttle = 0;
    brake = std::clamp(-err * 0.08f, 0.05f, 1.0f);
  }
  // Never above the limit: ease off just under it.
  if (!speeding && v > limit - 1.5f) {
    throttle = 0;
    brake = std::max(brake, 0.25f);
  }
  output(vc, throttle, steer, brake);
  const bool atEnd = seg_ + 1 >= path_.size() || (seg_ + 2 >= path_.size() && distance(flat(pos), flat(path_.back())) < 6);
  // Coupling starts only when the truck is both near the pick-up and almost standing, since couple
  // goes straight into reverse. The path can end as done only with coupleAt_ at zero, so never
  // while a pick-up is still due.
  if (coupleAt_ > 0 && phase_ == "driving" && seg_ + 1 >= coupleAt_ && distance(flat(pos), flat(path_[coupleAt_])) < 8 && std::fabs(v) < 4) {
    phase_ = "coupling";
  } else if (atEnd && coupleAt_ == 0) {
    phase_ = "done";
  }
}

// Called on every fixed step of the coupling phase until the hitch reports that it is coupled;
// clearing coupleAt_ then lifts the holds in drive and plannedSpeed.
void Autopilot::couple(VehicleController& vc) {
  auto* hitch = trailer_ ? trailer_->getComponent<TrailerHitch>() : nullptr;
  if (!hitch || hitch->coupled()) {
    phase_ = "delivering";
    coupleAt_ = 0;
    seg_ = std::min(seg_ + 1, path_.size() - 1);
    return;
  }
  // Back straight onto the kingpin: steer the rear toward it (reversing turns the other way).
  const VehicleSettings ts = hitch->settings();
  const Vec3 kingpin = trailer_->transform().transformPoint(ts.kingpin);
  const Transform& t = vc.object().transform();
  const Vec3 hitchPt = t.transformPoint(vc.settings().hitchPoint);
  // The aim lies 4 m in front of the kingpin on the trailer's own axis, which draws the truck into
  // line with the trailer instead of meeting it at an angle.
  const Vec3 local = t.inverseTransformDirection(flat(kingpin) - flat(hitchPt) + flat(trailer_->transform().forward()) * 4.0f);
  const float angle = std::atan2(local.x, std::max(0.5f, -local.z)) * kRad2Deg;
  // Reversing, the rear goes the way the wheel turns.
  const float steer = std::clamp(angle / 20.0f, -1.0f, 1.0f);
  const float v = vc.forwardSpeedKmh();
  const float want = -7;
  // Holds about 7 km/h in reverse: throttle while slower than that, nothing between 7 and 9, brake
  // beyond 9.
  float throttle = v > want ? -0.45f : 0.0f, brake = v < want - 2 ? 0.3f : 0.0f;
  output(vc, throttle, steer, brake);
}

// With both pad and tilt set, the pad carries the pedals and the tilt steers; with tilt alone the
// pedals are injected as the Gas and Brake axes.
void Autopilot::output(VehicleController& vc, float throttle, float steer, float brake) {
  if (!pad && !tilt) {
    vc.setDriverInput(throttle, steer, brake);
    return;
  }
  // The left pedal brakes, then reverses: at a standstill holding still means letting go.
  const bool moving = std::fabs(vc.forwardSpeedKmh()) > 1;
  const float gas = std::max(0.0f, throttle);
  const float back = throttle < 0 ? -throttle : moving ? brake : 0.0f;
  if (pad) {
    pad->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, gas);
    pad->setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, back);
    if (!tilt) pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, steer);
  }
  auto* input = engine().service<InputService>();
  if (!tilt || !input) return;
  if (!pad) {
    input->input().injectAxis("Gas", gas);
    input->input().injectAxis("Brake", back);
  }
  input->input().injectTilt(tiltFor(steer));
}

Vec3 Autopilot::tiltFor(float steer) {
  // Hold the device so that the calibrated tilt value asks for this steer: sideways by the
  // angle whose sine is a fifth of that value, about the pose taken at calibration.
  if (!calibration_) calibration_ = engine().scene().findObjectOfType<calibrationInput>();
  if (!driveInput_) driveInput_ = engine().scene().findObjectOfType<PlayerDriveInput>();
  const float fullLock = driveInput_ ? driveInput_->tiltFullLock : 2.5f;
  // With a full lock of 2.5, steer 1 gives 0.5, a lean of 30 degrees. The clamp keeps the root
  // below real and the device short of lying on its side.
  const float side = std::clamp(steer * fullLock / 5.0f, -0.95f, 0.95f);
  const Vec3 calibrated{side, 0, -std::sqrt(1 - side * side)};
  const calibrationInput* c = calibration_.get();
  const Vec3 neutral = c ? c->wantedDeadZone : Vec3{0, 0, -1};
  const float g = neutral.length() > 1e-3f ? neutral.length() : 1.0f;
  // The rotation carries the level pose (0, 0, -1) onto the calibrated one, so the lean is
  // relative to how the device was held, and g gives the result the calibrated pose's length. A
  // pose of almost no length counts as 1.
  return fromToRotation({0, 0, -1}, neutral).rotate(calibrated) * g;
}

void Autopilot::onDestroy() {
  if (!tilt) return;
  // Let go of the pedals and put the device down.
  if (auto* input = engine().service<InputService>()) {
    input->input().injectAxis("Gas", 0);
    input->input().injectAxis("Brake", 0);
    input->input().clearInjectedTilt();
  }
}

void Autopilot::update() {
  if (ClimbCourse::Instance.get()) {
    phase_ = climb_.drive(engine());
    return;
  }
  // Only the phase is set here, as the race's driving is stepped in fixedUpdate.
  if (race_.inRace(engine())) {
    phase_ = "racing";
    return;
  }
  gameControler* gc = gameControler::Instance.get();
  if (!gc) return;
  if (!gc->stopReapeat && !gc->gameWin && !gc->gameOver) gc->hidegamestory();
  // The autopilot drives on its own fuel plan: it declines the rewarded refuel.
  if (Object* offer = gc->playerData.fuelWatchAdPopup.get(); offer && offer->activeSelf()) gc->hideFuelPopup();
}

void Autopilot::fixedUpdate() {
  if (ClimbCourse::Instance.get()) return;  // the climb's pilot works in the frame update
  if (race_.step(engine())) return;
  gameControler* gc = gameControler::Instance.get();
  if (!gc || ClimbCourse::Instance.get()) return;
  // A different controller means a new level, so the path is planned once for each controller
  // without an outside reset.
  if (plannedFor_ != gc) {
    phase_ = plan(*gc) ? "driving" : "waiting";
  }
  VehicleController* vc = gc->TruckScipt.get();
  if (!vc || path_.empty() || (!gc->countdown.running() && !gc->gameWin)) {
    // Until the countdown runs the truck is held on full brake.
    if (vc && !gc->countdown.running()) output(*vc, 0, 0, 1);
    return;
  }
  const int level = gc->levelNumber();
  const auto& limits = gc->playerData.LevelSpeedLimits;
  // A level outside the list of limits is driven at a limit of 50.
  const float limit = level >= 1 && static_cast<std::size_t>(level) <= limits.size() ? limits[static_cast<std::size_t>(level - 1)] : 50.0f;
  if (gc->gameWin || gc->gameOver || phase_ == "done") {
    output(*vc, 0, 0, 1);
    return;
  }
  if (phase_ == "coupling") couple(*vc);
  else drive(*vc, limit);
}

void Autopilot::registerType(Registry& reg) {
  reg.add<Autopilot>("Autopilot")
      .field("speeding", &Autopilot::speeding)
      .field("cornerSpeedKmh", &Autopilot::cornerSpeedKmh)
      .readOnly("phase", [](const Autopilot& a) { return a.phase(); });
}

// A second call with on set reuses the existing autopilot and only updates its speeding flag;
// switching off destroys it at once and returns null.
Autopilot* setAutopilot(Engine& engine, bool on, bool speeding) {
  Autopilot* ap = engine.scenes().kept().findObjectOfType<Autopilot>(true);
  if (!on) {
    if (ap) engine.destroyNow(ap->object());
    return nullptr;
  }
  if (!ap) {
    Object& o = engine.scenes().kept().createObject("Autopilot");
    ap = &o.addComponent<Autopilot>();
  }
  ap->speeding = speeding;
  return ap;
}

// The options are checked and the pad is attached before the autopilot is touched, so a refused
// request leaves it as it was. An option left out counts as false, so repeating the command
// without "pad" takes the pad away again.
Json autopilotCommand(Engine& engine, const Json& request) {
  const auto on = request.find("on");
  if (on == request.end() || !on->is_boolean()) return {{"ok", false}, {"error", "autopilot: \"on\" must be true or false"}};
  bool speeding = false;
  if (auto s = request.find("speeding"); s != request.end()) {
    if (!s->is_boolean()) return {{"ok", false}, {"error", "autopilot: \"speeding\" must be true or false"}};
    speeding = s->get<bool>();
  }
  bool viaPad = false;
  if (auto p = request.find("pad"); p != request.end()) {
    if (!p->is_boolean()) return {{"ok", false}, {"error", "autopilot: \"pad\" must be true or false"}};
    viaPad = p->get<bool>();
  }
  bool viaTilt = false;
  if (auto t = request.find("tilt"); t != request.end()) {
    if (!t->is_boolean()) return {{"ok", false}, {"error", "autopilot: \"tilt\" must be true or false"}};
    viaTilt = t->get<bool>();
  }
  VirtualPad* pad = nullptr;
  if (viaPad && on->get<bool>()) {
    auto* input = engine.service<InputService>();
    std::string error = "the engine has no input";
    if (!input || !input->virtualPad().attach(&error)) return {{"ok", false}, {"error", "autopilot: " + error}};
    pad = &input->virtualPad();
  }
  Autopilot* ap = setAutopilot(engine, on->get<bool>(), speeding);
  if (ap) {
    ap->pad = pad;
    ap->tilt = viaTilt;
  }
  return {{"ok", true}, {"on", ap != nullptr}, {"speeding", ap && ap->speeding}, {"pad", ap && ap->pad},
          {"tilt", ap && ap->tilt}, {"phase", ap ? ap->phase() : "off"}};
}

Json ProfileResult::toJson() const {
  Json j{{"frames", frames}, {"seconds", seconds}, {"fps", fps}, {"load_ms", loadMs}, {"peak_rss_mb", peakRssMb}};
  if (!error.empty()) j["error"] = error;
  return j;
}

ProfileResult runProfile(Engine& engine, int frames, int level, bool speeding, int truck, int scene) {
  ProfileResult r;
  // Level and truck are set before the load so that the scene can start with them.
  engine.store().setInt("currentLevel", level);
  GameManager::Instance().carNumber = truck;
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  r.error = engine.scenes().loadNow(scene);
  r.loadMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  if (!r.error.empty()) return r;
  setAutopilot(engine, true, speeding);
  const auto t1 = Clock::now();
  // Each frame advances the game by 1/60 s however long it takes, so the rate is measured in real
  // time: 600 frames done in 4 s give 150 fps for 10 s of play.
  for (int i = 0; i < frames; ++i) engine.frame(1.0f / 60.0f);
  r.frames = frames;
  r.seconds = std::chrono::duration<double>(Clock::now() - t1).count();
  r.fps = r.seconds > 0 ? frames / r.seconds : 0;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // On Linux VmHWM is the peak resident memory in kB, divided here to give MB. Where the file
    // does not exist the loop never runs and the field keeps its initial value.
    if (line.rfind("VmHWM:", 0) == 0) r.peakRssMb = std::stod(line.substr(6)) / 1024.0;
  }
  return r;
}

}  // namespace cc
