#pragma once
// Picks the graphics quality from the device memory at the first start and offers a three-way
// choice with check marks. Option i is the platform's quality level i + 1. The choice is kept in
// the store and applied again at every start.
#include <vector>

#include "engine/core/behaviour.hpp"

namespace cc {

class Engine;

class QualitySetting : public Behaviour {
 public:
  std::vector<Ref<Object>> ticks;

  void start() override;
  void SetQualitySetting();
  void SetQuality(int num);
  int ReturnMemory();

  // The three options of the screen (Low, Medium, High).
  static constexpr int kOptions = 3;
  // Memory bands of the first start: up to 3072 MB option 0, up to 6144 MB option 1, above 2.
  static int optionForMemory(int megabytes);
  // Applies the stored option, for a start that does not pass the menu (a level started from the
  // command line). False when nothing valid is stored.
  static bool applyStored(Engine& engine);

 private:
  static bool validOption(Engine& engine, int option);
  void applyLevel(int option);
  void showTick(int option);
};

}  // namespace cc
