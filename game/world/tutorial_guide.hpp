#pragma once
// The driving school's guide: one hint at a time on the HUD, each step done when the player has
// shown it (driving off, steering, braking, passing gates, the speed limit, the fuel gauge), and
// back to the menu a few seconds after the course is won.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;
class Text;

class TutorialGuide : public Behaviour {
 public:
  Ref<Text> hint;
  std::vector<std::string> hints{
      "Press the green pedal (or the up arrow) to drive off.",
      "Steer with the left and right buttons (or the arrows) to follow the road.",
      "Press the red pedal (or the down arrow) to brake.",
      "Drive through the green gates: each one pays points and opens the next.",
      "Keep under the speed limit in the red sign, or the police will chase you!",
      "The yellow bar is your fuel and your clock: reach the last gate before it runs dry.",
      "Well done! You passed driving school."};
  float menuDelay = 4;

  int step() const { return step_; }
  void update() override;
  void backToMenu();

  static void registerType(Registry& reg);

 private:
  void show(int step);
  int step_ = -1;
  float stepTime_ = 0;
  float startYaw_ = 0;
  float topSpeed_ = 0;
  bool leaving_ = false;
};

}  // namespace cc
