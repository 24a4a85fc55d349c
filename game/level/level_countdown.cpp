/*
 * Fills, tops up and runs down the time left on the level's gauge; only a running clock above zero
 * loses time.
 */
#include "game/level/level_countdown.hpp"

#include <algorithm>

namespace cc {

void LevelCountdown::setUp(float seconds) {
  full_ = seconds;
  left_ = seconds;
  running_ = false;
}

void LevelCountdown::refill() {
  left_ = full_;
  running_ = true;
}

void LevelCountdown::refuelToward(float share) {
  // With 40 of 100 left, a share of 0.5 gives 70.
  left_ += (full_ - left_) * std::clamp(share, 0.0f, 1.0f);
}

void LevelCountdown::grant(float seconds) {
  left_ = std::min(std::max(left_, seconds), full_);
  running_ = true;
}

bool LevelCountdown::tick(float dt) {
  if (!running_ || left_ <= 0) return false;
  // The last step may end below zero.
  left_ -= dt;
  return true;
}

float LevelCountdown::share() const { return full_ != 0 ? left_ / full_ : 0; }

}  // namespace cc
