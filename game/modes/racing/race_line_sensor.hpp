#pragma once
// Tells the race director which racer crossed the line of the G8_FinishLine on the same object.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class RaceDirector;

class RaceLineSensor : public Behaviour {
 public:
  Ref<RaceDirector> director;

  void onTriggerEnter(const Contact& contact) override;
};

}  // namespace cc
