/*
 * Carries the character from the end of the climb into the descent, and back to the descent's
 * start after a loss. The trigger stops the countdown, swaps cameras and hops the character to the
 * landing point; when the hop completes, activeOtherController runs the fade, the second hop and
 * the clearing of hurdles, then hands back the controls. resetCharacterAtTopHeight relies on the
 * tempPlayer stored by that trigger and runs processToGoAtTop. Both routines end by restarting the
 * countdown with descentTime.
 */
#include "game/modes/climb/top_checker.hpp"

#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/fx/camera_follow_script.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/climb/climb_links.hpp"
#include "game/modes/climb/environment_generator.hpp"
#include "game/modes/climb/obstacle_handler.hpp"

namespace cc {

namespace {

Object* childOf(Object* o, int i) {
  return !o || i < 0 ? nullptr : o->child(static_cast<std::size_t>(i));
}

void showCount(gameControler& gc, const char* s) {
  if (Text* t = gc.gameCountText.get()) t->text = s;
}

// Back to the follow camera at the descent's distance.
void followAgain(Object* cam) {
  // The two camera scripts are switched in opposite directions, here and in onTriggerEnter, so
  // they don't both drive the camera.
  climb::enable(climb::cameraMove(cam), false);
  if (CameraFollowScript* f = climb::followCamera(cam)) {
    f->changeAngle = 1;
    f->distance = 11;
    f->setEnabled(true);
  }
}

}  // namespace

// Child 0 is the landing point, child 1 the start of the descent, and child 2 an object switched
// on after the landing. Their order in the scene matters.
Object* TopChecker::landmark(int i) const { return childOf(&object(), i); }

float TopChecker::descentTime() const {
  const float t = GameManager::Instance().timeStarter;
  // A timeStarter of 40 at level 4 gives 40 + 40 * 0.25 * 4 = 80 seconds.
  return t + t * 0.25f * static_cast<float>(engine().store().getInt("currentLevel"));
}

void TopChecker::start() {
  Instance = this;
  oneTimeEntry = false;
  oneTime1 = false;
}

void TopChecker::onTriggerEnter(const Contact& c) {
  Object* other = c.other;
  if (!other || other->tag() != "Player" || oneTimeEntry) return;
  gameControler* gc = gameControler::Instance.get();
  if (!gc) return;
  // Latched after the controller is found, so an entry without one does not use up the trigger.
  oneTimeEntry = true;
  gc->countdown.stop();
  // This shared flag also makes each obstacleHandler schedule its hurdles and lets wallDetector
  // look for the ground.
  GameManager::Instance().IsMountainClimbed = true;
  tempPlayer = other;
  // Physics must let go of the body, or gravity would pull against the hop.
  if (auto* rb = other->getComponent<RigidBody>()) rb->setKinematic(true);
  Object* cam = gc->playerCam.get();
  climb::enable(climb::followCamera(cam), false);
  climb::enable(climb::cameraMove(cam), true);
  gc->hideControls();
  Object* top = landmark(0);
  auto* tweens = engine().service<TweenService>();
  if (!top || !tweens) {
    engine().log().error("TopChecker: needs a landing point (child 0) and tweens", "data");
    return;
  }
  // The callback holds a Ref and checks it, since this object may be gone by the time the hop
  // ends.
  Ref<TopChecker> self(this);
  tweens->jumpTo(*other, top->transform().position(), 2, 1, 2).onComplete([self] {
    if (TopChecker* t = self.get()) t->startRoutine(t->activeOtherController());
  });
}

// Counted from the landing, the fade starts at 2 s, the second hop at 4 s, the hurdles are cleared
// at 5 s and play resumes at 6 s.
Routine TopChecker::activeOtherController() {
  gameControler* gc = gameControler::Instance.get();
  if (Object* on = landmark(2)) on->setActive(true);
  co_await waitSeconds(2);
  // Looked up again after the wait because the controller may have gone while the routine was
  // suspended.
  gc = gameControler::Instance.get();
  if (gc)
    for (auto& f : gc->playerData.fading)
      if (Object* o = f.get()) o->setActive(true);
  co_await waitSeconds(2);
  Object* player = tempPlayer.get();
  Object* start = landmark(1);
  if (player) {
    player->transform().setEulerAngles({});
    if (auto* tweens = engine().service<TweenService>(); tweens && start) tweens->jumpTo(*player, start->transform().position(), 2, 1, 2);
  }
  co_await waitSeconds(1);
  if (EnvironmentGenerator* gen = EnvironmentGenerator::Instance.get()) {
    Object* holder = gen->levelHolder.get();
    const int n = holder ? static_cast<int>(holder->childCount()) : 0;
    // The last patch but one loses its hurdles. With a single patch the index is -1, which childOf
    // turns into null.
    if (Object* last = childOf(holder, n - 2); last && last->tag() == "patch") {
      if (auto* h = last->getComponent<obstacleHandler>()) climb::setActive(h->HurdleParent, false);
    }
    if (n >= 2) {
      if (auto* h = childOf(holder, 1) ? childOf(holder, 1)->getComponent<obstacleHandler>() : nullptr) {
        // obstacleHandler schedules its rows two seconds after the climb ends, well before this
        // point, so they are not lit again afterwards.
        for (int row : {3, 4, 5})
          if (Object* r = childOf(h->HurdleParent.get(), row)) r->setActive(false);
      }
    }
  }
  co_await waitSeconds(1);
  gc = gameControler::Instance.get();
  if (gc) {
    gc->countdown.restartWith(descentTime());
    gc->showControls();
    followAgain(gc->playerCam.get());
  }
  if (engine().store().getInt("currentLevel") == 1 && !oneTime1) {
    // Level 1 starts its descent at half speed; processToGoAtTop puts the scale back to 1.
    oneTime1 = true;
    engine().setTimeScale(0.5f);
  }
  co_await waitSeconds(1);
  // Stored after the hurdles have drawn their variants, because generateDownObstacles draws them
  // only while this is 1.
  engine().store().setInt(gameConstants::hurdleRegenerated, 2);
}

void TopChecker::resetCharacterAtTopHeight() {
  gameControler* gc = gameControler::Instance.get();
  if (!gc) return;
  // The outcome flags are cleared first; VelocityLimit, for one, does nothing while gameOver is
  // set.
  gc->gameOver = false;
  gc->gameWin = false;
  gc->timeOver = false;
  gc->countdown.setLeft(descentTime());
  startRoutine(processToGoAtTop());
}

Routine TopChecker::processToGoAtTop() {
  engine().setTimeScale(1);
  co_await waitSeconds(1);
  if (gameControler* gc = gameControler::Instance.get())
    for (auto& f : gc->playerData.fading)
      if (Object* o = f.get()) o->setActive(true);
  co_await waitSeconds(2);
  // While this is set, VelocityLimit holds the character to its crawl speed.
  GameManager::Instance().IsFalling = false;
  if (Object* player = tempPlayer.get()) {
    player->transform().setEulerAngles({});
    if (Object* start = landmark(1)) player->transform().setPosition(start->transform().position());
    climb::freeze(player->getComponent<RigidBody>());
  }
  if (gameControler* gc = gameControler::Instance.get()) followAgain(gc->playerCam.get());
  engine().setTimeScale(1);
  co_await waitSeconds(1);
  if (gameControler* gc = gameControler::Instance.get()) {
    if (Object* story = gc->Story.get()) story->setActive(true);
    showCount(*gc, "3");
  }
  co_await waitSeconds(1.3);
  if (gameControler* gc = gameControler::Instance.get()) showCount(*gc, "2");
  co_await waitSeconds(1.3);
  if (gameControler* gc = gameControler::Instance.get()) showCount(*gc, "1");
  co_await waitSeconds(1.3);
  if (gameControler* gc = gameControler::Instance.get()) showCount(*gc, "GO");
  co_await waitSeconds(0.5);
  Store& store = engine().store();
  if (auto* audio = engine().service<AudioService>()) audio->setListenerVolume(store.getFloat("Volume"));
  if (gameConstants::playBgSound) {
    if (Object* bg = engine().findByName("bgSound")) {
      bgAudio = bg->getComponent<AudioSource>();
      if (AudioSource* a = bgAudio.get()) {
        // The music then follows the stored bgVolume alone, apart from the listener volume set
        // above.
        a->ignoreListenerVolume = true;
        a->volume = store.getFloat("bgVolume");
      }
    }
  }
  if (gameControler* gc = gameControler::Instance.get()) {
    // Restarted here, after GO, so the count does not use up descent time.
    gc->countdown.restartWith(descentTime());
    gc->restartBool = false;
    gc->gameOver = false;
    if (Object* story = gc->Story.get()) story->setActive(false);
    gc->showControls();
  }
}

void TopChecker::registerType(Registry& reg) {
  using T = TopChecker;
  reg.add<T>("TopChecker")
      .property("oneTimeEntry", [](const T& t) { return t.oneTimeEntry; }, [](T& t, bool v) { t.oneTimeEntry = v; })
      .property("oneTime1", [](const T& t) { return t.oneTime1; }, [](T& t, bool v) { t.oneTime1 = v; })
      .readOnly("tempPlayer", [](const T& t) { return t.tempPlayer; })
      .readOnly("bgAudio", [](const T& t) { return t.bgAudio; })
      .readOnly("descentTime", &T::descentTime)
      .method("resetCharacterAtTopHeight", &T::resetCharacterAtTopHeight);
}

}  // namespace cc
