#pragma once
// The delivery finish of a trailer course: reached with a trailer coupled, it holds the truck and
// wins the level 3 s later. Without a trailer it stays armed.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;

class finalPoint : public Behaviour {
 public:
  bool once = false;
  Ref<gameControler> GameControler;  // found before the first frame

  void start() override;
  void onTriggerEnter(const Contact& contact) override;
  void levelComp();
};

}  // namespace cc
