/*
 * Judges what the player's contact with the ground means. Before the top is reached, a first touch
 * either settles the climber or, if it has fallen off, ends the run; after the top, the touch
 * decides between win and loss. Here only the controller's flags are set and the camera move is
 * started, while ClimbCourse watches those flags and brings on the announcement. once limits the
 * climb part to one touch until TriggerAgain() rearms it.
 */
#include "game/modes/climb/ground_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/fx/camera_follow_script.hpp"
#include "game/modes/climb/climb_links.hpp"

namespace cc {

void GroundScript::start() {
  Instance = this;
  once = false;
}

void GroundScript::onTriggerEnter(const Contact& c) {
  Object* other = c.other;
  if (!other) return;
  if (other->tag() == "hurdle1") other->setActive(false);
  if (other->tag() != "Player") return;
  GameManager& gm = GameManager::Instance();
  gameControler* gc = gameControler::Instance.get();
  // Without once, each new touch during the climb would freeze the body again or set the loss
  // again.
  if (!once && !gm.IsMountainClimbed) {
    once = true;
    if (!gm.unStableState) {
      if (Object* first = other->child(0))
        if (auto* a = first->getComponent<Animator>()) a->setBool("jump", false);
      climb::freeze(other->getComponent<RigidBody>());
    } else if (gc) {
      gc->gameOver = true;
      gc->gameWin = false;
      gc->setLossReason(LossReason::Fell);
      enableCameraTweening();
    }
    return;
  }
  // Any outcome already reached, or a restart under way, blocks this part, so a second touch
  // cannot turn a win into a loss.
  if (gm.IsMountainClimbed && gc && !gc->gameOver && !gc->gameWin && !gc->timeOver && !gc->restartBool) {
    gc->hideControls();
    // Also serves as a signal: ClimbCourse reads a set gamePlayer as a landing judged here and
    // then announces the loss itself.
    gamePlayer = other;
    if (auto* rb = other->getComponent<RigidBody>()) rb->setConstraints(freezeAll);
    if (gm.safelanding && !gc->gameOver) {
      gc->gameWin = true;
      gc->gameOver = false;
    } else {
      gc->gameOver = true;
      gc->gameWin = false;
      gc->setLossReason(LossReason::Fell);
    }
    enableCameraTweening();
  }
}

// The follow camera is switched off before the scripted move is switched on, so the two do not
// both drive the camera. The move's target is written while still ahead of that switch.
void GroundScript::enableCameraTweening() {
  gameControler* gc = gameControler::Instance.get();
  if (!gc || gc->restartBool) return;
  gc->hideControls();
  Object* cam = gc->playerCam.get();
  climb::enable(climb::followCamera(cam), false);
  climb::setCameraMove(cam, "direction", 6);
  climb::setCameraMove(cam, "pos", Json::array({0, 2.5, 8}));
  climb::enable(climb::cameraMove(cam), true);
  if (engine().store().getInt(gameConstants::vibSetting) == 1) engine().platform().vibrate();
  // Detached from the camera, this child no longer travels with it during the move.
  if (Object* held = cam ? cam->child(1) : nullptr) held->transform().setParent(nullptr);
}

// Rearms the ground one second later, through the name registered below.
void GroundScript::EnableTrigger() { invoke("TriggerAgain", 1); }

void GroundScript::TriggerAgain() { once = false; }

void GroundScript::gameWin() {
  if (gameControler* gc = gameControler::Instance.get()) gc->gameWinFunc();
}

void GroundScript::gameOver() {
  gameControler* gc = gameControler::Instance.get();
  if (!gc || gc->restartBool) return;
  gc->hideControls();
  gc->gameOverFunc();
}

void GroundScript::registerType(Registry& reg) {
  using G = GroundScript;
  reg.add<G>("GroundScript")
      .property("once", [](const G& g) { return g.once; }, [](G& g, bool v) { g.once = v; })
      .readOnly("gamePlayer", [](const G& g) { return g.gamePlayer; })
      .method("enableCameraTweening", &G::enableCameraTweening)
      .method("EnableTrigger", &G::EnableTrigger)
      .method("TriggerAgain", &G::TriggerAgain)
      .method("gameWin", &G::gameWin)
      .method("gameOver", &G::gameOver);
}

}  // namespace cc
