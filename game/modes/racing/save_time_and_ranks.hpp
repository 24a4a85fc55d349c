/*
 * Holds one racer's result, which setRankAndTime replaces as a pair.
 */
#pragma once
// A racer's finishing rank and time, as text.
#include <cstdint>
#include <string>

#include "engine/core/behaviour.hpp"

namespace cc {

class saveTimeAndRanks : public Behaviour {
 public:
  std::string objectReachedTime = "1:00";
  std::int32_t ObjectRank = 1;
  std::string playerName;

  // Puts rank and time back to their defaults, so a result stored before start runs is lost;
  // playerName is kept.
  void start() override {
    ObjectRank = 1;
    objectReachedTime = "1:00";
  }
  void setRankAndTime(std::string time, std::int32_t rank) {
    objectReachedTime = std::move(time);
    ObjectRank = rank;
  }
  std::int32_t getRank() { return ObjectRank; }
  std::string getTime() { return objectReachedTime; }
};

}  // namespace cc
