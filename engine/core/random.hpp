#pragma once
// The one seedable generator of the engine.
#include <cstdint>
#include <random>

namespace cc {

class Random {
 public:
  explicit Random(std::uint64_t seed = 12345) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // Whole numbers from min to max, both included.
  int rangeInclusive(int min, int max);
  // Whole numbers from min up to but not including max (min when max <= min).
  int rangeExclusive(int min, int max);
  // A float from min to max, both included.
  float range(float min, float max);
  // A float from 0 to 1.
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace cc
