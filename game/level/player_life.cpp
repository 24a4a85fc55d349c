#include "game/level/player_life.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

namespace {
// The police car is the root of the other collider's hierarchy, or (when the cars are grouped
// under a parent) the object carrying the other's rigid body.
bool fromPolice(const Contact& c) {
  const Object* root = c.otherRoot ? c.otherRoot : (c.other ? c.other->root() : nullptr);
  return (root && root->compareTag("Enemy")) || (c.otherBody && c.otherBody->compareTag("Enemy"));
}
}  // namespace

void PlayerLife::onCollisionEnter(const Contact& contact) {
  GameManager& gm = GameManager::Instance();
  if (!fromPolice(contact) || gm.isTruckHit) return;
  gm.isTruckHit = true;
  gm.followTruck = false;  // the chase pauses
  gameControler* gc = levelController();
  if (!gc) return;
  const bool decided = gc->gameOver || gc->gameWin;
  if (decided) return;
  // The driving camera shakes if it carries a shake effect (by name: effects sit above levels).
  if (Object* cam = engine().scene().findWithTag("MainCamera")) cam->sendMessage("ShakeCamera");
  // Sparks fly where the police car struck (the truck's own spark effect, when it has one).
  if (Object* sparks = object().findChild("HitSparks")) {
    if (contact.point != Vec3{}) sparks->transform().setPosition(contact.point);
    sparks->sendMessage("play");
  }
  if (gm.GameChances > 1) {
    gm.GameChances -= 1;
    const auto& lifes = gc->playerData.lifes;
    if (gm.GameChances >= 0 && static_cast<std::size_t>(gm.GameChances) < lifes.size()) showObject(lifes[gm.GameChances], false);
    vibrateIfOn(engine());
    showObject(gc->playerData.healthPointText, true);
    invoke("resetTruckHit", 10);
  } else {
    gc->gameOver = true;
    gc->setLossReason(LossReason::CaughtThreeTimes);
    gc->hideControls();
    showObject(gc->playerData.healthPointText, true);
    setCanControl(truckVehicle(*gc), false);
    invoke("GameOver", 1);
  }
}

void PlayerLife::GameOver() {
  if (gameControler* gc = levelController()) gc->gameOverFunc();
}

void PlayerLife::resetTruckHit() {
  if (gameControler* gc = levelController()) showObject(gc->playerData.healthPointText, false);
  GameManager::Instance().isTruckHit = false;
}

}  // namespace cc
