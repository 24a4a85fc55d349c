#pragma once
// On the story panel: each time it is enabled, types the level's mission text into the
// controller's story text, one character at a time, appending to what is there.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;

class BookReadingScript : public Behaviour {
 public:
  std::vector<std::string> story = std::vector<std::string>(19, "Link the container trailer and supply it.");
  Ref<gameControler> GameControler;  // found before the first frame
  float waitTime1 = 0.1f;
  float waitTime2 = 0.05f;
  int i = 0;

  void onEnable() override;
  void start() override;
  Routine AutoTypeLion1();
};

}  // namespace cc
