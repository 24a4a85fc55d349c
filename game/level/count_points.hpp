#pragma once
// One point of a collection chain: collecting it shows the next point, counts down the points left
// and records the respawn position; the last point wins the level 9 s later.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;

class countPoints : public Behaviour {
 public:
  bool once = false;
  Ref<gameControler> GameControler;  // found before the first frame

  void start() override;
  void onEnable() override { once = false; }
  void onTriggerEnter(const Contact& contact) override;
  void levelComp();
  void playNewHeliAnim();

 private:
  int pointCount() const;
};

}  // namespace cc
