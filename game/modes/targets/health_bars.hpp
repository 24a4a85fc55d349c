#pragma once
// Health bar images over an enemy and on the player's HUD: they only keep their own image; the
// fill is left to whoever shows health.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Image;

class enemyHealthBar : public Behaviour {
 public:
  float maxHealth = 0;
  float currentHealth = 0;
  Ref<Image> healthBar;

  void awake() override;
};

class playerHealthBar : public Behaviour {
 public:
  Ref<Image> healthBar;

  void start() override;
};

// Marks a person as one of the runners.
class enemyRun : public Behaviour {};

}  // namespace cc
