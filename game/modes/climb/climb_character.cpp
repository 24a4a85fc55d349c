/*
 * Runs the climbing character as a state machine whose phases set up the rigid body and the
 * animator. update() reads the animator's "jump" flag as the request to hop; beginHop() sends the
 * body up, and endHop() stops it and picks hanging, slipping or, under a power-up, another hop.
 * Flags in the shared GameManager and the level controller outrank the phases: the end of the
 * game, scripted moves and the descent are checked first.
 */
#include "game/modes/climb/climb_character.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/climb/ground_script.hpp"
#include "game/modes/climb/wall_detector.hpp"

namespace cc {

const char* ClimbCharacter::phaseName() const {
  switch (phase_) {
    case Phase::Standing: return "standing";
    case Phase::Hopping: return "hopping";
    case Phase::Hanging: return "hanging";
    case Phase::Slipping: return "slipping";
    case Phase::Falling: return "falling";
    case Phase::Descending: return "descending";
    case Phase::Done: return "done";
  }
  return "?";
}

RigidBody* ClimbCharacter::body() const { return object().getComponent<RigidBody>(); }

void ClimbCharacter::start() { setPhase(Phase::Standing); }

// Restarts timer_, by which the hop and the slip measure their time; entering the same phase
// again, as chained hops do, restarts it as well.
void ClimbCharacter::setPhase(Phase p) {
  phase_ = p;
  timer_ = 0;
  RigidBody* rb = body();
  Animator* a = animator.get();
  switch (p) {
    case Phase::Standing: break;
    case Phase::Hopping:
    case Phase::Hanging:
      if (rb) {
        rb->setKinematic(false);
        // Without gravity the hop keeps a constant speed and the hanging body does not sink.
        rb->setUseGravity(false);
        rb->setConstraints(kClimbConstraints);
      }
      if (a) a->setBool("climb", true);
      break;
    case Phase::Slipping:
    case Phase::Descending:
      if (rb) {
        rb->setKinematic(false);
        // Gravity already pulls during a slip, while the climbing constraints still apply.
        rb->setUseGravity(true);
        rb->setConstraints(kClimbConstraints);
      }
      if (a) {
        a->setBool("climb", p == Phase::Slipping);
        a->setBool("slide", p == Phase::Descending);
      }
      break;
    case Phase::Falling:
      if (rb) {
        rb->setKinematic(false);
        rb->setUseGravity(true);
        rb->setConstraints(1 | 56);  // free to leave the face
        // Added to the present velocity, so the fall keeps its speed while the body is pushed
        // along -z.
        rb->setVelocity(rb->velocity() + Vec3{0, 0, -peelSpeed});
      }
      if (a) a->setBool("climb", false);
      break;
    case Phase::Done:
      if (rb && !rb->isKinematic()) rb->setUseGravity(true);
      break;
  }
}

void ClimbCharacter::beginHop() {
  if (!leftGround_) {
    leftGround_ = true;
    // The next landing on the ground counts again.
    if (GroundScript* g = GroundScript::Instance.get()) g->EnableTrigger();
  }
  // The phase goes first: it makes the body non-kinematic and turns gravity off before the
  // velocity is set.
  setPhase(Phase::Hopping);
  // The speed that covers hopHeight in hopTime: 2 units in 0.5 s would need 4 units per second.
  if (RigidBody* rb = body()) rb->setVelocity({0, hopHeight / hopTime, 0});
  if (GameManager::Instance().IsPowerOn) takePowerUp();
}

void ClimbCharacter::takePowerUp() {
  Object* fx = powerFx.get();
  if (fx && !fx->activeInHierarchy()) fx->setActive(true);
  // The badge ahead is used up.
  auto* physics = engine().service<PhysicsService>();
  RaycastHit h;
  // Leaves out the character's own layer, so that colliders on it cannot stop the ray.
  const std::uint32_t mask = kAllLayers & ~(1u << static_cast<unsigned>(object().layer()));
  if (physics && physics->raycast(object().transform().position(), object().transform().forward(), 10, mask, h) && h.object &&
      h.object->tag() == "Power")
    h.object->setActive(false);
}

void ClimbCharacter::endHop() {
  if (RigidBody* rb = body()) rb->setVelocity({});
  // Cleared before the choice below, so one request gives one hop unless the boost sets it again.
  if (Animator* a = animator.get()) a->setBool("jump", false);
  GameManager& gm = GameManager::Instance();
  gameControler* gc = gameControler::Instance.get();
  if (gm.IsPowerOn && !gm.unStableState && !(gc && (gc->gameOver || gc->gameWin))) {
    // The boost climbs on by itself until its effect ends.
    if (Animator* a = animator.get()) a->setBool("jump", true);
    beginHop();
    return;
  }
  // With no wall detected at the end of the hop there is nothing to hang on to, and the slip's
  // grace period begins.
  if (gm.wallDetected) {
    if (gc) gc->hidePlayerBtn();
    setPhase(Phase::Hanging);
  } else {
    setPhase(Phase::Slipping);
  }
}

void ClimbCharacter::update() {
  GameManager& gm = GameManager::Instance();
  gameControler* gc = gameControler::Instance.get();
  if (!gc) return;
  // While restartBool is set, a game over does not finish the character.
  if (gc->gameWin || (gc->gameOver && !gc->restartBool)) {
    if (phase_ != Phase::Done) setPhase(Phase::Done);
    return;
  }
  if (gm.hideController) return;  // a scripted move (the top, a restart) has the character
  if (gm.IsMountainClimbed) {
    // Also after a restart at height: the descent begins again once the controls are back.
    if (phase_ != Phase::Descending) setPhase(Phase::Descending);
    return;
  }
  if (phase_ == Phase::Done) return;
  RigidBody* rb = body();
  Animator* a = animator.get();
  const float dt = engine().clock().deltaTime;
  const bool wantsHop = a && a->getBool("jump");
  wallDetector* wd = wallDetector::Instance.get();
  const bool blocked = wd && wd->IsObjectHitting;  // a breakable hurdle stands in the way
  switch (phase_) {
    case Phase::Standing:
    case Phase::Hanging:
      if (wantsHop && !blocked) beginHop();
      else if (wantsHop && a) a->setBool("jump", false);
      break;
    case Phase::Hopping:
      timer_ += dt;
      // Set again each frame, so a contact that slowed the body does not cut the rise short.
      if (rb) rb->setVelocity({0, hopHeight / hopTime, 0});
      if (timer_ >= hopTime) endHop();
      break;
    case Phase::Slipping:
      timer_ += dt;
      // A hop within slipGrace saves the climber; the unstable state refuses it and lets go at
      // once.
      if (wantsHop && !gm.unStableState) {
        beginHop();
      } else if (timer_ > slipGrace || gm.unStableState) {
        setPhase(Phase::Falling);
      }
      break;
    case Phase::Falling:
    case Phase::Descending:
    case Phase::Done: break;
  }
}

void ClimbCharacter::registerType(Registry& reg) {
  using C = ClimbCharacter;
  reg.add<C>("ClimbCharacter")
      .field("animator", &C::animator)
      .field("powerFx", &C::powerFx)
      .field("hopHeight", &C::hopHeight)
      .field("hopTime", &C::hopTime)
      .field("slipGrace", &C::slipGrace)
      .field("peelSpeed", &C::peelSpeed)
      .readOnly("phase", [](const C& c) { return std::string(c.phaseName()); })
      .validate([](const C& c) -> std::string {
        // hopTime divides hopHeight, so zero must not get through; the negated tests refuse NaN as
        // well.
        if (!(c.hopHeight > 0) || !(c.hopTime > 0)) return "hopHeight and hopTime must be positive";
        return {};
      });
}

}  // namespace cc
