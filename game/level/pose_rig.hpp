#pragma once
// A character's pose rig as the level controller sees it: the climb's push switches the limb
// targeting off and a found balance switches it back on. The rig itself (rigControl, with the
// humanoid) sits above the level controller.
#include "engine/core/behaviour.hpp"

namespace cc {

class PoseRig : public Behaviour {
 public:
  virtual void setIkActive(bool on) = 0;
};

}  // namespace cc
