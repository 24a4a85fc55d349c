#pragma once
// The eight tag labels (tag1..tag8): they grow into view once per run of the program, on level 1
// of the target mode, and shrink away four seconds later.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace cc {

class tagScrript : public Behaviour {
 public:
  static constexpr int kTags = 8;

  void update() override;
  void hidetags();

 private:
  void scaleTags(Vec3 to, float delay, bool thenHide);
};

}  // namespace cc
