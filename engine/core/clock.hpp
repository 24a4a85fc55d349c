#pragma once
// Frame time of the engine. Scaled values follow timeScale; real ("unscaled") values do not.
#include <cstdint>

namespace cc {

struct Clock {
  float deltaTime = 0;          // scaled time of the current frame
  float unscaledDeltaTime = 0;  // real time of the current frame
  float fixedDeltaTime = 0.02f; // scaled time of one physics step
  float timeScale = 1;
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // real seconds since start
  double fixedTime = 0;         // scaled time of the last physics step
  std::uint64_t frameCount = 0;
  int targetFrameRate = 60;
  float maximumDeltaTime = 1.0f / 3.0f;  // longest frame the fixed steps catch up on
  bool inFixedStep = false;

  float fixedAccumulator = 0;
};

}  // namespace cc
