#pragma once
// A link of the enemy chain: when this one goes (its object switched off), the next one comes.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class nextEnemy : public Behaviour {
 public:
  Ref<Object> nextObject;

  void onDisable() override;
};

}  // namespace cc
