#pragma once
// Route markers switched on one by one, 1.3 s apart; their holder goes off 1.5 s after the last.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class activeAnimPaths : public Behaviour {
 public:
  std::vector<Ref<Object>> paths;

  void start() override { startRoutine(activePaths()); }
  Routine activePaths();
};

}  // namespace cc
