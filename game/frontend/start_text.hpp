#pragma once
// Writes the fixed waiting text into its label.
#include "engine/core/behaviour.hpp"

namespace cc {

class startText : public Behaviour {
 public:
  Ref<Object> startingText;

  void start() override;
};

}  // namespace cc
