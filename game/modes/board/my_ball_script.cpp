/*
 * Drives the board from throttle and steering values. Move() works in fixed time steps: it pushes
 * the body along its own axes, turns it by writing the heading kept in playerYValue, and fires a
 * waiting jump. setJump() only leaves the request in jump1, so the impulse comes from a later
 * Move() that finds ground. start() must have found the RigidBody first, since Move() returns at
 * once without one.
 */
#include "game/modes/board/my_ball_script.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/game_manager.hpp"
#include "game/input/swipe.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

// Move() squares this above speed 1. Board 1 at speed 4 turns 5 * 5 * 4 / 2 = 50 degrees per
// second; an unknown number gives 0 and does not turn.
float myBallScript::rideTurnFactor(int gunNum) {
  switch (gunNum) {
    case 1: return 5;
    case 2: return 6;
    case 3: return 7;
    default: return 0;
  }
}

// Squared at speed 1 or below, so boards 1 to 3 turn at 64, 81 and 100 degrees per second.
float myBallScript::spotTurnFactor(int gunNum) {
  switch (gunNum) {
    case 1: return 8;
    case 2: return 9;
    case 3: return 10;
    default: return 0;
  }
}

void myBallScript::start() {
  swipeControls = engine().findObjectOfType<Swipe>();
  jump1 = false;
  startJump = false;
  GameControler = levelController();
  playerYValue = transform().eulerAngles().y;
  m_Rigidbody = object().getComponent<RigidBody>();
  if (RigidBody* rb = m_Rigidbody.get()) rb->setMaxAngularVelocity(m_MaxAngularVelocity);
  else engine().log().error("myBallScript: '" + object().path() + "' has no RigidBody", "game");
}

bool myBallScript::grounded() {
  PhysicsService* physics = engine().service<PhysicsService>();
  if (!physics) return false;
  RaycastHit hit;
  const std::uint32_t mask = kAllLayers & ~(1u << kIgnoreRaycastLayer);
  return physics->raycast(transform().position(), Vec3{0, -1, 0}, k_GroundRayLength, mask, hit);
}

void myBallScript::Move(Vec3 /*moveDirection*/, bool /*jump*/, float h, float v) {
  RigidBody* rb = m_Rigidbody.get();
  if (!rb) return;
  // At most one ground probe per step (nothing below the board moves while forces are added),
  // and none when nothing asks.
  int ground = -1;
  auto onGround = [&] {
    if (ground < 0) ground = grounded() ? 1 : 0;
    return ground == 1;
  };
  if (m_UseTorque) {
    const float dt = engine().clock().fixedDeltaTime;
    const float speed = rb->velocity().length();
    const float mass = rb->mass();
    if (v > 0) {
      // Drag equals the speed up to a cap, 0.5 here and 1 in reverse, so a board at rest starts
      // without drag.
      rb->setDrag(std::clamp(speed, 0.0f, 0.5f));
      // The mass in the force cancels out: v = 1 accelerates by 12 whatever the body weighs.
      if (onGround()) rb->addRelativeForce(Vec3{0, 0, std::max(0.0f, 12 * v * mass)});
    } else if (v < 0) {
      rb->setDrag(std::clamp(speed, 0.0f, 1.0f));
      // v is negative here, so -11 * v is positive and the outer minus sends it backwards: v =
      // -0.5 pushes with 5.5 * mass.
      if (onGround()) rb->addRelativeForce(Vec3{0, 0, -std::max(0.0f, -11 * v * mass)});
    }
    if (h != 0) {
      const float s = h > 0 ? 1.0f : -1.0f;
      const int gun = GameManager::Instance().gunNum;
      if (onGround()) {
        if (speed > 1) {
          // The side push follows the throttle, not the steering: right only while v > 0,
          // left only while v < 0.
          if (s > 0) rb->addRelativeForce(Vec3{std::max(speed * v * mass, 0.0f), 0, 0});
          else rb->addRelativeForce(Vec3{-std::max(-speed * v * mass, 0.0f), 0, 0});
          // Replaces the drag the throttle just set: 0.5 at speed 1.5, and the full 1 from speed 3
          // up.
          rb->setDrag(std::clamp(speed / 3, 0.0f, 1.0f));
          const float f = rideTurnFactor(gun);
          playerYValue += s * dt * f * f * speed * 0.5f;
        } else {
          const float k = spotTurnFactor(gun);
          playerYValue += s * dt * k * k;
        }
      }
      const Vec3 e = transform().eulerAngles();
      // Also written off the ground, where playerYValue has not changed, so steering in the air
      // holds the last heading.
      transform().setEulerAngles({e.x, playerYValue, e.z});
    }
  }
  // jump1 is tested first to save a ground probe, and it stays set in the air until a step finds
  // ground.
  if (jump1 && onGround()) {
    jump1 = false;
    rb->addForce(Vec3{0, m_JumpPower, 0}, ForceMode::impulse);
  }
}

void myBallScript::setJump() {
  if (startJump) return;
  if (gameControler* gc = GameControler ? GameControler.get() : levelController()) {
    if (Object* player = gc->gamePlayer.get()) {
      // A kinematic body would ignore the jump impulse.
      if (RigidBody* body = player->getComponent<RigidBody>()) body->setKinematic(false);
    }
    if (Object* hint = gc->swipeUpTutorial.get()) hint->setActive(false);
  }
  jump1 = true;
  startJump = true;
  // Until this fires startJump turns away further calls, even if the jump itself is still waiting
  // for ground.
  invoke("setFalseJump", 1.2f);
}

void myBallScript::registerType(Registry& reg) {
  reg.add<myBallScript>("myBallScript")
      .field("m_MovePower", &myBallScript::m_MovePower)
      .field("m_UseTorque", &myBallScript::m_UseTorque)
      .field("m_MaxAngularVelocity", &myBallScript::m_MaxAngularVelocity)
      .field("m_JumpPower", &myBallScript::m_JumpPower)
      .field("playerYValue", &myBallScript::playerYValue)
      .field("jump1", &myBallScript::jump1)
      .field("startJump", &myBallScript::startJump)
      .readOnly("m_Rigidbody", [](const myBallScript& b) { return b.m_Rigidbody; })
      .readOnly("GameControler", [](const myBallScript& b) { return b.GameControler; })
      .readOnly("swipeControls", [](const myBallScript& b) { return b.swipeControls; })
      .readOnly("grounded", [](const myBallScript& b) { return const_cast<myBallScript&>(b).grounded(); })
      .method("setJump", &myBallScript::setJump)
      .method("setFalseJump", &myBallScript::setFalseJump)
      .validate([](const myBallScript& b) -> std::string {
        // Written as a negation so that NaN is refused too.
        if (!(b.m_MaxAngularVelocity >= 0)) return "m_MaxAngularVelocity must not be negative";
        return {};
      });
}

}  // namespace cc
