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
bool meets(Engine& engine, float span, Path&& path) {
  const double now = engine.clock().time;
  const float y0 = path(0.0f);
  bool hit = false;
  for (SweepHazard* s : engine.scene().findObjectsOfType<SweepHazard>()) {
    Object& o = s->object();
    if (hit || !o.activeInHierarchy()) continue;
    const bool stone = o.tag() == "loinhit";
    if (!stone && o.tag() != "hurdle2") continue;
    const float sy = o.transform().position().y;
    if (std::fabs(sy - y0) > 30) continue;
    const float reach = stone ? 0.75f : 1.45f;  // band half-heights around the character's middle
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
  const float span = c.hopTime * lookAhead + 0.6f;
  return meets(engine, span, [&](float t) { return y + rise * std::min(t, c.hopTime); });
}

bool ClimbAutopilot::logAhead(Engine& engine, float y, float vy) const {
  // A free slide from here, capped as the character's speed is.
  return meets(engine, 2.2f, [&](float t) {
    const float v = std::max(vy - kGravity * t, -25.0f);
    return y + (vy + v) * 0.5f * t;
  });
}

bool ClimbAutopilot::holdIsSafe(Engine& engine, float y) const {
  return !meets(engine, 1.2f, [&](float t) { return y - 0.1f * t; });
}

const std::string& ClimbAutopilot::drive(Engine& engine) {
  gameControler* gc = gameControler::Instance.get();
  ClimbCourse* course = ClimbCourse::Instance.get();
  ClimbControls* controls = engine.findObjectOfType<ClimbControls>();
  Object* player = course ? course->player.get() : nullptr;
  ClimbCharacter* c = player ? player->getComponent<ClimbCharacter>() : nullptr;
  if (!gc || !controls || !c) {
    phase_ = "waiting";
    return phase_;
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
  // Each push is weighed when the character holds still; a slip must be answered at once.
  if (ph == ClimbCharacter::Phase::Slipping || (idle && (gm.IsPowerOn || !stoneAhead(engine, *c, y)))) {
    controls->pushHeld = true;
    phase_ = "climbing";
  } else {
    phase_ = idle ? "waiting" : "climbing";
  }
  return phase_;
}

}  // namespace cc
