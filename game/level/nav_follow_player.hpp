#pragma once
// On the navigation agent: follows the truck over the navigation mesh; police cars enter the
// chase where it is.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class NavAgent;

class NavFollowPlayer : public Behaviour {
 public:
  Ref<NavAgent> agent;  // found before the first frame

  void start() override;
  void update() override;

 private:
  Vec3 lastGoal_{};
  bool haveGoal_ = false;
};

}  // namespace cc
