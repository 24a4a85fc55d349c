#pragma once
// The predator: roars and attacks for 3 s in every 9, the first time 4 s after it starts; its
// attack collider is on only while it attacks.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Animator;
class AudioSource;

class TigerAttack : public Behaviour {
 public:
  Ref<Object> attackCollider;
  Ref<Animator> anim;
  Ref<AudioSource> lionRoarSound;

  void start() override;
  Routine attack();
  void beginAttack() { startRoutine(attack()); }
};

}  // namespace cc
