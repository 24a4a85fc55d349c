#pragma once
// A water volume: the truck driving in loses the level 3 s later.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;

class waterGameOver : public Behaviour {
 public:
  Ref<gameControler> GameControler;  // found before the first frame

  void start() override;
  void onTriggerEnter(const Contact& contact) override;
  void GameOver();
};

}  // namespace cc
