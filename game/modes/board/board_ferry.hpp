#pragma once
// A platform that shuttles between two ends over the water, pausing at each; its makeChild
// volume carries the rider across.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace cc {

class Registry;

class BoardFerry : public Behaviour {
 public:
  Vec3 from{};
  Vec3 to{};
  float crossingTime = 4;  // seconds per crossing
  float pause = 1.5f;      // seconds at each end

  void fixedUpdate() override;
  // Where the ferry is on its way: 0 at `from`, 1 at `to`.
  float progress() const { return progress_; }
  // Waiting at an end: -1 at `from`, +1 at `to`, 0 under way.
  int docked() const;

  static void registerType(Registry& reg);

 private:
  float clock_ = 0;
  float progress_ = 0;
};

}  // namespace cc
