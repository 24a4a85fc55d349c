#pragma once
// A trigger low on the column that stops the character and shows the swipe-up hint, for as long
// as the stored "SwipeUp" asks for it.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;
class Registry;

class swipeUpTutorial : public Behaviour {
 public:
  Ref<gameControler> GameControler;

  void start() override;
  void onTriggerEnter(const Contact& c) override;

  static void registerType(Registry& reg);
};

}  // namespace cc
