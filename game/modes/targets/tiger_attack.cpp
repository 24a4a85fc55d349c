/*
 * Runs the attack as a routine that waits, switches roar, animation and collider on together,
 * switches them off again and then starts itself anew.
 */
#include "game/modes/targets/tiger_attack.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"

namespace cc {

void TigerAttack::start() {
  anim = object().getComponent<Animator>();
  lionRoarSound = object().getComponent<AudioSource>();
  beginAttack();
}

Routine TigerAttack::attack() {
  co_await waitSeconds(4);
  // The references are read again after each wait, so a missing part is skipped while the others
  // still run.
  if (AudioSource* roar = lionRoarSound.get()) {
    roar->loop = true;
    roar->play();
  }
  if (Animator* a = anim.get()) a->setBool("attack", true);
  if (Object* c = attackCollider.get()) c->setActive(true);
  co_await waitSeconds(3);
  if (AudioSource* roar = lionRoarSound.get()) {
    roar->loop = false;
    roar->stop();
  }
  if (Animator* a = anim.get()) a->setBool("attack", false);
  if (Object* c = attackCollider.get()) c->setActive(false);
  co_await waitSeconds(2);
  beginAttack();
}

}  // namespace cc
