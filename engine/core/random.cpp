/*
 * Draws whole numbers and floats from one shared generator, so every draw moves the sequence that
 * later calls see.
 */
#include "engine/core/random.hpp"

#include <utility>

namespace cc {

int Random::rangeInclusive(int min, int max) {
  if (max < min) std::swap(min, max);
  return std::uniform_int_distribution<int>(min, max)(gen_);
}

int Random::rangeExclusive(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(gen_);
}

float Random::range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Equal bounds return without drawing, so the sequence does not advance.
  if (max == min) return min;
  // Closed interval: the upper end can be drawn too.
  double u = static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740991.0);
  return static_cast<float>(min + (max - min) * u);
}

}  // namespace cc
