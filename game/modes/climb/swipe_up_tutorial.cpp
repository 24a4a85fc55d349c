/*
 * Freezes the player and shows the swipe-up hint when the player enters the trigger. start turns a
 * stored "SwipeUp" of 0 into 1, and the trigger acts only on 1, so another value keeps the hint
 * off.
 */
#include "game/modes/climb/swipe_up_tutorial.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/store/store.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void swipeUpTutorial::start() {
  GameControler = engine().findObjectOfType<gameControler>();
  if (engine().store().getInt("SwipeUp") == 0) engine().store().setInt("SwipeUp", 1);
}

void swipeUpTutorial::onTriggerEnter(const Contact& c) {
  if (!c.other || c.other->tag() != "Player" || engine().store().getInt("SwipeUp") != 1) return;
  gameControler* gc = GameControler.get();
  if (!gc) return;
  // A kinematic body ignores forces and gravity, so the character hangs still behind the hint.
  if (Object* p = gc->gamePlayer.get())
    if (auto* rb = p->getComponent<RigidBody>()) rb->setKinematic(true);
  if (Object* hint = gc->swipeUpTutorial.get()) hint->setActive(true);
}

void swipeUpTutorial::registerType(Registry& reg) {
  reg.add<swipeUpTutorial>("swipeUpTutorial").readOnly("GameControler", [](const swipeUpTutorial& s) { return s.GameControler; });
}

}  // namespace cc
