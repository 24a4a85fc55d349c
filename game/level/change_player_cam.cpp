/*
 * Reacts to the player entering by changing both the chase camera and the time scale, depending on
 * this object's tag.
 */
#include "game/level/change_player_cam.hpp"

#include "engine/core/engine.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void changePlayerCam::onTriggerEnter(const Contact& contact) {
  if (!isPlayer(contact.other)) return;
  gameControler* gc = levelController();
  if (!gc) return;
  ChaseCamera* cam = gc->playerData.playerCam.get();
  // After a win, a loss or during a pause the time scale is left as it is.
  const bool running = !gc->gameWin && !gc->gameOver && !gc->gamePause;
  if (object().compareTag("Top")) {
    if (cam) cam->setTopView(CameraDistance, CameraAngle);
    if (running) engine().setTimeScale(0.7f);
  } else if (object().compareTag("Ground")) {
    // Once the level is won the view stays, so the finish camera is not replaced.
    if (cam && !gc->gameWin) cam->setThirdPerson();
    if (running) engine().setTimeScale(1);
  }
}

}  // namespace cc
