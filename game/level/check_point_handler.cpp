/*
 * Handles the truck's passage through one checkpoint, from payment to the finish photo. pass pays,
 * counts the passage and opens the next sibling, then either retires this checkpoint or, at the
 * final one, marks the win and starts showScreenShot. That routine takes the photo, stores it and
 * finally calls the controller's gameWinFunc. The count in GameManager is shared by the siblings,
 * so their order under the parent is the order of the course.
 */
#include "game/level/check_point_handler.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/picture_texture.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/store/store.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"
#include "game/level/screenshot_gallery.hpp"
#include "game/level/screenshot_files.hpp"

namespace cc {

void CheckPointHandler::onTriggerEnter(const Contact& contact) {
  // once stops a truck that enters again from being paid twice.
  if (!isPlayer(contact.other) || once) return;
  pass();
}

void CheckPointHandler::onDestroy() {
  // The photo's texture goes with the checkpoint, not with the end of the frame.
  tempTexture_.reset();
  // Clears the sprite's handle too, so it does not name a released texture.
  temp.texture = kNoTexture;
}

void CheckPointHandler::pass() {
  once = true;
  GameManager& gm = GameManager::Instance();
  Store& store = engine().store();
  if (gm.gameMode != 0) {
    // Free-mode coins go straight to the balance, outside the credit gate.
    store.setInt(gameConstants::coinsPreFix, store.getInt(gameConstants::coinsPreFix) + gm.pointScore);
  } else {
    gm.totalLevelPointScore += gm.pointScore;
  }
  // Must come before the lookup below, which uses the new count as an index.
  gm.pointsCounter += 1;
  gameControler* gc = levelController();
  if (gameConstants::playBgSound && gc) {
    if (AudioSource* s = gc->playerData.checkPointSound.get()) s->play();
  }
  // The next checkpoint is the sibling at the number of passes so far.
  if (Object* parent = object().parent()) {
    const int n = static_cast<int>(parent->childCount());
    // With five siblings, the third pass makes the count 3 and opens child 3, the fourth
    // checkpoint; the fifth pass finds 5 < 5 false and opens nothing.
    if (gm.pointsCounter < n) {
      Object* next = parent->child(static_cast<std::size_t>(gm.pointsCounter));
      next->setActive(true);
      gm.pointName = next;
    }
  }
  if (!object().compareTag("Final")) {
    if (gm.gameMode == 0) {
      object().setActive(false);
    } else {
      // In free mode the object itself stays active and only its box and children go off, until
      // the delayed call brings them back after 15 s.
      if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
      setVisibiltyOfChilds(&object(), false);
      invoke("EnableAgainCheckPoint", 15);
    }
    return;
  }
  setVisibiltyOfChilds(&object(), false);
  if (gc) {
    if (Object* cam = gc->playerCam.get()) {
      if (auto* chase = cam->getComponent<ChaseCamera>()) chase->setCinematic();
    }
  }
  // Leaves the direction arrow without a target.
  gm.pointName = nullptr;
  // Payment and the camera change above happen even when the level is already decided, but the win
  // below needs a level still open.
  if (!gc || gc->gameOver || gc->timeOver || gc->gameWin) return;
  // Set now, although gameWinFunc runs about 5 s later, so that code testing the flag already sees
  // a won level during the photo.
  gc->gameWin = true;
  gc->hideControls();
  if (Object* camRef = gc->playerData.CamRef.get()) camRef->transform().setLocalPosition({0, 0, -3});
  setCanControl(truckVehicle(*gc), false);
  vibrateIfOn(engine());
  startRoutine(showScreenShot());
}

void CheckPointHandler::EnableAgainCheckPoint() {
  if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(true);
  setVisibiltyOfChilds(&object(), true);
  // Until this is cleared, a passage would still be ignored.
  once = false;
}

void CheckPointHandler::setVisibiltyOfChilds(Object* ParentObj, bool status) {
  if (!ParentObj) return;
  // Switches direct children only; the parent's own state is untouched.
  for (const auto& ch : ParentObj->children()) ch->setActive(status);
}

void CheckPointHandler::gameWin1() {
  // Looks the controller up again, as it may have gone during the wait.
  if (gameControler* gc = levelController()) gc->gameWinFunc();
}

Routine CheckPointHandler::showScreenShot() {
  co_await waitSeconds(0.5);
  // Also fills photoPng_, which the file is written from, so it has to run before the storing
  // step.
  photoTexture = GettingScreenShot();
  temp = makeScreenshotSprite(engine(), photoTexture, "finishPhoto", tempTexture_);
  // The player keeps the photo: it joins the stored screenshots.
  photoFile = writeScreenshotFile(engine(), photoPng_, screenshotFileName()).string();
  photoPng_.clear();
  co_await waitSeconds(0.5);
  co_await waitSeconds(4);
  gameWin1();
}

std::shared_ptr<Picture> CheckPointHandler::GettingScreenShot() {
  const int w = captureWidth > 0 ? captureWidth : 1;
  const int h = captureHeight > 0 ? captureHeight : 1;
  RenderService* rs = engine().service<RenderService>();
  // The render texture and the picture are made together and both let go at the end, so every
  // photo uses the current capture size. The picture starts black and stays so if there is no
  // render service or main camera.
  if (!renderTexture) {
    rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    if (rs) renderTexture = rs->createRenderTexture(w, h, true);
    screenShot = std::make_shared<Picture>(w, h, Color::black());
  }
  if (rs && renderTexture) {
    if (Camera* cam = rs->mainCamera()) {
      // The previous target is put back after reading; otherwise the camera would go on drawing
      // into the texture instead of its usual place.
      auto normal = cam->targetTexture();
      cam->setTargetTexture(renderTexture);
      rs->renderCamera(*cam);
      Picture read = rs->readPixels(renderTexture.get(), static_cast<int>(rect[0]), static_cast<int>(rect[1]),
                                    static_cast<int>(rect[2]), static_cast<int>(rect[3]));
      cam->setTargetTexture(normal);
      // A result of another size is dropped, leaving the black picture at the expected size.
      if (read.width() == screenShot->width() && read.height() == screenShot->height()) *screenShot = std::move(read);
    }
  }
  // Through PNG and back: the picture's content is what the encoder kept (RGB, no alpha).
  photoPng_ = screenShot->encodePng(false);
  screenShot->decodePng(photoPng_);
  // Ownership passes to the caller, and the working members end up empty.
  std::shared_ptr<Picture> photo = std::move(screenShot);
  screenShot.reset();
  renderTexture.reset();
  return photo;
}

Routine CheckPointHandler::captureScreenShot() {
  if (RenderService* rs = engine().service<RenderService>()) rs->captureScreenshot(screenshotFileName());
  co_await endOfFrame();
  co_await waitSeconds(4);
  // The listing is skipped if the level's controller has gone by then.
  if (gameControler* gc = levelController()) GeneratePath(*gc);
}

// Both sizes read 0 until a photo has been taken.
int CheckPointHandler::photoWidth() const { return photoTexture ? photoTexture->width() : 0; }
int CheckPointHandler::photoHeight() const { return photoTexture ? photoTexture->height() : 0; }

}  // namespace cc
