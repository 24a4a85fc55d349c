/*
 * Reads what lies ahead of the character each frame and turns it into shared state in GameManager.
 * The upward ray matters once TopChecker has set IsMountainClimbed, and starts GroundScript's
 * camera glide. The forward ray sorts hits by tag: walls and power-ups set flags, a hazard ends
 * the run through VelocityLimit, and a breakable hurdle starts a timer. When the timer passes
 * kBreakTime, breakHurdle takes the hurdle apart and clears the timer.
 */
#include "game/modes/climb/wall_detector.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/store/store.hpp"
#include "engine/anim/animator.hpp"
#include "engine/platform/platform.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/fx/hide_self.hpp"
#include "game/level/game_controler.hpp"
#include "game/level/pose_rig.hpp"
#include "game/modes/climb/ground_script.hpp"
#include "game/modes/climb/sound_for_wall_break.hpp"
#include "game/modes/climb/velocity_limit.hpp"

namespace cc {

void wallDetector::start() { Instance = this; }

// The character's own layer is left out so the rays start outside its body.
bool wallDetector::cast(Vec3 dir, float length, Object*& hit) const {
  hit = nullptr;
  auto* physics = engine().service<PhysicsService>();
  if (!physics) return false;
  RaycastHit h;
  // The layer must be 0 to 31 for the shift; layer 3, for example, clears bit 3. A true result
  // guarantees a non-null hit, which update relies on when it reads the tag.
  const std::uint32_t mask = kAllLayers & ~(1u << static_cast<unsigned>(object().layer()));
  if (!physics->raycast(object().transform().position(), dir, length, mask, h)) return false;
  hit = h.object;
  return hit != nullptr;
}

void wallDetector::update() {
  GameManager& gm = GameManager::Instance();
  gameControler* gc = gameControler::Instance.get();
  Object* hit = nullptr;
  if (gm.IsMountainClimbed && !once && cast(object().transform().up(), 0.5f, hit) && hit->tag() == "ground") {
    // Set even when restartBool holds the glide back, so the glide is then skipped rather than
    // postponed.
    once = true;
    if (!(gc && gc->restartBool))
      if (GroundScript* g = GroundScript::Instance.get()) g->enableCameraTweening();
  }
  if (!cast(object().transform().forward(), 10, hit)) {
    IsObjectHitting = false;
    hitObjectRef = nullptr;
    timeToCollide = 0;
    gm.addExtraForce = false;
    gm.wallDetected = false;
  } else {
    // A tag not listed below, such as Untagged on a broken hurdle, leaves the state as it was.
    const std::string& tag = hit->tag();
    if (tag == "Wall" || tag == "Power") {
      gm.wallDetected = true;
      gm.addExtraForce = tag == "Power";
      IsObjectHitting = false;
      hitObjectRef = nullptr;
      timeToCollide = 0;
    } else if (tag == "hurdle1") {
      gm.wallDetected = true;
      hitObjectRef = hit;
      gm.addExtraForce = false;
      IsObjectHitting = true;
    } else if (tag == "space" || tag == "loinhit") {
      gm.wallDetected = false;
      if (tag == "loinhit" && !gm.IsPowerOn && gc && !gc->gameOver && !gc->gameWin && !gc->timeOver) {
        // Set before the call so that the test above fails on the next frame and the knock-off
        // runs once.
        gc->gameOver = true;
        if (VelocityLimit* v = VelocityLimit::Instance.get()) v->obstacleHit(2);
      }
    }
  }
  // An unstable state pauses the timer without clearing it.
  if (IsObjectHitting && !gm.unStableState) {
    timeToCollide += engine().clock().deltaTime;
    // The limit must be passed, not just reached: with 0.2 s frames the hurdle breaks on the
    // third.
    if (timeToCollide > kBreakTime && hitObjectRef.get()) breakHurdle();
  }
}

void wallDetector::breakHurdle() {
  GameManager::Instance().wallDetected = false;
  if (engine().store().getInt(gameConstants::vibSetting) == 1) engine().platform().vibrate();
  // The ray hits one piece, while the sound and the other pieces hang on its parent.
  Transform* parent = hitObjectRef->transform().parent();
  Object* w = parent ? &parent->object() : nullptr;
  if (!w) return;
  if (auto* s = w->getComponent<soundForWallBreak>())
    if (AudioSource* a = s->wallBreakSound.get()) a->play();
  if (w->childCount() == 0) return;
  std::vector<Object*> kids;
  // Copied up front, so that detaching child 0 cannot shift the indexes.
  for (std::size_t i = 0; i < w->childCount(); ++i) kids.push_back(w->child(i));
  for (std::size_t i = 1; i < kids.size(); ++i) {
    // Pieces after child 0 fall as physics bodies, on their own layer and with hideSelf switched
    // on; those without a body stay put.
    if (auto* rb = kids[i]->getComponent<RigidBody>()) {
      rb->setKinematic(false);
      kids[i]->setLayer(kBrokenLayer);
      if (auto* h = kids[i]->getComponent<hideSelf>()) h->setEnabled(true);
    }
  }
  // Without the hurdle tag, the forward ray no longer starts the timer on the debris.
  for (Object* k : kids) k->setTag("Untagged");
  // Once detached, child 0 no longer depends on the wall's own active state or movement.
  kids[0]->transform().setParent(nullptr);
  kids[0]->setActive(true);
  if (gameControler* gc = gameControler::Instance.get()) {
    if (Animator* a = gc->playerAnimator.get()) a->setBool("jump", true);
    if (PoseRig* r = gc->rigScript.get()) r->setIkActive(false);
  }
  IsObjectHitting = false;
  // The next hurdle needs its full half second again.
  timeToCollide = 0;
}

void wallDetector::registerType(Registry& reg) {
  using W = wallDetector;
  reg.add<W>("wallDetector")
      .property("hitObjectRef", [](const W& w) { return w.hitObjectRef; }, [](W& w, Ref<Object> o) { w.hitObjectRef = o; })
      .property("IsObjectHitting", [](const W& w) { return w.IsObjectHitting; }, [](W& w, bool v) { w.IsObjectHitting = v; })
      .property("timeToCollide", [](const W& w) { return w.timeToCollide; }, [](W& w, float v) { w.timeToCollide = v; })
      .property("once", [](const W& w) { return w.once; }, [](W& w, bool v) { w.once = v; });
}

}  // namespace cc
