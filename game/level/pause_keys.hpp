#pragma once
// Escape and P pause a running level and resume a paused one, as desktop players expect (the
// pause button and the pause panel do the same by touch).
#include "engine/core/service.hpp"

namespace cc {

class Engine;

class PauseKeys : public Service {
 public:
  explicit PauseKeys(Engine& engine) : engine_(engine) {}
  void update(float dt) override;

 private:
  Engine& engine_;
};

}  // namespace cc
