/*
 * Watches the character's body for two things: too much speed, and a strike by an obstacle. update
 * rescales the velocity until the game is over. obstacleHit is reached from onCollisionEnter and
 * directly from wallDetector; it marks the loss, plays the knock-off and then reports the game
 * over.
 */
#include "game/modes/climb/velocity_limit.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/fx/camera_follow_script.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/climb/climb_links.hpp"

namespace cc {

void VelocityLimit::start() {
  Instance = this;
  rb = object().getComponent<RigidBody>();
  oneTimeHit = false;
}

void VelocityLimit::update() {
  gameControler* gc = gameControler::Instance.get();
  RigidBody* body = rb.get();
  if (!body || (gc && gc->gameOver)) return;
  const float cap = GameManager::Instance().IsFalling ? kHoldSpeed : kMaxSpeed;
  const Vec3 v = body->velocity();
  const float speed = v.length();
  // Scaling keeps the direction: a speed of 50 under a cap of 25 is halved. The cap is positive,
  // so a body at rest never reaches the division.
  if (speed > cap) body->setVelocity(v * (cap / speed));
}

void VelocityLimit::onCollisionEnter(const Contact& c) {
  if (!c.other || c.other->tag() != "hurdle2" || oneTimeHit) return;
  oneTimeHit = true;
  obstacleHit(1);
}

void VelocityLimit::obstacleHit(int dir) {
  gameControler* gc = gameControler::Instance.get();
  if (gc) {
    gc->hideControls();
    // After a win the controls still go, but the hit no longer counts.
    if (gc->gameWin) return;
    // wallDetector sets this before calling, so an early return on gameOver would swallow its hit.
    gc->gameOver = true;
    gc->setLossReason(LossReason::Fell);
  }
  if (engine().store().getInt(gameConstants::vibSetting) == 1) engine().platform().vibrate();
  if (auto* body = object().getComponent<RigidBody>()) {
    if (auto* a = object().getComponentInChildren<Animator>()) a->play("hit");
    climb::enable(climb::followCamera(climb::levelCamera()), false);
    // Constraints go before the forces, since a frozen axis would not respond to them.
    body->setConstraints(0);
    if (dir != 1) body->addForce({0, -kKnockForce, 0});
    body->addForce({-kKnockForce, 0, 0});
  }
  if (gc) gc->setGameOver();
}

void VelocityLimit::registerType(Registry& reg) {
  using V = VelocityLimit;
  reg.add<V>("VelocityLimit")
      .readOnly("rb", [](const V& v) { return v.rb; })
      .property("oneTimeHit", [](const V& v) { return v.oneTimeHit; }, [](V& v, bool b) { v.oneTimeHit = b; })
      .method("obstacleHit", &V::obstacleHit);
}

}  // namespace cc
