/*
 * Drives the ball by writing turn and throttle into ballControlScript from a small state machine
 * that runs once per physics step. fixedUpdate picks the phase, steerTo turns a target point and a
 * speed into controls, and hold zeroes them. While it drives, BoardInput::overridden keeps the
 * player's input from writing the same two values. stop_ indexes the level's route, and a ferry
 * stop goes through riding, ferry-wait, boarding and carried before it advances.
 */
#include "game/modes/board/board_autopilot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/board/ball_control_script.hpp"
#include "game/modes/board/board_course_builder.hpp"
#include "game/modes/board/board_ferry.hpp"
#include "game/modes/board/board_input.hpp"
#include "game/modes/board/my_ball_script.hpp"
#include "game/modes/mode_pilot.hpp"

namespace cc {

namespace {

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Brings an angle difference into -180 to 180, so the turn takes the short way round: 350 becomes
// -10.
float wrap180(float d) {
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

}  // namespace

void BoardAutopilot::start() {
  control_ = object().getComponent<ballControlScript>();
  ball_ = object().getComponent<myBallScript>();
  input_ = object().getComponent<BoardInput>();
  if (!course) course = engine().findObjectOfType<BoardCourseBuilder>();
}

void BoardAutopilot::hold() {
  if (ballControlScript* c = control_.get()) {
    c->hori = 0;
    c->vert = 0;
  }
}

void BoardAutopilot::steerTo(Vec3 target, float speed) {
  ballControlScript* c = control_.get();
  myBallScript* b = ball_.get();
  RigidBody* rb = b ? b->m_Rigidbody.get() : nullptr;
  if (!c || !rb) return;
  const Vec3 pos = transform().position();
  // With x as the first argument, yaw 0 points along +z and grows towards +x.
  const float want = std::atan2(target.x - pos.x, target.z - pos.z) * kRad2Deg;
  const float err = wrap180(want - transform().eulerAngles().y);
  // Full turn or none; the dead band of 2.5 degrees each side keeps the board from twitching left
  // and right once it is on line.
  c->hori = err > 2.5f ? 1.0f : err < -2.5f ? -1.0f : 0.0f;
  // Slow down for sharp turns; the heading turns faster than the speed follows.
  const float wanted = std::fabs(err) > 35 ? std::min(speed, 0.6f) : speed;
  const Vec3 v = rb->velocity();
  const float forward = v.x * transform().forward().x + v.z * transform().forward().z;
  // Throttle in proportion to the missing speed: wanting 4.5 at 4.0 gives 0.4, and a gap of 1.25
  // or more gives full throttle. A board faster than wanted gets a negative value.
  c->vert = std::clamp((wanted - forward) * 0.8f, -1.0f, 1.0f);
}

void BoardAutopilot::fixedUpdate() {
  const ModePilot* pilot = ModePilot::find(engine());
  BoardInput* input = input_.get();
  if (!pilot) {
    // Released only on the step the autopilot goes off, so an override set later by another driver
    // is not cleared on each step.
    if (phase_ != "off" && input) input->overridden = false;
    phase_ = "off";
    return;
  }
  if (input) input->overridden = true;
  gameControler* gc = gameControler::Instance.get();
  BoardCourseBuilder* builder = course.get();
  const BoardLevelSpec* spec = builder ? builder->playedSpec() : nullptr;
  myBallScript* ball = ball_.get();
  // A non-null spec also means builder is set, which the ferries() call further down relies on.
  if (!gc || !spec || !ball || !gc->countdown.running() || gc->gameWin || gc->gameOver) {
    phase_ = gc && gc->gameWin ? "done" : "waiting";
    hold();
    return;
  }
  if (phase_ == "off" || phase_ == "waiting") {
    phase_ = "riding";
    stop_ = 0;
  }
  RigidBody* rb = ball->m_Rigidbody.get();
  if (rb && rb->isKinematic()) ball->setJump();  // the first jump starts the ride

  // After a respawn, go on from the stop nearest the respawn point.
  const int chances = GameManager::Instance().GameChances;
  // A change in the crash count is the sign of a respawn. Setting the phase back to riding drops a
  // ferry phase left from before the crash.
  if (chances != lastRespawnCount_) {
    lastRespawnCount_ = chances;
    const Vec3 at = GameManager::Instance().hoverBoardRespawnPos;
    int best = 0;
    for (std::size_t i = 0; i < spec->route.size(); ++i) {
      if (flatDistance(spec->route[i].at, at) < flatDistance(spec->route[static_cast<std::size_t>(best)].at, at)) best = static_cast<int>(i);
    }
    stop_ = best;
    phase_ = "riding";
  }

  if (stop_ >= static_cast<int>(spec->route.size())) {
    // The route is done or empty. The table loader refuses a level without points, so back() has
    // an element.
    steerTo(spec->points.back(), cruiseSpeed);
    return;
  }
  const BoardRouteStop& s = spec->route[static_cast<std::size_t>(stop_)];
  const Vec3 pos = transform().position();
  const auto ferries = builder->ferries();
  // Stops without a ferry carry -1 and give null here, which makes them plain riding stops.
  BoardFerry* ferry = s.ferry >= 0 && s.ferry < static_cast<int>(ferries.size()) ? ferries[static_cast<std::size_t>(s.ferry)] : nullptr;
  if (!ferry) {
    // Ease off before a sharp turn at this stop: the board slides on while its heading turns.
    float speed = cruiseSpeed;
    if (static_cast<std::size_t>(stop_) + 1 < spec->route.size()) {
      const Vec3 next = spec->route[static_cast<std::size_t>(stop_) + 1].at;
      const float in = std::atan2(s.at.x - pos.x, s.at.z - pos.z) * kRad2Deg;
      const float out = std::atan2(next.x - s.at.x, next.z - s.at.z) * kRad2Deg;
      // Speed falls with the distance left: 2.8 at 4 units out, never under 1.2. The clamp needs
      // cruiseSpeed to be at least 1.2.
      if (std::fabs(wrap180(out - in)) > 40) speed = std::clamp(flatDistance(pos, s.at) * 0.7f, 1.2f, cruiseSpeed);
    }
    steerTo(s.at, speed);
    // Reached, or gone past it along the leg (a slide that misses the stop rides on).
    const Vec3 from = stop_ > 0 ? spec->route[static_cast<std::size_t>(stop_) - 1].at : spec->start;
    const Vec3 leg = s.at - from;
    const Vec3 beyond = pos - s.at;
    // The dot product turns positive once the board is past the stop: on a leg of (0, 10), a board
    // 3 to the side and 1 beyond gives 10 and moves on, though it is over 1.6 away.
    if (flatDistance(pos, s.at) < 1.6f || leg.x * beyond.x + leg.z * beyond.z > 0) ++stop_;
    return;
  }
  // The ferry's near end is the one closest to this stop.
  const int nearEnd = flatDistance(ferry->from, s.at) < flatDistance(ferry->to, s.at) ? -1 : 1;
  const Vec3 deck = ferry->transform().position();
  if (phase_ == "riding") {
    steerTo(s.at, std::min(cruiseSpeed, std::max(1.0f, flatDistance(pos, s.at))));
    if (flatDistance(pos, s.at) < 1.0f) phase_ = "ferry-wait";
  } else if (phase_ == "ferry-wait") {
    hold();
    if (ferry->docked() == nearEnd) phase_ = "boarding";
  } else if (phase_ == "boarding") {
    // The deck position is read afresh each step, so the target follows the ferry if it sets off
    // during boarding.
    steerTo(deck, std::min(3.0f, std::max(0.8f, flatDistance(pos, deck) * 1.5f)));
    if (flatDistance(pos, deck) < 0.8f) phase_ = "carried";
  } else if (phase_ == "carried") {
    hold();
    if (ferry->docked() == -nearEnd) {
      phase_ = "riding";
      ++stop_;
    }
  }
}

void BoardAutopilot::registerType(Registry& reg) {
  reg.add<BoardAutopilot>("BoardAutopilot")
      .field("cruiseSpeed", &BoardAutopilot::cruiseSpeed)
      .field("course", &BoardAutopilot::course)
      .readOnly("phase", [](const BoardAutopilot& a) { return a.phase(); })
      .readOnly("stop", [](const BoardAutopilot& a) { return a.stop(); });
}

}  // namespace cc
