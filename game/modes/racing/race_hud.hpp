#pragma once
// The race's own display: position, lap, race time and nitro bar while racing; the countdown to
// the green light; the results board of every racer's rank and time once the player finishes.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Image;
class NitroBoost;
class RaceDirector;
class Registry;
class Text;

class RaceHud : public Behaviour {
 public:
  Ref<RaceDirector> director;
  Ref<NitroBoost> nitro;
  Ref<Text> positionText;
  Ref<Text> lapText;
  Ref<Text> timeText;
  Ref<Image> nitroBar;
  Ref<Object> countdownPanel;
  Ref<Text> countdownText;
  Ref<Object> resultsPanel;
  Ref<Text> resultsTitle;
  std::vector<Ref<Text>> resultRows;  // one per racer, in rank order
  Color playerRowColor{1, 0.85f, 0.2f, 1};
  Color rowColor{1, 1, 1, 1};

  void start() override;
  void update() override;

  // What the countdown shows at that time on the race clock ("" once it is gone).
  static std::string countdownAt(float clock, float greenAt);

  static void registerType(Registry& reg);

 private:
  void showResults();
  bool resultsShown_ = false;
};

}  // namespace cc
