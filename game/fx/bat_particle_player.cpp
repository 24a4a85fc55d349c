/*
 * Switches on the object's first child when something tagged "Player" enters the trigger, and logs
 * an error if there is no child. Nothing here switches it off again.
 */
#include "game/fx/bat_particle_player.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"

namespace cc {

void BatParticlePlayer::onTriggerEnter(const Contact& c) {
  if (!c.other || !c.other->compareTag("Player")) return;
  if (Object* effect = object().child(0)) effect->setActive(true);
  else engine().log().error("BatParticlePlayer on \"" + object().path() + "\": no child effect to play", "fx");
}

void BatParticlePlayer::registerType(Registry& reg) { reg.add<BatParticlePlayer>("BatParticlePlayer"); }

}  // namespace cc
