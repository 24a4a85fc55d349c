/*
 * Walks the player through the hints by testing the truck's state once a frame after the countdown
 * has started. show begins a step and clears its measurements, and update moves on when the step's
 * test passes. Winning the level cuts in at whatever step is showing, puts up the last hint and
 * schedules the return to the menu.
 */
#include "game/world/tutorial_guide.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

namespace {

float yawOf(const Object& o) { return o.transform().eulerAngles().y; }

float yawDelta(float a, float b) {
  // Takes the short way round the circle: 350 and 10 differ by 340, which becomes 20.
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

}  // namespace

void TutorialGuide::show(int step) {
  step_ = step;
  stepTime_ = 0;
  topSpeed_ = 0;
  if (Text* t = hint.get(); t && step >= 0 && static_cast<std::size_t>(step) < hints.size()) t->text = hints[static_cast<std::size_t>(step)];
}

void TutorialGuide::update() {
  gameControler* gc = gameControler::Instance.get();
  VehicleController* vc = gc ? gc->TruckScipt.get() : nullptr;
  if (gc && gc->gameWin) {
    // The win is seen again on later frames, so this flag keeps the menu call from being scheduled
    // twice.
    if (!leaving_) {
      leaving_ = true;
      show(static_cast<int>(hints.size()) - 1);
      invoke("backToMenu", menuDelay);
    }
    return;
  }
  if (!gc || !vc || !gc->countdown.running()) return;
  if (step_ < 0) {
    show(0);
    // Taken as the first step begins, so turning done while driving off already counts towards the
    // steering step.
    startYaw_ = yawOf(vc->object());
  }
  stepTime_ += engine().clock().deltaTime;
  const float v = vc->speedKmh();
  topSpeed_ = std::max(topSpeed_, v);
  bool done = false;
  switch (step_) {
    case 0: done = v > 8; break;
    case 1: done = yawDelta(yawOf(vc->object()), startYaw_) > 40; break;
    // Negative throttle counts as braking because the down key and the brake pedal send it.
    // Slowing also passes: after a top speed of 60 in this step, anything under 30.
    case 2: done = vc->input.brake > 0.1f || vc->input.throttle < -0.1f || (topSpeed_ > 10 && v < topSpeed_ * 0.5f); break;
    case 3: done = GameManager::Instance().pointsCounter >= 2; break;
    case 4: done = stepTime_ > 6; break;
    default: break;
  }
  // The last hint is held back for the win: with seven hints, step 4 may lead to step 5, but step
  // 6 is not reached from here.
  if (done && step_ + 2 < static_cast<int>(hints.size())) show(step_ + 1);
}

void TutorialGuide::backToMenu() {
  if (gameControler* gc = gameControler::Instance.get()) gc->menuBtn();
}

void TutorialGuide::registerType(Registry& reg) {
  reg.add<TutorialGuide>("TutorialGuide")
      .field("hint", &TutorialGuide::hint)
      .field("hints", &TutorialGuide::hints)
      .field("menuDelay", &TutorialGuide::menuDelay)
      .readOnly("step", [](const TutorialGuide& g) { return g.step(); })
      .method("backToMenu", &TutorialGuide::backToMenu);
}

}  // namespace cc
