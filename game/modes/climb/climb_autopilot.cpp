#include "game/modes/climb/climb_autopilot.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/climb/climb_character.hpp"
#include "game/modes/climb/climb_controls.hpp"
#include "game/modes/climb/climb_course.hpp"
#include "game/modes/climb/sweep_hazard.hpp"

namespace cc {

namespace {

constexpr float kGravity = 9.81f;

// Would the character meet a sweeper on the way `path` (its height at a time from now)?
// Stones strike through the forward ray at the character's middle; logs and blades strike
// its body.
template <class Path>
bool meets(Engine& engine, const std::vector<Ref<SweepHazard>>& sweepers, float span, Path&& path, float slack = 0) {
  const double now = engine.clock().time;
  const float y0 = path(0.0f);
  bool hit = false;
  for (const Ref<SweepHazard>& ref : sweepers) {
    SweepHazard* s = ref.get();
    if (!s) continue;
    Object& o = s->object();
    if (hit || !o.activeInHierarchy()) continue;
    const bool stone = o.tag() == "loinhit";
    if (!stone && o.tag() != "hurdle2") continue;
    const float sy = o.transform().position().y;
    if (std::fabs(sy - y0) > 30) continue;
    const float reach = (stone ? 0.75f : 1.45f) + slack;  // band half-heights around the character's middle
    for (float t = 0; t <= span && !hit; t += 0.03f) {
      const float y = path(t);
      if (std::fabs(y - sy) < reach) hit = s->coversLineAt(now + t);
    }
  }
  return hit;
}

}  // namespace

bool ClimbAutopilot::stoneAhead(Engine& engine, const ClimbCharacter& c, float y) const {
  // The hop, then a rest at its end long enough to weigh the next one.
  const float rise = c.hopHeight / c.hopTime;
  const float span = c.hopTime * lookAhead;
  const bool hop = meets(engine, sweepers_, span, [&](float t) { return y + rise * std::min(t, c.hopTime); });
  // Staying put in a stone's way is worse than any hop.
  const bool stay = meets(engine, sweepers_, 1.0f, [&](float) { return y; });
  return hop && !stay;
}

bool ClimbAutopilot::logAhead(Engine& engine, float y, float vy) const {
  // A free slide from here, capped as the character's speed is.
  // The brake takes hold a frame or two late: a little more room at speed.
  const float slack = 0.3f + std::fabs(vy) * 0.05f;
  return meets(
      engine, sweepers_, 2.2f,
      [&](float t) {
        const float v = std::max(vy - kGravity * t, -25.0f);
        return y + (vy + v) * 0.5f * t;
      },
      slack);
}

bool ClimbAutopilot::holdIsSafe(Engine& engine, float y) const {
  // Held still, only a true touch counts (the body's half height and the hurdle's).
  return !meets(engine, sweepers_, 1.2f, [&](float t) { return y - 0.3f * t; }, -0.15f);
}

const std::string& ClimbAutopilot::drive(Engine& engine) {
  gameControler* gc = gameControler::Instance.get();
  ClimbCourse* course = ClimbCourse::Instance.get();
  if (course != cachedFor_.get()) controls_ = engine.findObjectOfType<ClimbControls>();
  ClimbControls* controls = controls_.get();
  Object* player = course ? course->player.get() : nullptr;
  ClimbCharacter* c = player ? player->getComponent<ClimbCharacter>() : nullptr;
  if (!gc || !controls || !c) {
    phase_ = "waiting";
    return phase_;
  }
  if (course != cachedFor_.get()) {
    // The column is built once per scene: its sweepers are listed once.
    cachedFor_ = course;
    sweepers_.clear();
    for (SweepHazard* s : engine.scene().findObjectsOfType<SweepHazard>(true)) sweepers_.emplace_back(s);
  }
  if (!gc->stopReapeat && !gc->gameWin && !gc->gameOver) gc->hidegamestory();
  GameManager& gm = GameManager::Instance();
  controls->pushHeld = false;
  controls->holdHeld = false;
  if (gc->gameWin || (gc->gameOver && !gc->restartBool)) {
    phase_ = "done";
    return phase_;
  }
  const float y = player->transform().position().y;
  if (gm.IsMountainClimbed) {
    if (gm.hideController) {
      phase_ = "waiting";
      return phase_;
    }
    RigidBody* rb = player->getComponent<RigidBody>();
    const float vy = rb ? rb->velocity().y : 0;
    if (gm.downTriggerPassed && !gm.safelanding && !latched_) {
      // One press past the mark makes the landing safe; a hold held to the ground would crawl.
      controls->holdHeld = true;
      latched_ = true;
      phase_ = "braking";
    } else if (logAhead(engine, y, vy) && holdIsSafe(engine, y)) {
      controls->holdHeld = true;
      phase_ = "braking";
    } else {
      phase_ = "descending";
    }
    return phase_;
  }
  latched_ = false;
  const auto ph = c->phase();
  const bool idle = ph == ClimbCharacter::Phase::Standing || ph == ClimbCharacter::Phase::Hanging;
  // Each push is weighed when the character holds still; a slip is answered as soon as the way
  // is clear, or just before the character lets go.
  const bool slipping = ph == ClimbCharacter::Phase::Slipping;
  const bool late = slipping && c->phaseTime() > c->slipGrace - 0.2f;
  const bool clear = gm.IsPowerOn || !stoneAhead(engine, *c, y);
  waited_ = idle && !clear ? waited_ + engine.clock().deltaTime : 0;
  if ((slipping && (clear || late)) || (idle && (clear || waited_ > patience))) {
    controls->pushHeld = true;
    phase_ = "climbing";
  } else {
    phase_ = idle ? "waiting" : "climbing";
  }
  return phase_;
}

}  // namespace cc
