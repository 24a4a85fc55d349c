#pragma once
// Picks the graphics quality from the device memory at the first start and offers a three-way
// choice with check marks. Option i is the platform's quality level i + 1.
#include <vector>

#include "engine/core/behaviour.hpp"

namespace cc {

class QualitySetting : public Behaviour {
 public:
  std::vector<Ref<Object>> ticks;

  void start() override;
  void SetQualitySetting();
  void SetQuality(int num);
  int ReturnMemory();

  // Memory bands of the first start: up to 3072 MB option 0, up to 6144 MB option 1, above 2.
  static int optionForMemory(int megabytes);

 private:
  void applyLevel(int option);
  void showTick(int option);
};

}  // namespace cc
