/*
 * Turns trigger contacts of the player's board into crashes and their outcome. onTriggerEnter()
 * weighs the speed and the tag of what was hit, countCrash() books the crash, and a delayed call
 * then puts the player back or ends the game. The once flag blocks further crashes until
 * resetCharacter() clears it, while GameChances in the shared GameManager keeps the count.
 */
#include "game/modes/board/player_detect.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/board/my_ball_script.hpp"

namespace cc {

namespace {
constexpr float kCrashSpeed = 6.0f;
}  // namespace

void playerDetect::start() {
  GameControler = levelController();
  once = false;
  if (gameControler* gc = GameControler.get()) {
    if (Object* player = gc->gamePlayer.get()) hoverBoardRig = player->getComponent<RigidBody>();
  }
  if (!hoverBoardRig) engine().log().error("playerDetect: the level controller's gamePlayer has no RigidBody", "game");
}

bool playerDetect::levelEnded() const {
  const gameControler* gc = GameControler.get();
  // Without a controller the level counts as ended, so no crash is booked.
  return !gc || gc->gameWin || gc->gameOver || gc->timeOver;
}

void playerDetect::countCrash() {
  // Counts crashes used, not chances left: 1 still allows a respawn, 2 ends the game.
  GameManager::Instance().GameChances += 1;
  once = true;
  playSoundOf(engine(), "ouch");
}

void playerDetect::onTriggerEnter(const Contact& contact) {
  if (!contact.other) return;
  const RigidBody* rig = hoverBoardRig.get();
  // With no body the speed is 0, so only cars and water can count.
  const float speed = rig ? rig->velocity().length() : 0.0f;
  const std::string& tag = contact.other->tag();
  const bool carOrWater = tag == "runningCar" || tag == "water";
  GameManager& gm = GameManager::Instance();

  if (speed > kCrashSpeed && !carOrWater) {
    if (tag == "Ground") return;
    if (levelEnded() || once) return;
    countCrash();
    if (gm.GameChances < 2) {
      invoke("resetCharacter", 2);
      return;
    }
    takeGameOverPath(LossReason::CrashedTwice);
    return;
  }

  if (!carOrWater) return;
  if (levelEnded() || once) return;
  countCrash();
  if (gm.GameChances >= 2) {
    if (Animator* anim = contact.other->getComponent<Animator>()) anim->setTrigger("death");
    takeGameOverPath(tag == "water" ? LossReason::InTheWater : LossReason::CrashedTwice);
  } else if (tag != "water") {
    invoke("resetCharacter", 2);
  } else {
    // Water ends the game even on the first crash, where a car only costs a respawn.
    takeGameOverPath(LossReason::InTheWater);
  }
}

void playerDetect::takeGameOverPath(LossReason reason) {
  gameControler* gc = GameControler.get();
  if (!gc) return;
  // Set at once, though gameOver() runs four seconds later, so that levelEnded() turns away
  // contacts in between.
  gc->gameOver = true;
  gc->setLossReason(reason);
  gc->hideControls();
  invoke("gameOver", 4);
}

void playerDetect::gameOver() {
  if (gameControler* gc = GameControler.get()) gc->gameOverFunc();
}

void playerDetect::resetCharacter() {
  once = false;
  gameControler* gc = GameControler.get();
  Object* player = gc ? gc->gamePlayer.get() : nullptr;
  if (!player) return;
  Transform& t = player->transform();
  t.setPosition(GameManager::Instance().hoverBoardRespawnPos + Vec3{0, 1, 0});
  const float yaw = t.eulerAngles().y;
  t.setEulerAngles({0, yaw, 0});
  // Move() writes playerYValue back as the heading, so without this the next steering input could
  // snap the board to an older one.
  if (myBallScript* ball = player->getComponent<myBallScript>()) ball->playerYValue = yaw;
}

void playerDetect::registerType(Registry& reg) {
  reg.add<playerDetect>("playerDetect")
      .field("myPlayer", &playerDetect::myPlayer)
      .field("once", &playerDetect::once)
      .readOnly("GameControler", [](const playerDetect& p) { return p.GameControler; })
      .readOnly("hoverBoardRig", [](const playerDetect& p) { return p.hoverBoardRig; })
      .method("resetCharacter", &playerDetect::resetCharacter)
      .method("gameOver", &playerDetect::gameOver);
}

}  // namespace cc
