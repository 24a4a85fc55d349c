#pragma once
// Makes a person in the target mode tappable: a tap or click on it asks the mode to stop them.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class TargetDirector;

class personPick : public Behaviour {
 public:
  void onPointerDown(const PointerEvent& e) override;
};

}  // namespace cc
